#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Lets Wayland desktops match the window to its installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvin.Quorvin"));
    quorvin::Form1 finestra;
    finestra.show();
    return app.exec();
}
