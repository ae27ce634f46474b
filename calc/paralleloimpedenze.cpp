#include "paralleloimpedenze.h"

#include "reciproco.h"

namespace quorvin {

void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria)
{
    double g1 = 0;
    double h1 = 0;
    double g2 = 0;
    double h2 = 0;
    reciproco(a, b, g1, h1);
    reciproco(c, d, g2, h2);
    const double g = g2 + g1;
    const double h = h2 + h1;
    reciproco(g, h, Reale, Immaginaria);
}

} // namespace quorvin
