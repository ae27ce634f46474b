/*
 * Turns a computed input impedance into its match against Rs. rumore decides whether the distance
 * from Rs is mere rounding, riflessionenetta makes such a reflection 0, and adattamento passes
 * that one gamma on to the return loss and the SWR, so the figures agree. disadattamento stands
 * apart, with no noise test of its own: it gives a number to rank matches by.
 */
#include "adattamento.h"

#include "logaritmodecimale.h"
#include "modulo.h"
#include "rapportoonde.h"
#include "riflessione.h"

#include <cmath>
#include <limits>

namespace quorvin {

bool rumore(double Re, double Im, double Rs, double errore)
{
    if (!std::isfinite(Re) || !std::isfinite(Im)) {
        return false;
    }
    // Zi's own rounding, which even a correctly rounded Zi would carry: 2u
    // of |Zi| + Rs, |Zi| <= |Re| + |Im|. Below the bound, when there is one.
    const double arrotondamento = 0x1p-52 * (std::fabs(Re) + std::fabs(Im) + Rs);
    // A NaN bound fails both comparisons, so it too is replaced, like an infinite one or one below
    // the rounding.
    if (!(errore < std::numeric_limits<double>::infinity() && errore > arrotondamento)) {
        errore = arrotondamento;
    }
    // Squared where the squares are doubles, which they nearly always are.
    const double d = Re - Rs;
    const double d2 = d * d + Im * Im;
    const double e2 = errore * errore;
    constexpr double minimo = std::numeric_limits<double>::min();
    constexpr double massimo = std::numeric_limits<double>::max();
    if (d2 >= minimo && d2 <= massimo && e2 >= minimo && e2 <= massimo) {
        return d2 <= e2;
    }
    // Reached when a square overflows or underflows, an exact match (d2 = 0) included.
    return modulo(d, Im) <= errore;
}

double riflessionenetta(double Re, double Im, double Rs, double errore)
{
    return rumore(Re, Im, Rs, errore) ? 0 : riflessione(Re, Im, Rs);
}

std::optional<double> perditaritorno(double gamma)
{
    if (gamma > 0 && std::isfinite(gamma)) {
        return 0 - 20 * logaritmodecimale(gamma); // 0 dB, never -0
    }
    return std::nullopt;
}

double disadattamento(double Re, double Im, double Rs)
{
    // A negative Re(Zi) also ranks as infinitely bad.
    if (!std::isfinite(Re) || !std::isfinite(Im) || !(Re > 0)) {
        return std::numeric_limits<double>::infinity();
    }
    const double d = Re - Rs;
    const double d2 = d * d + Im * Im;
    const double denominatore = 4 * Rs * Re;
    constexpr double minimo = std::numeric_limits<double>::min();
    constexpr double massimo = std::numeric_limits<double>::max();
    if (d2 >= minimo && d2 <= massimo && denominatore >= minimo && denominatore <= massimo) {
        // With Zi = 100 and Rs = 50: 2500 / 20000 = 0.125, the same as (1/9) / (8/9) from a |Γ| of
        // 1/3.
        return d2 / denominatore;
    }
    const double g = riflessione(Re, Im, Rs);
    return g * g / ((1 - g) * (1 + g));
}

Adattamento adattamento(double Re, double Im, double Rs, double errore)
{
    const double gamma = riflessionenetta(Re, Im, Rs, errore);
    return {Re, Im, gamma, perditaritorno(gamma), rapportoonde(gamma)};
}

} // namespace quorvin
