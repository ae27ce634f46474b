#include "rispondiopzioni.h"

#include <ostream>

namespace quorvin {

namespace {

constexpr std::string_view uso = "Uso: quorvin [OPZIONE...]\n"
                                 "Progetta una rete adattatrice di impedenza a Pi greco senza perdite fra un\n"
                                 "generatore di resistenza interna Rs e un carico RL alla frequenza f, e ne\n"
                                 "verifica l'impedenza d'ingresso. I dati si scrivono nella finestra.\n"
                                 "\n"
                                 "  -h, --help      mostra questo aiuto ed esce\n"
                                 "  -v, --version   mostra la versione ed esce\n"
                                 "\n"
                                 "Valgono anche le opzioni comuni di Qt, fra cui -platform NOME, -style NOME\n"
                                 "e -display SCHERMO. Per il resto: man quorvin\n";

} // namespace

int rispondiopzioni(const Opzioni& opzioni, std::string_view versione, std::ostream& uscita, std::ostream& errori)
{
    switch (opzioni.richiesta) {
    case Richiesta::aiuto:
        uscita << uso << std::flush;
        return 0;
    case Richiesta::versione:
        uscita << "quorvin " << versione << '\n' << std::flush;
        return 0;
    case Richiesta::finestra:
        return 0;
    case Richiesta::errore:
        break;
    }
    errori << "quorvin: " << opzioni.errore << "\n\n" << uso << std::flush;
    return 2;
}

} // namespace quorvin
