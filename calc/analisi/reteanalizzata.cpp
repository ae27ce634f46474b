/*
 * Builds one form of an analysed network as a Rete, ready for evaluation at a frequency.
 */
#include "reteanalizzata.h"

#include <cstddef>

namespace quorvin {

Rete reteanalizzata(const Analisi& analisi, Forma forma, Valori valori)
{
    if (valori == Valori::ideali) {
        // QL and QC keep their infinite defaults here, hence no losses.
        return retedivalori(forma, analisi.RL, analisi.progetto.L, analisi.progetto.C);
    }
    Rete r{forma, analisi.RL, {}, analisi.opzioni.QL, analisi.opzioni.QC};
    for (std::size_t p = 0; p < numeroparti; ++p) {
        r.valori[p] = analisi.forme[forma].parti[p].valore;
    }
    return r;
}

} // namespace quorvin
