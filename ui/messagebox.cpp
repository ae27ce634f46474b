#include "messagebox.h"

#include <QMessageBox>
#include <QPushButton>

void mostramessaggio(QWidget* genitore, const QString& testo)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvin"), testo, QMessageBox::Ok, genitore);
    // The messages hold no markup; read and shown exactly as written.
    box.setTextFormat(Qt::PlainText);
    // No icon at all, not even the one some styles put on the OK button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}
