/*
 * Describes one form of an analysed network as lines of text: a title, the design's data, which
 * values and losses apply, then a line for each part.
 */
#include "descrivirete.h"

#include "catalogo.h"
#include "rete.h"
#include "reteanalizzata.h"
#include "scriviesatto.h"

#include <cstddef>

namespace quorvin {

std::vector<std::string> descrivirete(const Analisi& a, Forma forma)
{
    const auto numero = [](double x) { return scriviesatto(x, "."); };
    const NomiForma& nomi = nomiforme[forma];
    std::vector<std::string> righe{
        "Quorvin, rete adattatrice a Pi greco: " + std::string(nomi.nome),
        "f = " + numero(a.f) + " MHz, RL = " + numero(a.RL) + " ohm, Rs = " + numero(a.Rs) + " ohm",
        a.opzioni.valori == Valori::ideali
            ? std::string("Valori ideali del progetto, senza perdite")
            : "Valori normalizzati della serie " + std::string(nomeserie(a.opzioni.serie))
                + ", con le perdite: QL = " + numero(a.opzioni.QL) + ", QC = " + numero(a.opzioni.QC),
    };
    // Takes the same `valori` option as the line above, so the parts listed are the ones it
    // announces.
    const Rete rete = reteanalizzata(a, forma, a.opzioni.valori);
    for (std::size_t p = 0; p < numeroparti; ++p) {
        // The unit is asked for each part, as it depends on the form as well as the position.
        const bool L = induttore(forma, static_cast<Parte>(p));
        righe.push_back(std::string(nomi.parti[p]) + ": " + numero(rete.valori[p]) + (L ? " uH" : " pF"));
    }
    return righe;
}

} // namespace quorvin
