/*
 * Prints the answer a command line asked for and gives the exit status. Help, version and a single
 * analysis go to uscita piece by piece, and one check at the end, in scritto, decides between 0
 * and 1. The analysis is computed once by analizza and handed to the writer that the format
 * selects; many designs from standard input go to analizzaingresso, which does its own checking. A
 * single analysis refused and a wrong command line write on errori alone, with status 1 and 2.
 */
#include "rispondiopzioni.h"

#include "analizza.h"
#include "analizzaingresso.h"
#include "csvspazzata.h"
#include "graficoanalisi.h"
#include "graficoperdita.h"
#include "graficosmith.h"
#include "jsonanalisi.h"
#include "scrivisvg.h"
#include "spiceanalisi.h"
#include "testoanalisi.h"
#include "touchstoneanalisi.h"

namespace quorvin {

namespace {

// The usage is in three pieces because the lines of the analysis' options, made from the
// catalogue, go between this one and formati.
constexpr std::string_view presentazione
    = "Uso: quorvin [OPZIONE...]\n"
      "Progetta una rete adattatrice di impedenza a Pi greco senza perdite fra un\n"
      "generatore di resistenza interna Rs e un carico RL alla frequenza f, e ne\n"
      "verifica l'impedenza d'ingresso. I dati si scrivono nella finestra.\n"
      "\n"
      "  -h, --help      mostra questo aiuto ed esce\n"
      "  -v, --version   mostra la versione ed esce\n"
      "\n"
      "Senza finestra: quorvin --analisi F RL RS [OPZIONE...]\n"
      "analizza la rete progettata per f (MHz), RL e Rs (ohm): le parti normalizzate\n"
      "che si adattano meglio, adattamento, bande, tolleranza, sollecitazioni,\n"
      "perdite, armoniche e spazzata da f/2 a 2f; ne scrive anche i grafici e i file\n"
      "per altri programmi (Touchstone, SPICE).\n"
      "Con --analisi - legge un progetto a riga (F RL RS) dallo standard input e\n"
      "scrive un documento JSON a riga, o con --csv una riga CSV a progetto.\n";
// Written by hand, unlike the lines of the catalogue's options: a format added to leggiopzioni
// needs its line here too.
constexpr std::string_view formati
    = "  --json          scrive l'analisi come un documento JSON\n"
      "  --svg           scrive il grafico del ROS come immagine SVG\n"
      "  --smith         scrive la carta di Smith come immagine SVG\n"
      "  --perdita       scrive il grafico della perdita di inserzione come SVG\n"
      "  --csv           scrive la spazzata come CSV (RFC 4180)\n"
      "  --touchstone F  scrive i parametri S della forma F come file Touchstone\n"
      "  --spice F       scrive la forma F come netlist SPICE, da eseguire con ngspice\n";
// Ends with a colon: scriviuso puts the manual's command on the line below.
constexpr std::string_view qt = "\n"
                                "Valgono anche le opzioni comuni di Qt, fra cui -platform NOME, -style NOME\n"
                                "e -display SCHERMO. Per il resto, il manuale:\n";

std::string uso()
{
    std::string testo(presentazione);
    for (const DescrizioneOpzione& d : opzionianalisi) {
        testo += rigauso(d.opzione) + "\n";
    }
    // The 18 spaces put the form keys under the descriptions, which start after two blanks, the
    // six characters of "--json" and ten more blanks.
    return testo + std::string(formati) + "                  (F: " + chiaviforme() + ")\n" + std::string(qt);
}

// Plain stdio: the program has no other use for iostreams, whose set-up
// would cost every start.
void scrivi(std::FILE* dove, std::string_view testo)
{
    // The count written is not looked at here: a failure sets the stream's error indicator, which
    // scritto reads at the end.
    std::fwrite(testo.data(), 1, testo.size(), dove);
}

void scriviuso(std::FILE* dove, std::string_view manuale)
{
    scrivi(dove, uso());
    scrivi(dove, "  ");
    scrivi(dove, manuale);
    scrivi(dove, "\n");
    std::fflush(dove);
}

// What was asked for has gone to standard output only if every write and the
// flush succeeded: a full disk or a closed pipe must not look like success
// to the script that redirected it.
int scritto(std::FILE* uscita, std::FILE* errori)
{
    // The flush comes first, since text still in the buffer can fail only then; ferror adds the
    // writes that failed earlier.
    if (std::fflush(uscita) == 0 && !std::ferror(uscita)) {
        return 0;
    }
    scrivi(errori, "quorvin: impossibile scrivere sullo standard output\n");
    std::fflush(errori);
    return 1;
}

// The analysis on standard output, or the refusal's message alone on
// standard error, as the window would show it.
int rispondianalisi(const Opzioni& opzioni, std::FILE* uscita, std::FILE* errori)
{
    // The three fields are left empty in this case, so it must be dealt with before they are
    // analysed.
    if (opzioni.daingresso) {
        return analizzaingresso(opzioni.testi(), opzioni.formato == FormatoAnalisi::csv, stdin, uscita, errori);
    }
    const EsitoAnalisi esito = analizza(opzioni.campi[0], opzioni.campi[1], opzioni.campi[2], opzioni.testi());
    if (!esito.analisi) {
        scrivi(errori, esito.messaggio);
        scrivi(errori, "\n");
        std::fflush(errori);
        return 1;
    }
    // A refusal has returned above, so esito.analisi holds a value in every case here.
    switch (opzioni.formato) {
    case FormatoAnalisi::testo:
        scrivi(uscita, testoanalisi(*esito.analisi, "."));
        break;
    case FormatoAnalisi::json:
        scrivi(uscita, jsonanalisi(*esito.analisi));
        break;
    case FormatoAnalisi::svg:
        scrivi(uscita, scrivisvg(graficoanalisi(*esito.analisi)));
        break;
    case FormatoAnalisi::smith:
        scrivi(uscita, scrivisvg(graficosmith(*esito.analisi)));
        break;
    case FormatoAnalisi::perdita:
        scrivi(uscita, scrivisvg(graficoperdita(*esito.analisi)));
        break;
    case FormatoAnalisi::csv:
        scrivi(uscita, csvspazzata(*esito.analisi));
        break;
    case FormatoAnalisi::touchstone:
        scrivi(uscita, touchstoneanalisi(*esito.analisi, opzioni.forma));
        break;
    case FormatoAnalisi::spice:
        scrivi(uscita, spiceanalisi(*esito.analisi, opzioni.forma));
        break;
    }
    return scritto(uscita, errori);
}

} // namespace

int rispondiopzioni(
    const Opzioni& opzioni, std::string_view versione, std::string_view manuale, std::FILE* uscita, std::FILE* errori)
{
    switch (opzioni.richiesta) {
    case Richiesta::aiuto:
        scriviuso(uscita, manuale);
        return scritto(uscita, errori);
    case Richiesta::versione:
        scrivi(uscita, "quorvin ");
        scrivi(uscita, versione);
        scrivi(uscita, "\n");
        return scritto(uscita, errori);
    case Richiesta::finestra:
        return 0;
    case Richiesta::analisi:
        return rispondianalisi(opzioni, uscita, errori);
    case Richiesta::errore:
        // Leaves the switch for the error's own ending, the one that puts the usage on errori, so
        // that redirected output stays empty, and returns 2.
        break;
    }
    scrivi(errori, "quorvin: ");
    scrivi(errori, opzioni.errore);
    scrivi(errori, "\n\n");
    scriviuso(errori, manuale);
    return 2;
}

} // namespace quorvin
