/*
 * Prints the help, the version or a command line's error as plain text and returns the exit
 * status. Help and version go to uscita with 0; an error goes to errori, followed by the same
 * usage, with 2. For the window it returns 0 and writes nothing.
 */
#include "rispondiopzioni.h"

namespace quorvin {

namespace {

// Ends with a colon and a newline, since scriviuso puts the manual's command, indented, on the
// line below.
constexpr std::string_view uso = "Uso: quorvin [OPZIONE...]\n"
                                 "Progetta una rete adattatrice di impedenza a Pi greco senza perdite fra un\n"
                                 "generatore di resistenza interna Rs e un carico RL alla frequenza f, e ne\n"
                                 "verifica l'impedenza d'ingresso. I dati si scrivono nella finestra.\n"
                                 "\n"
                                 "  -h, --help      mostra questo aiuto ed esce\n"
                                 "  -v, --version   mostra la versione ed esce\n"
                                 "\n"
                                 "Valgono anche le opzioni comuni di Qt, fra cui -platform NOME, -style NOME\n"
                                 "e -display SCHERMO. Per il resto, il manuale:\n";

// Plain stdio: the program has no other use for iostreams, whose set-up
// would cost every start.
void scrivi(std::FILE* dove, std::string_view testo)
{
    std::fwrite(testo.data(), 1, testo.size(), dove);
}

void scriviuso(std::FILE* dove, std::string_view manuale)
{
    scrivi(dove, uso);
    scrivi(dove, "  ");
    scrivi(dove, manuale);
    scrivi(dove, "\n");
    // One flush after the last piece covers the four writes above.
    std::fflush(dove);
}

} // namespace

int rispondiopzioni(
    const Opzioni& opzioni, std::string_view versione, std::string_view manuale, std::FILE* uscita, std::FILE* errori)
{
    switch (opzioni.richiesta) {
    case Richiesta::aiuto:
        scriviuso(uscita, manuale);
        return 0;
    case Richiesta::versione:
        scrivi(uscita, "quorvin ");
        scrivi(uscita, versione);
        scrivi(uscita, "\n");
        std::fflush(uscita);
        return 0;
    case Richiesta::finestra:
        return 0;
    case Richiesta::errore:
        // Leaves the switch for the ending below, which says what is wrong before it shows the
        // usage.
        break;
    }
    scrivi(errori, "quorvin: ");
    scrivi(errori, opzioni.errore);
    scrivi(errori, "\n\n");
    scriviuso(errori, manuale);
    return 2;
}

} // namespace quorvin
