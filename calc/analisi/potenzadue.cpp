#include "potenzadue.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace quorvin {

namespace {
constexpr double ln2 = 0.69314718055994530942;

// 1/17, 1/16, ..., 1: the steps of the series, highest first.
constexpr std::array<double, 17> reciproci = [] {
    std::array<double, 17> r{};
    for (std::size_t k = 0; k < r.size(); ++k) {
        r[k] = 1.0 / static_cast<double>(17 - k);
    }
    return r;
}();
} // namespace

double potenzadue(double x)
{
    const double n = std::round(x);
    // |t| <= ln 2 / 2: seventeen terms of the exponential's series leave less than 1e-19.
    const double t = (x - n) * ln2;
    double p = 1;
    for (const double r : reciproci) {
        p = 1 + t * p * r;
    }
    return std::ldexp(p, static_cast<int>(n));
}

} // namespace quorvin
