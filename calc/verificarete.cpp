#include "verificarete.h"

#include "paralleloimpedenze.h"

#include <cmath>

namespace quorvin {

namespace {

bool quadratonormale(double x, double y)
{
    return std::isnormal(x * x + y * y);
}

// paralleloimpedenze, and whether its three divisors were sound: the squared
// magnitudes of both impedances and of the sum of their admittances must be
// normal doubles, or the result has lost its digits.
bool parallelo(double a, double b, double c, double d, double& Reale, double& Immaginaria)
{
    const Ammettenza somma = paralleloimpedenze(a, b, c, d, Reale, Immaginaria);
    return quadratonormale(a, b) && quadratonormale(c, d) && quadratonormale(somma.g, somma.h);
}

} // namespace

VerificaPi verificarete(const ProgettoPi& progetto, double RL)
{
    const double XL = progetto.XL;
    const double XC = progetto.XC;
    VerificaPi v{0, 0, 0, 0, false};
    double r = 0;
    double i = 0;
    // From the load towards the generator: shunt, series, shunt.
    const bool passo1 = parallelo(RL, 0, 0, XC, r, i);
    const bool passo2 = parallelo(r, i + XL, 0, XC, v.Re1, v.Im1);
    const bool passo3 = parallelo(RL, 0, 0, XL, r, i);
    const bool passo4 = parallelo(r, i + XC, 0, XL, v.Re2, v.Im2);

    const bool progettonormale
        = std::isnormal(progetto.L) && std::isnormal(progetto.C) && std::isnormal(XL) && std::isnormal(XC);
    v.calcolabile = progettonormale && passo1 && passo2 && passo3 && passo4 && std::isnormal(v.Re1)
        && std::isnormal(v.Re2) && std::isfinite(v.Im1) && std::isfinite(v.Im2);
    return v;
}

} // namespace quorvin
