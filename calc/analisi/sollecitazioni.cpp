/*
 * Finds the voltage and current of each part from the power in the load. The load's voltage is
 * taken as real, and Kirchhoff's laws carry it back through the load's part and the series part to
 * the generator's. Only reactances enter, so the network's QL and QC have no effect here.
 */
#include "sollecitazioni.h"

#include "modulo.h"
#include "reattanze.h"

#include <cmath>

namespace quorvin {

namespace {

constexpr double radicedidue = 1.4142135623730951;

struct Fasore {
    double Re;
    double Im;
};

// V / (j·X) = -j·V / X.
Fasore sureattanza(Fasore V, double X)
{
    // With V = 10 and X = 50 this gives -0.2j: the current lags in an inductor and leads where X
    // is negative.
    return {V.Im / X, -(V.Re / X)};
}

Sollecitazione sollecitazione(Fasore V, Fasore I)
{
    const double efficace = modulo(V.Re, V.Im);
    return {efficace, efficace * radicedidue, modulo(I.Re, I.Im)};
}

} // namespace

std::array<Sollecitazione, numeroparti> sollecitazioni(const Rete& rete, double f, double potenza)
{
    const std::array<double, numeroparti> X = reattanze(rete, f);

    // The load's voltage as the reference phase.
    const Fasore carico{std::sqrt(potenza * rete.RL), 0};
    const Fasore Icarico = sureattanza(carico, X[partecarico]);
    const Fasore Iserie{carico.Re / rete.RL + Icarico.Re, carico.Im / rete.RL + Icarico.Im};
    // The product j·X·I, the inverse of sureattanza.
    const Fasore Vserie{-(Iserie.Im * X[parteserie]), Iserie.Re * X[parteserie]};
    const Fasore generatore{carico.Re + Vserie.Re, carico.Im + Vserie.Im};
    const Fasore Igeneratore = sureattanza(generatore, X[partegeneratore]);

    return {sollecitazione(generatore, Igeneratore), sollecitazione(Vserie, Iserie), sollecitazione(carico, Icarico)};
}

} // namespace quorvin
