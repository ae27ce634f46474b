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

// a + b, and the rounding error of that sum, exactly (Knuth's TwoSum).
double somma(double a, double b, double& errore)
{
    const double s = a + b;
    const double bb = s - a;
    errore = (a - (s - bb)) + (b - bb);
    return s;
}

// a + b + c with the roundings of both sums added back: a sum that cancels
// keeps its digits, as if a, b and c were added exactly and rounded once.
double sommacompensata(double a, double b, double c)
{
    double e1 = 0;
    double e2 = 0;
    const double t = somma(somma(a, b, e1), c, e2);
    return t + (e1 + e2);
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

    // From the chain matrix of shunt Z1, series Z2 and shunt Z3, multiplied
    // through by Z1·Z3·Z0, as polynomials in Z0:
    //   N   = Z0²·(Z1 + Z2 + Z3) + Z0·(Z1·Z2 + Z2·Z3 + 2·Z1·Z3) + Z1·Z2·Z3
    //   S11 = (-Z0²·(Z1 + Z2 + Z3) + Z0·Z2·(Z1 - Z3) + Z1·Z2·Z3) / N
    //   S22 = (-Z0²·(Z1 + Z2 + Z3) - Z0·Z2·(Z1 - Z3) + Z1·Z2·Z3) / N
    //   S21 = S12 = 2·Z0·Z1·Z3 / N
    // Grouped so, no term cancels by more than N itself does, and N is never
    // below 2·Z0·|Z1·Z3| (|S21| <= 1): every parameter within a few units of
    // 2^-53 of the exact one, whatever Z0 is beside the parts. Near the
    // loop's resonance Z1 + Z2 + Z3 cancels, and its rounding would count
    // with Z0 some 2^53 times the reactances: its reactance summed with its
    // roundings added back. A symmetric form (Z1 = Z3) has S11 = S22 exactly.
    const Complesso anello{(Z1.Re + Z2.Re) + Z3.Re, sommacompensata(Z1.Im, Z2.Im, Z3.Im)};
    const Complesso incrocio = Z1 * Z3;
    const Complesso prodotti = (Z1 * Z2 + Z2 * Z3) + per(2, incrocio);
    const Complesso tre = incrocio * Z2;
    const Complesso differenza = Z2 * (Z1 - Z3);
    const Complesso quadrato = per(z0 * z0, anello);
    const Complesso N = (quadrato + per(z0, prodotti)) + tre;
    const Complesso M11 = (per(z0, differenza) - quadrato) + tre;
    const Complesso M22 = tre - (quadrato + per(z0, differenza));
    const ParametroS S21 = quoziente(per(2 * z0, incrocio), N);
    return {quoziente(M11, N), S21, S21, quoziente(M22, N)};
}

} // namespace quorvin
