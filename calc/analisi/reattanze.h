#pragma once

#include "rete.h"

#include <array>

namespace quorvin {

// The parts' reactances at f (MHz), in ohms: XL = w·L and XC = -10^6 / (w·C)
// with w = 2π·f, as the design computes them.
std::array<double, numeroparti> reattanze(const Rete& rete, double f);

} // namespace quorvin
