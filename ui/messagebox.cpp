#include "messagebox.h"

#include <QMessageBox>

void mostramessaggio(QWidget* genitore, const QString& testo)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvin"), testo, QMessageBox::Ok, genitore);
    // The messages hold no markup; read and shown exactly as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
