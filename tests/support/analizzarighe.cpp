// The analysis case by case, for comparing this build with another one (the
// WebAssembly module) and with the oracle on the same inputs. Standard input
// holds the cases one after the other, each as the texts of f, RL, Rs, each
// option in the catalogue's order and the decimal separator, each written as
// its length in bytes, a colon and the bytes. For each case standard output
// gets a line with 0 (analysed) or 1 (refused), then four texts, each as its
// length in bytes on a line of its own followed by the bytes and a newline:
// the JSON, the SVG, the text and the message; with --pagina what the page's
// module gives instead: its status line and table (JSON), the SVG, the text
// and the message.
//
//   analizzarighe [--pagina] < casi
#include "analizza.h"
#include "graficoanalisi.h"
#include "jsonanalisi.h"
#include "jsonpagina.h"
#include "scrivisvg.h"
#include "testoanalisi.h"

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
    const bool pagina = argc == 2 && std::string_view(argv[1]) == "--pagina";
    std::string tutto;
    char blocco[65536];
    for (std::size_t letti = 0; (letti = std::fread(blocco, 1, sizeof blocco, stdin)) > 0;) {
        tutto.append(blocco, letti);
    }
    std::string_view ingresso = tutto;
    std::string uscita;
    for (int caso = 1; !ingresso.empty(); ++caso) {
        std::array<std::string_view, 3 + quorvin::numeroopzioni + 1> t;
        for (std::string_view& testo : t) {
            if (!leggitesto(ingresso, testo)) {
                std::cerr << "analizzarighe: caso " << caso << " illeggibile\n";
                return 2;
            }
        }
        quorvin::TestiOpzioni opzioni;
        std::copy_n(t.begin() + 3, quorvin::numeroopzioni, opzioni.begin());
        const std::string_view separatore = t.back();
        const quorvin::EsitoAnalisi esito = quorvin::analizza(t[0], t[1], t[2], opzioni);
        uscita.clear();
        if (esito.analisi) {
            uscita += "0\n";
            scrivi(uscita,
                pagina ? quorvin::jsonpagina(*esito.analisi, separatore) : quorvin::jsonanalisi(*esito.analisi));
            scrivi(uscita, quorvin::scrivisvg(quorvin::graficoanalisi(*esito.analisi)));
            scrivi(uscita, quorvin::testoanalisi(*esito.analisi, separatore));
            scrivi(uscita, {});
        } else {
            uscita += "1\n";
            scrivi(uscita, {});
            scrivi(uscita, {});
            scrivi(uscita, {});
            scrivi(uscita, esito.messaggio);
        }
        std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    }
    return 0;
}
