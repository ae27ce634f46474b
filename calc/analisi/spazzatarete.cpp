/*
 * Evaluates one network at each frequency of the analysis' sweep; Zi and gamma grow together, so
 * an index means the same frequency in both and in a.frequenze.
 */
#include "spazzatarete.h"

#include "adattamento.h"
#include "impedenzaingresso.h"
#include "reteanalizzata.h"

namespace quorvin {

SpazzataRete spazzatarete(const Analisi& a, Forma forma, Valori valori)
{
    const Rete rete = reteanalizzata(a, forma, valori);
    SpazzataRete s;
    s.Zi.reserve(a.frequenze.size());
    s.gamma.reserve(a.frequenze.size());
    for (const double f : a.frequenze) {
        double Re = 0;
        double Im = 0;
        double errore = 0;
        impedenzaingresso(rete, f, Re, Im, errore);
        s.Zi.push_back({Re, Im});
        // The net magnitude only decides between an exact zero and the full complex value.
        s.gamma.push_back(
            riflessionenetta(Re, Im, a.Rs, errore) == 0 ? Riflessione{0, 0} : riflessionecomplessa(Re, Im, a.Rs));
    }
    return s;
}

} // namespace quorvin
