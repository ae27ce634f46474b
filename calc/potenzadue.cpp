#include "potenzadue.h"

#include <cmath>

namespace quorvin {

namespace {
constexpr double ln2 = 0.69314718055994530942;
} // namespace

double potenzadue(double x)
{
    const double n = std::round(x);
    // |t| <= ln 2 / 2: seventeen terms of the exponential's series leave less than 1e-19.
    const double t = (x - n) * ln2;
    double p = 1;
    for (int k = 17; k >= 1; --k) {
        p = 1 + t * p / k;
    }
    return std::ldexp(p, static_cast<int>(n));
}

} // namespace quorvin
