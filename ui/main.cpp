#include "apriapplicazione.h"
#include "caricatraduzione.h"
#include "form1.h"
#include "leggiopzioni.h"
#include "mostrafinestra.h"
#include "rispondiopzioni.h"
#include "versione.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    const quorvin::Opzioni opzioni = quorvin::leggiopzioni(argc, argv);
    if (opzioni.richiesta != quorvin::Richiesta::finestra) {
        return quorvin::rispondiopzioni(opzioni, quorvin::versione, std::cout, std::cerr);
    }
    const std::unique_ptr<QApplication> applicazione = quorvin::apriapplicazione(argc, argv);
    quorvin::caricatraduzione(*applicazione);
    quorvin::Form1 finestra;
    quorvin::mostrafinestra(finestra);
    return QApplication::exec();
}
