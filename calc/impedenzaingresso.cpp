/*
 * Folds the network from the load back to the generator: shunt, series, shunt, each step starting
 * from the impedance the last one left.
 */
#include "impedenzaingresso.h"

#include "paralleloimpedenze.h"
#include "reattanze.h"

namespace quorvin {

void impedenzaingresso(const Rete& rete, double f, double& Re, double& Im)
{
    const std::array<double, numeroparti> X = reattanze(rete, f);
    double r = 0;
    double i = 0;
    paralleloimpedenze(rete.RL, 0, 0, X[partecarico], r, i);
    paralleloimpedenze(r, i + X[parteserie], 0, X[partegeneratore], Re, Im);
}

} // namespace quorvin
