#include "progettorete.h"

#include <cmath>

namespace quorvin {

namespace {
// The decimal value, not the double nearest to pi: every result of the
// program, down to its last digits, follows from it.
constexpr double pigreco = 3.141592654;
// With f in MHz, L in µH and C in pF only this factor is left over.
constexpr double fattoreunita = 1000000;
} // namespace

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
