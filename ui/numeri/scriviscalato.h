#pragma once

#include <string>

namespace quorvin {

// x times 10^potenza, exactly: x's shortest digits (those scrivibreve
// writes) with their exponent moved, in the scientific form "8.2e-11",
// "1.42e7", "5e-5" (no '+', no leading zeros in the exponent), which every
// reader of numbers takes, SPICE's included. For a value in µH written in
// henries, say, without the rounding of a multiplication. x finite, nonzero.
std::string scriviscalato(double x, int potenza);

} // namespace quorvin
