// The floor the toolkit itself sets: an empty window of the size and title of
// Form1, started and shown the same way.

#include "primoquadro.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Quorvin"));
    w.resize(789, 386);
    quorvin::prova::primoquadro(w);
    w.show();
    return app.exec();
}
