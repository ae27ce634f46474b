#include "progettorete.h"

#include "costanti.h"

#include <cmath>

namespace quorvin {

ProgettoPi progettorete(double f, double RL, double Rs)
{
    const double w = (2 * pigreco) * f;
    const double X = std::sqrt(Rs * RL);
    ProgettoPi p{};
    p.L = X / w;
    p.C = fattoreunita / (w * X);
    // Recomputed from the rounded L and C rather than taken as X, so that the
    // verification shows the rounding of the design.
    p.XL = w * p.L;
    p.XC = -(fattoreunita / (w * p.C));
    return p;
}

} // namespace quorvin
