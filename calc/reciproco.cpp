#include "reciproco.h"

namespace quorvin {

void reciproco(double x, double y, double& Reale1, double& Immaginaria1)
{
    // x * x is pow(x, 2) exactly: both are the correctly rounded square.
    const double m = x * x + y * y;
    Reale1 = x / m;
    Immaginaria1 = (-y) / m;
}

} // namespace quorvin
