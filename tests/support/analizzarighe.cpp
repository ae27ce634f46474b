// The analysis case by case, for comparing this build with another one (the
// WebAssembly module) and with the oracle on the same inputs. Standard input
// holds the cases one after the other, each as eight texts (f, RL, Rs, the
// series, the tolerance, the power, the points and the decimal separator),
// each written as its length in bytes, a colon and the bytes; with --perdite
// ten, the inductors' and the capacitors' Q after the points (else their
// defaults); with --esportazioni twelve, the exports' reference impedance and
// values after those. For each case standard output gets a line with 0
// (analysed) or 1 (refused), then the JSON, the SVG, the text and the
// message, each as its length in bytes on a line of its own followed by the
// bytes and a newline; with --pagina what the page's module gives instead of
// the JSON, its status line, table and files, and after the message the
// Smith chart, the insertion loss plot and the sweep as CSV, as the module
// gives them too; with --esportazioni then each form's Touchstone file and
// netlist (low-pass first), empty when refused.
//
//   analizzarighe [--perdite | --esportazioni] [--pagina] < casi
#include "analizza.h"
#include "csvspazzata.h"
#include "graficoanalisi.h"
#include "graficoperdita.h"
#include "graficosmith.h"
#include "jsonanalisi.h"
#include "jsonpagina.h"
#include "scrivisvg.h"
#include "spiceanalisi.h"
#include "testoanalisi.h"
#include "touchstoneanalisi.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

bool leggitesto(std::string_view& ingresso, std::string_view& testo)
{
    std::size_t lunghezza = 0;
    std::size_t i = 0;
    for (; i < ingresso.size() && ingresso[i] >= '0' && ingresso[i] <= '9'; ++i) {
        lunghezza = lunghezza * 10 + static_cast<std::size_t>(ingresso[i] - '0');
    }
    if (i == 0 || i >= ingresso.size() || ingresso[i] != ':' || ingresso.size() - i - 1 < lunghezza) {
        return false;
    }
    testo = ingresso.substr(i + 1, lunghezza);
    ingresso.remove_prefix(i + 1 + lunghezza);
    return true;
}

void scrivi(std::string& uscita, std::string_view testo)
{
    uscita += std::to_string(testo.size());
    uscita += '\n';
    uscita += testo;
    uscita += '\n';
}

} // namespace

int main(int argc, char** argv)
{
    bool pagina = false;
    bool perdite = false;
    bool esportazioni = false;
    for (int k = 1; k < argc; ++k) {
        const std::string_view opzione = argv[k];
        if (opzione == "--pagina") {
            pagina = true;
        } else if (opzione == "--perdite") {
            perdite = true;
        } else if (opzione == "--esportazioni") {
            esportazioni = true;
        } else {
            std::cerr << "uso: analizzarighe [--perdite | --esportazioni] [--pagina] < casi\n";
            return 2;
        }
    }
    std::string tutto;
    char blocco[65536];
    for (std::size_t letti = 0; (letti = std::fread(blocco, 1, sizeof blocco, stdin)) > 0;) {
        tutto.append(blocco, letti);
    }
    std::string_view ingresso = tutto;
    std::string uscita;
    for (int caso = 1; !ingresso.empty(); ++caso) {
        std::array<std::string_view, 12> t;
        const std::size_t testi = esportazioni ? 12 : perdite ? 10 : 8;
        for (std::size_t k = 0; k < testi; ++k) {
            if (!leggitesto(ingresso, t[k])) {
                std::cerr << "analizzarighe: caso " << caso << " illeggibile\n";
                return 2;
            }
        }
        // The separator last in either layout.
        const std::string_view separatore = t[testi - 1];
        const quorvin::TestiOpzioni opzioni = esportazioni
            ? quorvin::TestiOpzioni{t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10]}
            : perdite ? quorvin::TestiOpzioni{t[3], t[4], t[5], t[6], t[7], t[8]}
                      : quorvin::TestiOpzioni{t[3], t[4], t[5], t[6]};
        const quorvin::EsitoAnalisi esito = quorvin::analizza(t[0], t[1], t[2], opzioni);
        uscita.clear();
        if (esito.analisi) {
            uscita += "0\n";
            scrivi(uscita,
                pagina ? quorvin::jsonpagina(*esito.analisi, separatore) : quorvin::jsonanalisi(*esito.analisi));
            scrivi(uscita, quorvin::scrivisvg(quorvin::graficoanalisi(*esito.analisi)));
            scrivi(uscita, quorvin::testoanalisi(*esito.analisi, separatore));
            scrivi(uscita, {});
            if (pagina) {
                scrivi(uscita, quorvin::scrivisvg(quorvin::graficosmith(*esito.analisi)));
                scrivi(uscita, quorvin::scrivisvg(quorvin::graficoperdita(*esito.analisi)));
                scrivi(uscita, quorvin::csvspazzata(*esito.analisi));
            }
        } else {
            uscita += "1\n";
            scrivi(uscita, {});
            scrivi(uscita, {});
            scrivi(uscita, {});
            scrivi(uscita, esito.messaggio);
            if (pagina) {
                scrivi(uscita, {});
                scrivi(uscita, {});
                scrivi(uscita, {});
            }
        }
        for (std::size_t k = 0; esportazioni && k < quorvin::numeroforme; ++k) {
            const auto forma = static_cast<quorvin::Forma>(k);
            scrivi(uscita, esito.analisi ? quorvin::touchstoneanalisi(*esito.analisi, forma) : std::string());
            scrivi(uscita, esito.analisi ? quorvin::spiceanalisi(*esito.analisi, forma) : std::string());
        }
        std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    }
    return 0;
}
