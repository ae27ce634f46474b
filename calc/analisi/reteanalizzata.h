#pragma once

#include "analizzarete.h"
#include "forma.h"
#include "rete.h"
#include "valori.h"

namespace quorvin {

// A form of the analysed network as the analysis builds it: with the
// design's own values, lossless, or with the chosen standard values and the
// parts' losses (the options' QL and QC).
Rete reteanalizzata(const Analisi& analisi, Forma forma, Valori valori);

} // namespace quorvin
