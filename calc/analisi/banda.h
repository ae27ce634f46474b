#pragma once

#include "minimiros.h"
#include "rete.h"

#include <optional>

namespace quorvin {

// A contiguous range of frequencies where the SWR stays at or below a
// limit, its edges found to a relative 1e-9: the one around f, or, when the
// SWR at f already exceeds the limit, the one nearest f among those that
// reach into f/2 … 2f (spostata).
struct Banda {
    bool esiste; // false: no band around f, and none within f/2 … 2f
    std::optional<double> inferiore; // MHz; none: the band reaches down to 0
    std::optional<double> superiore; // MHz; none: the band has no upper end
    bool spostata = false; // the band lies beside f, not around it
};

// Each edge is bracketed by steps away from f and then halved down to a
// relative 1e-9; the edge given is the bracket's end inside the band, where
// the SWR is at most the limit. Beyond 16 times f (or f/16) the network is
// near its limits at 0 and at infinity (Zi tends to RL or to 0): when the
// limit's SWR is within, no edge is looked for farther out. `interna`, a band of the same
// network for a lower limit, lies inside this one: the search starts from its edges.
// `minimi`, the network's minima of the SWR within f/2 … 2f, find the bands
// beside f: the one whose near edge is nearest f (in ratio) is given, the
// lower on a tie. Their edges are searched from the minimum inside them,
// never past f.
Banda banda(const Rete& rete, double Rs, double f, double limite, const Banda* interna = nullptr,
    const MinimiROS* minimi = nullptr);

} // namespace quorvin
