#pragma once

#include "analizzarete.h"
#include "complesso.h"
#include "forma.h"
#include "riflessione.h"
#include "valori.h"

#include <vector>

namespace quorvin {

// What a form's network as the exports describe it (reteanalizzata) gives
// over the analysis' sweep, loaded by RL: Zi, and Γ into Rs, 0 where |Γ| is
// noise as in the analysis' own sweep. Worked only when asked for (the
// JSON's figures to check an export by), so that the analysis itself does
// not carry them.
struct SpazzataRete {
    std::vector<Complesso> Zi;
    std::vector<Riflessione> gamma;
};
SpazzataRete spazzatarete(const Analisi& analisi, Forma forma, Valori valori);

} // namespace quorvin
