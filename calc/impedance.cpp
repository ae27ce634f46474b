/*
 * Combines two impedances in parallel by inverting both, adding the admittances and inverting the
 * sum, optionally checking that the three divisors are normal doubles.
 */
#include "impedance.h"

#include <cmath>

namespace quorvin {

namespace {
double sommaquadrati(double x, double y)
{
    return x * x + y * y;
}
} // namespace

void reciproco(double x, double y, double& Reale1, double& Immaginaria1)
{
    const double m = sommaquadrati(x, y);
    Reale1 = x / m;
    Immaginaria1 = (-y) / m;
}

void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria, bool& calcolabile)
{
    double g1 = 0;
    double h1 = 0;
    double g2 = 0;
    double h2 = 0;
    reciproco(a, b, g1, h1);
    reciproco(c, d, g2, h2);
    const double g = g2 + g1;
    const double h = h2 + h1;
    // The flag is only ever cleared, so one that starts true can be carried through several calls.
    calcolabile = calcolabile && std::isnormal(sommaquadrati(a, b)) && std::isnormal(sommaquadrati(c, d))
        && std::isnormal(sommaquadrati(g, h));
    // For two 50 ohm resistances, 0.02 + 0.02 = 0.04 gives 25.
    reciproco(g, h, Reale, Immaginaria);
}

void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria)
{
    bool ignorato = true;
    paralleloimpedenze(a, b, c, d, Reale, Immaginaria, ignorato);
}

} // namespace quorvin
