#pragma once

#include "rete.h"

#include <optional>

namespace quorvin {

// The contiguous range of frequencies around f where the SWR stays at or
// below a limit, its edges found to a relative 1e-9.
struct Banda {
    bool esiste; // false: the SWR at f already exceeds the limit
    std::optional<double> inferiore; // MHz; none: the band reaches down to 0
    std::optional<double> superiore; // MHz; none: the band has no upper end
};

// Each edge is bracketed by steps away from f and then halved down to a
// relative 1e-9; the edge given is the bracket's end inside the band, where
// the SWR is at most the limit. Beyond 16 times f (or f/16) the network is
// near its limits at 0 and at infinity (Zi tends to RL or to 0): when the
// limit's SWR is within, no edge is looked for farther out. `interna`, a band of the same
// network for a lower limit, lies inside this one: the search starts from its edges.
Banda banda(const Rete& rete, double Rs, double f, double limite, const Banda* interna = nullptr);

} // namespace quorvin
