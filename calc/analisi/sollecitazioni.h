#pragma once

#include "rete.h"

#include <array>

namespace quorvin {

// Voltage across and current through one part at the stated power.
struct Sollecitazione {
    double Vefficace; // V rms
    double Vpicco; // V peak
    double Iefficace; // A rms
};

// Each part's stress at f (MHz) when the network delivers `potenza` watts to
// the load: the load's voltage sqrt(P·RL), worked back to the generator.
std::array<Sollecitazione, numeroparti> sollecitazioni(const Rete& rete, double f, double potenza);

} // namespace quorvin
