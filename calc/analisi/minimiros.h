#pragma once

#include "rete.h"

#include <array>
#include <cstddef>
#include <optional>

namespace quorvin {

// A frequency (MHz) and the SWR of a lossless network there; none: infinite.
struct PuntoROS {
    double frequenza;
    std::optional<double> ROS;
};

// The local minima of the SWR within f/2 … 2f: the ends where the SWR rises
// away from them and the lowest minimum between them, refined to a relative
// 1e-12 in frequency, in increasing frequency; and the lowest SWR of all,
// f itself among the candidates (so never above the SWR at f, and at f when
// no other point is lower).
struct MinimiROS {
    std::array<PuntoROS, 3> punti;
    std::size_t quanti;
    PuntoROS minimo;
};

// The SWR of a Pi network between Rs and RL has at most one minimum between
// 0 and infinity but at the ends: the transducer gain's denominator
// |A·RL + B + (C·RL + D)·Rs|² is a cubic in f² (or in 1/f² for the high-pass
// form), whose derivative has at most two positive roots. A grid of 33
// frequencies, 1/16 of an octave apart, finds the minimum's neighbourhood,
// however narrow it is, and Brent's search on that neighbourhood finds the
// minimum. Four networks at once, their grid side by side.
std::array<MinimiROS, 4> minimiros(const std::array<const Rete*, 4>& reti, double Rs, double f);

} // namespace quorvin
