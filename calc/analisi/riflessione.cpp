#include "riflessione.h"

#include "modulo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvin {

double riflessione(double Re, double Im, double Rs)
{
    if (!std::isfinite(Re) || !std::isfinite(Im)) {
        return 1;
    }
    const double somma = Re + Rs;
    if (std::isinf(somma)) {
        // Halved, which is exact out there, so that the sum is a double.
        return modulo(Re / 2 - Rs / 2, Im / 2) / modulo(Re / 2 + Rs / 2, Im / 2);
    }
    return modulo(Re - Rs, Im) / modulo(somma, Im);
}

Riflessione riflessionecomplessa(double Re, double Im, double Rs)
{
    if (!std::isfinite(Re) || !std::isfinite(Im)) {
        return {1, 0};
    }
    // (a + j·b) / (c + j·b), where c² + b² is not a normal double both
    // scaled first by the same power of two.
    {
        const double a = Re - Rs;
        const double c = Re + Rs;
        const double m = c * c + Im * Im;
        if (m >= std::numeric_limits<double>::min() && m <= std::numeric_limits<double>::max()) {
            const double inverso = 1 / m;
            return {(a * c + Im * Im) * inverso, (Im * c - a * Im) * inverso};
        }
    }
    int esponente = 0;
    std::frexp(std::max({std::fabs(Re), Rs, std::fabs(Im)}), &esponente);
    const double a = std::ldexp(Re, -esponente) - std::ldexp(Rs, -esponente);
    const double c = std::ldexp(Re, -esponente) + std::ldexp(Rs, -esponente);
    const double b = std::ldexp(Im, -esponente);
    const double m = c * c + b * b;
    return {(a * c + b * b) / m, (b * c - a * b) / m};
}

} // namespace quorvin
