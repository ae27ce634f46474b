/*
 * Prepares the SWR plot of a sweep, choosing the axis, the curves and the wording, and leaves the
 * drawing to graficofrequenze. The sweep must hold at least one frequency, since its first and
 * last are read for the description.
 */
#include "graficoanalisi.h"

#include "catalogo.h"
#include "graficofrequenze.h"
#include "scrivicifre.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorvin {

Grafico graficoanalisi(const Analisi& analisi, double larghezza)
{
    const std::string serie(nomeserie(analisi.opzioni.serie));
    // The SWR shown: from a perfect match up to 3, above both limits.
    AsseValori asse{1, 3, {1, 1.5, 2, 2.5, 3}, {limitiROS.begin(), limitiROS.end()}, "ROS"};
    std::vector<CurvaFrequenze> curve;
    for (std::size_t k = 0; k < numeroforme; ++k) {
        const std::string nome(nomiforme[k].nome);
        // The curves only point into `analisi`, which must outlive the drawing. A form's two
        // curves stay adjacent because the wide legend fills its columns in this order: four
        // curves give two rows, so 0 and 1 share a column.
        curve.push_back({&analisi.forme[k].ROSideale, coloriforme[k], Tratto::pieno, nome + ", valori ideali"});
        curve.push_back({&analisi.forme[k].ROSnormalizzato, coloriforme[k], Tratto::tratteggiato,
            nome + ", valori della serie " + serie});
    }
    const std::string descrizione = "ROS in funzione della frequenza da "
        + scrivicifre(analisi.frequenze.front(), cifreasse) + " a " + scrivicifre(analisi.frequenze.back(), cifreasse)
        + " MHz, per i valori ideali e per quelli della serie " + serie + ", delle forme "
        + std::string(nomiforme[passabasso].nome) + " e " + std::string(nomiforme[passaalto].nome) + "; "
        + testoprogetto(analisi);
    return graficofrequenze(analisi, larghezza, "ROS in funzione della frequenza", descrizione, asse, curve);
}

} // namespace quorvin
