#pragma once

#include "analizzarete.h"
#include "graficoanalisi.h"

namespace quorvin {

// The insertion loss of both forms over the sweep, with the chosen standard
// parts and their losses, as a picture of the given width (pixels; narrower
// is drawn at the narrowest).
Grafico graficoperdita(const Analisi& analisi, double larghezza = larghezzagrafico);

} // namespace quorvin
