#include "logaritmodecimale.h"

#include <cmath>

namespace quorvin {

namespace {
// ln 2 in two parts, the first with few enough bits that any exponent times it is exact.
constexpr double ln2alto = 0.693145751953125;
constexpr double ln2basso = 1.4286068203094172321e-06;
constexpr double log10e = 0.43429448190325182765;
constexpr double radicedimezzo = 0.70710678118654752440;
} // namespace

double logaritmodecimale(double x)
{
    int esponente = 0;
    double m = std::frexp(x, &esponente);
    if (m < radicedimezzo) {
        m *= 2;
        --esponente;
    }
    // ln m = 2 atanh(s) with s = (m - 1) / (m + 1), |s| < 0.172: eleven terms
    // of s + s³/3 + s⁵/5 + ... leave less than 1e-18.
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double somma = 1.0 / 23;
    for (int k = 21; k >= 1; k -= 2) {
        somma = somma * s2 + 1.0 / k;
    }
    const double lnm = 2 * s * somma;
    const double e = esponente;
    const double lnx = e * ln2alto + (e * ln2basso + lnm);
    return lnx * log10e;
}

} // namespace quorvin
