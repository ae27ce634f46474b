#pragma once

#include "serie.h"

namespace quorvin {

// The value of the series nearest to `valore` on a logarithmic scale, as the
// double nearest to that decimal value; a tie would go to the larger value.
// `valore` must be a positive normal double.
double normalizza(double valore, Serie serie);

} // namespace quorvin
