#pragma once

#include "rete.h"

#include <array>
#include <cstddef>

namespace quorvin {

// Zi = Re + j·Im that the generator sees through the network at f (MHz),
// worked from the load as the verification does, with the reactances
// XL = w·L and XC = -10^6 / (w·C), w = 2π·f, and each part's series
// resistance (an exact zero for a lossless part): with the design's L and C
// at its own f this is, to the last bit, the window's Zi. Where a square
// would leave the doubles the impedance arithmetic scales its operands by a
// power of two first, and a part that is a short or an open circuit at f
// (its reactance zero or infinite) acts as one; Zi is infinite for an open
// network, and never undefined.
void impedenzaingresso(const Rete& rete, double f, double& Re, double& Im);

// The same, and a bound on how far the computed Zi can lie from that of the
// exact part values: each reactance uncertain by the rounding of its design
// and of its own computation, and each operation by its own rounding, with
// the double's unit roundoff 2^-53 as the unit. Undefined (NaN) where a part
// is a short or an open circuit, or the arithmetic left the normal doubles.
void impedenzaingresso(const Rete& rete, double f, double& Re, double& Im, double& errore);

// The same for several networks at once, step by step across them, so that
// the processor overlaps their divisions.
template <std::size_t n>
void impedenzeingresso(
    const std::array<const Rete*, n>& reti, double f, std::array<double, n>& Re, std::array<double, n>& Im);
template <std::size_t n>
void impedenzeingresso(const std::array<const Rete*, n>& reti, double f, std::array<double, n>& Re,
    std::array<double, n>& Im, std::array<double, n>& errore);

} // namespace quorvin
