// The floor of any window that shows text: the bare window plus one label,
// which makes Qt set up fontconfig, its font database and one face before
// the first frame. The bare window alone does none of that.

#include "primoquadro.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Quorvin"));
    w.resize(789, 386);
    auto* etichetta = new QLabel(QStringLiteral("Rete adattatrice di impedenza a Pi Greco"), &w);
    etichetta->move(0, 0);
    quorvin::prova::primoquadro(w);
    w.show();
    return app.exec();
}
