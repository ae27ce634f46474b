#include "graficoperdita.h"

#include "catalogo.h"
#include "graficofrequenze.h"
#include "scrivicifre.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorvin {

namespace {

// The axis reaches the highest loss of the sweep, but no higher than this:
// beyond it the curves leave the top, and the band where the network passes
// keeps its room.
constexpr double perditamassima = 30;

} // namespace

Grafico graficoperdita(const Analisi& analisi, double larghezza)
{
    const std::string serie(nomeserie(analisi.opzioni.serie));
    double massima = 0;
    std::vector<CurvaFrequenze> curve;
    for (std::size_t k = 0; k < numeroforme; ++k) {
        for (const std::optional<double>& p : analisi.forme[k].perditainserzione) {
            massima = std::max(massima, p ? std::min(*p, perditamassima) : perditamassima);
        }
        curve.push_back({&analisi.forme[k].perditainserzione, coloriforme[k], Tratto::pieno,
            std::string(nomiforme[k].nome) + ", valori della serie " + serie});
    }
    // Below 0 dB is rounding only: the parts give nothing.
    const AsseValori asse = assetondo(0, massima, 6, "dB");
    const std::string q = "QL " + scrivicifre(analisi.opzioni.QL, cifreopzione) + " e QC "
        + scrivicifre(analisi.opzioni.QC, cifreopzione);
    const std::string descrizione = "Perdita di inserzione in funzione della frequenza da "
        + scrivicifre(analisi.frequenze.front(), cifreasse) + " a " + scrivicifre(analisi.frequenze.back(), cifreasse)
        + " MHz, con i valori della serie " + serie + " e le perdite delle parti (" + q + "), delle forme "
        + std::string(nomiforme[passabasso].nome) + " e " + std::string(nomiforme[passaalto].nome) + "; "
        + testoprogetto(analisi);
    return graficofrequenze(analisi, larghezza, "Perdita di inserzione", descrizione, asse, curve, "Perdite con " + q);
}

} // namespace quorvin
