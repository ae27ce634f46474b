// What main() does at start, the command line and Qt's Italian texts
// included, then the report of the first frame: set beside avvio_form1 it
// shows what the program adds around the window.

#include "apriapplicazione.h"
#include "caricatraduzione.h"
#include "form1.h"
#include "leggiopzioni.h"
#include "mostrafinestra.h"
#include "primoquadro.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (quorvin::leggiopzioni(argc, argv).richiesta != quorvin::Richiesta::finestra) {
        return 2;
    }
    const std::unique_ptr<QApplication> applicazione = quorvin::apriapplicazione(argc, argv);
    quorvin::caricatraduzione(*applicazione);
    quorvin::Form1 finestra;
    quorvin::prova::primoquadro(finestra);
    quorvin::mostrafinestra(finestra);
    return QApplication::exec();
}
