#include "mostramessaggio.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvin {

void mostramessaggio(QWidget* genitore, const QString& testo)
{
    QMessageBox box(QMessageBox::NoIcon, genitore->window()->windowTitle(), testo, QMessageBox::Ok, genitore);
    // The messages hold no markup; read and shown exactly as written.
    box.setTextFormat(Qt::PlainText);
    // No icon at all, not even the one some styles put on the OK button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace quorvin
