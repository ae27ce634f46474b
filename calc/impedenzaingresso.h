#pragma once

#include "rete.h"

namespace quorvin {

// Zi = Re + j·Im that the generator sees through the network at f (MHz),
// worked from the load as the verification does, with the reactances
// XL = w·L and XC = -10^6 / (w·C), w = 2π·f: with the design's L and C at
// its own f this is, to the last bit, the window's Zi.
void impedenzaingresso(const Rete& rete, double f, double& Re, double& Im);

} // namespace quorvin
