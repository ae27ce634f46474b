#include "modulo.h"

#include <algorithm>
#include <cmath>

namespace quorvin {

double modulo(double a, double b)
{
    const double x = std::fabs(a);
    const double y = std::fabs(b);
    const double massimo = std::max(x, y);
    if (!(massimo > 0x1p-500 && massimo < 0x1p500)) {
        if (massimo == 0 || !std::isfinite(massimo)) {
            return x + y;
        }
        // Scaled by a power of two, which is exact, so the squares stay normal.
        int esponente = 0;
        std::frexp(massimo, &esponente);
        const double xs = std::ldexp(x, -esponente);
        const double ys = std::ldexp(y, -esponente);
        return std::ldexp(std::sqrt(xs * xs + ys * ys), esponente);
    }
    return std::sqrt(x * x + y * y);
}

} // namespace quorvin
