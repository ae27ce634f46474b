/*
 * Runs the program from the command line to the end of the event loop, answering requests that
 * need no window before any application object exists.
 */
#include "avvia.h"

#include "apriapplicazione.h"
#include "caricatraduzione.h"
#include "form1.h"
#include "leggiopzioni.h"
#include "mostrafinestra.h"
#include "paginamanuale.h"
#include "rispondiopzioni.h"
#include "versione.h"

#include <QApplication>

#include <cstdio>

namespace quorvin {

int avvia(int argc, char* argv[], void (*primadimostrare)(QWidget&))
{
    const Opzioni opzioni = leggiopzioni(argc, argv);
    if (opzioni.richiesta != Richiesta::finestra) {
        return rispondiopzioni(opzioni, versione, paginamanuale(), stdout, stderr);
    }
    // Declared before the window, so it is destroyed after it, as Qt requires of widgets.
    const std::unique_ptr<QApplication> applicazione = apriapplicazione(argc, argv);
    caricatraduzione(*applicazione);
    Form1 finestra;
    if (primadimostrare) {
        primadimostrare(finestra);
    }
    mostrafinestra(finestra);
    return QApplication::exec();
}

} // namespace quorvin
