#include "logaritmodecimale.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace quorvin {

namespace {

// ln 2 in two parts, the first with few enough bits that any exponent times it is exact.
constexpr double ln2alto = 0.693145751953125;
constexpr double ln2basso = 1.4286068203094172321e-06;
constexpr double log10e = 0.43429448190325182765;
constexpr double radicedimezzo = 0.70710678118654752440;

// ln(k/32) for k = 22 to 46, each the double nearest to it.
constexpr int primo = 22;
constexpr std::array<double, 25> lnpunti{-0.3746934494414107, -0.33024168687057687, -0.2876820724517809,
    -0.24686007793152578, -0.2076393647782445, -0.16989903679539747, -0.13353139262452263, -0.09844007281325252,
    -0.06453852113757118, -0.0317486983145803, 0.0, 0.030771658666753687, 0.06062462181643484, 0.08961215868968714,
    0.11778303565638346, 0.1451820098444979, 0.17185025692665923, 0.19782574332991987, 0.22314355131420976,
    0.24783616390458127, 0.27193371548364176, 0.2954642128938359, 0.3184537311185346, 0.3409265869705932,
    0.3629054936893685};

} // namespace

double logaritmodecimale(double x)
{
    // x = m 2^esponente, m in [0.5, 1): from the bits for a normal x.
    int esponente = 0;
    double m = 0;
    if (std::isnormal(x)) {
        const auto bit = std::bit_cast<std::uint64_t>(x);
        esponente = static_cast<int>((bit >> 52) & 0x7ff) - 1022;
        m = std::bit_cast<double>((bit & 0x800fffffffffffffU) | 0x3fe0000000000000U);
    } else {
        m = std::frexp(x, &esponente);
    }
    if (m < radicedimezzo) {
        m *= 2;
        --esponente;
    }
    // m = c (1 + s) / (1 - s) with c = k/32 the nearest point of the table:
    // |s| < 0.0112, and five terms of atanh's series s + s³/3 + ... leave
    // less than 1e-20.
    const int k = static_cast<int>(m * 32 + 0.5);
    const double c = k / 32.0;
    const double s = (m - c) / (m + c);
    const double s2 = s * s;
    const double serie = 1 + s2 * (1.0 / 3 + s2 * (1.0 / 5 + s2 * (1.0 / 7 + s2 * (1.0 / 9))));
    const double lnm = lnpunti[static_cast<std::size_t>(k - primo)] + 2 * s * serie;
    const double e = esponente;
    const double lnx = e * ln2alto + (e * ln2basso + lnm);
    return lnx * log10e;
}

} // namespace quorvin
