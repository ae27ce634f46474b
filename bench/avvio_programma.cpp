// The program's own start (the command line, the display check, Qt's Italian
// texts and the placement), then the report of the first frame: set beside
// avvio_form1 it shows what the program adds around the window.

#include "avvia.h"
#include "primoquadro.h"

int main(int argc, char* argv[])
{
    return quorvin::avvia(argc, argv, quorvin::prova::primoquadro);
}
