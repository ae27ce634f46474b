/*
 * Inverts both impedances, adds the admittances and inverts the sum.
 */
#include "paralleloimpedenze.h"

#include "reciproco.h"

namespace quorvin {

Ammettenza paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria)
{
    double g1 = 0;
    double h1 = 0;
    double g2 = 0;
    double h2 = 0;
    reciproco(a, b, g1, h1);
    reciproco(c, d, g2, h2);
    // Two 100 ohm resistances give 0.01 + 0.01 = 0.02 S, which inverts to 50 ohms.
    const Ammettenza somma{g2 + g1, h2 + h1};
    reciproco(somma.g, somma.h, Reale, Immaginaria);
    return somma;
}

} // namespace quorvin
