#pragma once

#include "analizzarete.h"
#include "graficoanalisi.h"

namespace quorvin {

// The Smith chart's own width, and its narrowest: square, with its legend
// under it.
inline constexpr double larghezzasmith = 480;

// Γ against Rs over the sweep, for both forms with the ideal and with the
// chosen standard values, f marked on each curve, on the chart's circles of
// constant resistance and reactance (normalised to Rs) and the SWR 1.5 and 2
// circles; a picture of the given width (pixels; narrower is drawn at the
// narrowest, larghezzaminimagrafico). Its centre is Γ = 0, its rim |Γ| = 1,
// Re Γ to the right and Im Γ up.
Grafico graficosmith(const Analisi& analisi, double larghezza = larghezzasmith);

} // namespace quorvin
