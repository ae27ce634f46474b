#pragma once

#include "rete.h"

#include <array>

namespace quorvin {

// The parts' reactances at f (MHz), in ohms: XL = w·L and XC = -10^6 / (w·C)
// with w = 2π·f, as the design computes them. Where w or w·C would leave the
// doubles although the reactance does not (f near the largest doubles, say),
// the same products are taken apart into mantissa and power of two, so that
// a reactance is infinite or zero only when its value is.
std::array<double, numeroparti> reattanze(const Rete& rete, double f);

// The series resistance |X|/Q of each part with those reactances: an exact
// zero for a lossless part.
std::array<double, numeroparti> resistenze(const Rete& rete, const std::array<double, numeroparti>& X);

} // namespace quorvin
