#pragma once

#include <optional>

namespace quorvin {

// The match of Zi = Re + j·Im to Rs.
struct Adattamento {
    double Re; // Zi, ohms
    double Im;
    double gamma; // |reflection coefficient|
    std::optional<double> perditaritorno; // dB, -20 log10 gamma; none when gamma is 0 (infinite)
    std::optional<double> ROS; // SWR; none when gamma is 1 or more (infinite)
};

Adattamento adattamento(double Re, double Im, double Rs);

} // namespace quorvin
