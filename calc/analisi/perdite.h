#pragma once

#include "adattamento.h"
#include "rete.h"

#include <array>
#include <cstddef>
#include <optional>

namespace quorvin {

// What the parts' losses do at f, with the load taking a stated power.
struct Perdite {
    Adattamento adattamento; // Zi and its match to Rs, the losses included
    double rendimento; // power into the load / power into the network, 0 to 1
    std::optional<double> perditainserzione; // dB, as perditainserzione gives it
    double potenzaingresso; // W the generator delivers into the network
    std::array<double, numeroparti> dissipate; // W turned to heat in each part, from the generator
};

// The currents worked back from the load's voltage sqrt(P·RL), each part's
// heat |I|²·R; the power in is the load's and the parts' heat together.
Perdite perdite(const Rete& rete, double Rs, double f, double potenza);

// The transducer loss at f: 10 log10 of the power the generator could give
// a matched load, |Vs|²/(4·Rs), over the power the load takes, whatever
// that power is; none where it is infinite.
std::optional<double> perditainserzione(const Rete& rete, double Rs, double f);

// The same for several networks at once, so that their divisions overlap.
template <std::size_t n>
void perditeinserzione(
    const std::array<const Rete*, n>& reti, double Rs, double f, std::array<std::optional<double>, n>& perdite);

} // namespace quorvin
