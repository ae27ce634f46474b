#include "paralleloimpedenze.h"

#include "reciproco.h"
#include "sommaammettenze.h"

namespace quorvin {

void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria)
{
    double g = 0;
    double h = 0;
    sommaammettenze(a, b, c, d, g, h);
    reciproco(g, h, Reale, Immaginaria);
}

} // namespace quorvin
