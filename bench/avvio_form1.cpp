// Form1 made and shown by a plain QApplication, then the report of its first
// frame: the window's own start-up, without what main() adds around it (the
// desktop file name).

#include "form1.h"
#include "primoquadro.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quorvin::Form1 finestra;
    quorvin::prova::primoquadro(finestra);
    finestra.show();
    return app.exec();
}
