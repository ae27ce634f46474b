#pragma once

#include "rete.h"

namespace quorvin {

// One S-parameter, Re + j·Im.
struct ParametroS {
    double Re;
    double Im;
};

// The scattering matrix of the two-port the three parts make (the load RL
// is not part of it): port 1 at the generator's side, port 2 at the load's,
// both against the reference impedance Z0 (ohms, real and positive). The
// parts' impedances are those the analysis works with, reactances and
// series resistances as impedenzaingresso takes them. S12 = S21, exactly:
// the network is passive and reciprocal. A part that is a short or an open
// circuit at f, or impedances more than the doubles' range apart, can leave
// a parameter undefined or infinite; the caller checks.
struct ParametriS {
    ParametroS S11;
    ParametroS S21;
    ParametroS S12;
    ParametroS S22;
};
ParametriS parametris(const Rete& rete, double f, double Z0);

} // namespace quorvin
