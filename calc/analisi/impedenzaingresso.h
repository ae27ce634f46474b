#pragma once

#include "rete.h"

#include <array>
#include <cstddef>

namespace quorvin {

// Zi = Re + j·Im that the generator sees through the network at f (MHz),
// worked from the load as the verification does, with the reactances
// XL = w·L and XC = -10^6 / (w·C), w = 2π·f: with the design's L and C at
// its own f this is, to the last bit, the window's Zi.
void impedenzaingresso(const Rete& rete, double f, double& Re, double& Im);

// The same for several networks at once, step by step across them, so that
// the processor overlaps their divisions.
template <std::size_t n>
void impedenzeingresso(
    const std::array<const Rete*, n>& reti, double f, std::array<double, n>& Re, std::array<double, n>& Im);

} // namespace quorvin
