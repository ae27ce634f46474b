/*
 * Inverts both impedances and adds the results; the outputs are written last, so they may be the
 * caller's input variables.
 */
#include "sommaammettenze.h"

#include "reciproco.h"

namespace quorvin {

void sommaammettenze(double a, double b, double c, double d, double& g, double& h)
{
    double g1 = 0;
    double h1 = 0;
    double g2 = 0;
    double h2 = 0;
    reciproco(a, b, g1, h1);
    reciproco(c, d, g2, h2);
    g = g2 + g1;
    h = h2 + h1;
}

} // namespace quorvin
