#include "parametris.h"

#include "complesso.h"
#include "reattanze.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace quorvin {

namespace {

Complesso per(double k, Complesso a)
{
    return {k * a.Re, k * a.Im};
}

Complesso scalato(Complesso a, int esponente)
{
    return {std::ldexp(a.Re, esponente), std::ldexp(a.Im, esponente)};
}

// a / z, both first scaled by the power of two of z's larger part (exact), so
// that |z|² is a normal double near 1 whatever z's size; undefined for z = 0.
ParametroS quoziente(Complesso a, Complesso z)
{
    int esponente = 0;
    std::frexp(std::max(std::fabs(z.Re), std::fabs(z.Im)), &esponente);
    const Complesso s = scalato(z, -esponente);
    const Complesso b = scalato(a, -esponente);
    const double m = s.Re * s.Re + s.Im * s.Im;
    return {(b.Re * s.Re + b.Im * s.Im) / m, (b.Im * s.Re - b.Re * s.Im) / m};
}

} // namespace

ParametriS parametris(const Rete& rete, double f, double Z0)
{
    const std::array<double, numeroparti> X = reattanze(rete, f);
    const std::array<double, numeroparti> R = resistenze(rete, X);
    // The S-parameters depend on the ratios of the impedances alone: all of
    // them scaled by one power of two (exact), the largest near 1, so that
    // no product of three leaves the doubles.
    double massimo = Z0;
    for (std::size_t p = 0; p < numeroparti; ++p) {
        massimo = std::max({massimo, std::fabs(X[p]), R[p]});
    }
    int esponente = 0;
    std::frexp(massimo, &esponente);
    std::array<Complesso, numeroparti> Z{};
    for (std::size_t p = 0; p < numeroparti; ++p) {
        Z[p] = scalato({R[p], X[p]}, -esponente);
    }
    const double z0 = std::ldexp(Z0, -esponente);
    const Complesso& Z1 = Z[partegeneratore];
    const Complesso& Z2 = Z[parteserie];
    const Complesso& Z3 = Z[partecarico];
    const Complesso r{z0, 0};

    // From the chain matrix of shunt Z1, series Z2 and shunt Z3, multiplied
    // through by Z1·Z3·Z0: with A = Z + Z0 and B = Z - Z0 for each shunt part,
    //   N   = A1·A3·Z2 + 2·Z0·Z1·Z3 + Z0²·(Z1 + Z3)
    //   S11 = (B1·A3·Z2 - Z0²·(Z1 + Z3)) / N
    //   S22 = (A1·B3·Z2 - Z0²·(Z1 + Z3)) / N
    //   S21 = S12 = 2·Z0·Z1·Z3 / N
    const Complesso A1 = Z1 + r;
    const Complesso A3 = Z3 + r;
    const Complesso B1 = Z1 - r;
    const Complesso B3 = Z3 - r;
    const Complesso incroci = per(z0 * z0, Z1 + Z3);
    const Complesso T = per(2 * z0, Z1 * Z3);
    const Complesso N = A1 * A3 * Z2 + T + incroci;
    const ParametroS S21 = quoziente(T, N);
    return {quoziente(B1 * A3 * Z2 - incroci, N), S21, S21, quoziente(A1 * B3 * Z2 - incroci, N)};
}

} // namespace quorvin
