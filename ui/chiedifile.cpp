/*
 * Opens the save dialog with the proposed name placed in the user's home directory.
 */
#include "chiedifile.h"

#include <QDir>
#include <QFileDialog>

namespace quorvin {

QString chiedifile(QWidget* genitore, const QString& titolo, const QString& nome, const QString& filtro)
{
    return QFileDialog::getSaveFileName(genitore, titolo, QDir::home().filePath(nome), filtro);
}

} // namespace quorvin
