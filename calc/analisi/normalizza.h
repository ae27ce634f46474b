#pragma once

#include "serie.h"

namespace quorvin {

// The values of the series on either side of `valore`, each the double
// nearest to its decimal value: the last not above it and the first not
// below it (both `valore` itself when it is a value of the series; the one
// above infinite when it lies beyond the doubles), and of the two the nearer
// on a logarithmic scale (a tie would go to the larger; the one below when
// the one above is infinite).
struct Normalizzazione {
    double sotto;
    double sopra;
    double vicino;
};

// `valore` must be a positive normal double; the values may be subnormal.
Normalizzazione normalizza(double valore, Serie serie);

} // namespace quorvin
