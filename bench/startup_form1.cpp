// What the program does at start, plus the report of the first frame.

#include "form1.h"
#include "framemark.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Form1 finestra;
    quorvinbench::reportfirstframe(finestra);
    finestra.show();
    return app.exec();
}
