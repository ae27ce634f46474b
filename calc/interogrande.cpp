/*
 * Takes a double apart into an integer times a power of two, and shifts and orders the big
 * integers used for exact comparisons. Both operations rely on the words from usate on being zero.
 */
#include "interogrande.h"

#include <bit>

namespace quorvin {

Binario binario(double x)
{
    const auto bit = std::bit_cast<std::uint64_t>(x);
    const auto campo = static_cast<int>((bit >> 52) & 0x7ff);
    const std::uint64_t frazione = bit & ((std::uint64_t{1} << 52) - 1);
    // A subnormal has no implicit bit and the exponent of the smallest normal.
    if (campo == 0) {
        return {frazione, -1074};
    }
    // For 1.0 campo is 1023, which gives 2^52 · 2^-52.
    return {frazione | (std::uint64_t{1} << 52), campo - 1075};
}

std::uint64_t InteroGrande::divisopotenzadidue(int n) const
{
    const auto salto = static_cast<std::size_t>(n / 32);
    const int bit = n % 32;
    assert(salto + 2 < capienza);
    const std::uint64_t basso = parola[salto] | (std::uint64_t{parola[salto + 1]} << 32);
    // A 64-bit shift by 64 would be undefined. With n = 40, salto is 1 and bit 8, so word 3
    // supplies the top 8 bits.
    if (bit == 0) {
        return basso;
    }
    return (basso >> bit) | (std::uint64_t{parola[salto + 2]} << (64 - bit));
}

std::strong_ordering operator<=>(const InteroGrande& a, const InteroGrande& b)
{
    // Leading zero words are trimmed, so more words in use means a larger number.
    if (a.usate != b.usate) {
        return a.usate <=> b.usate;
    }
    for (std::size_t i = a.usate; i-- > 0;) {
        if (a.parola[i] != b.parola[i]) {
            return a.parola[i] <=> b.parola[i];
        }
    }
    return std::strong_ordering::equal;
}

} // namespace quorvin
