#pragma once

#include <array>
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>

namespace quorvin {

// A finite nonzero double's magnitude as significando · 2^esponente exactly,
// the significand an integer below 2^53: where an exact comparison starts.
struct Binario {
    std::uint64_t significando;
    int esponente;
};

Binario binario(double x);

// An unsigned integer of up to 2048 bits, for the few comparisons of a double
// with a decimal that rounding cannot settle: each side an integer times
// powers of 2 and 5, the negative powers moved to the other side. The largest
// side any of them makes, a double squared against a product times 10^-620,
// takes about 1550 bits. Constant-evaluable, so that a fixed power can be
// made at compile time.
class InteroGrande {
public:
    constexpr explicit InteroGrande(std::uint64_t n)
        : parola{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32)}
        , usate(n >> 32 != 0 ? 2 : 1)
    {
    }

    [[gnu::noinline]] constexpr void per(std::uint64_t fattore)
    {
        // No 128-bit product, which WebAssembly lacks: each word times the
        // factor's two halves, the carry counted in units of the next word
        // and so always below 2^64.
        const std::uint64_t basso = fattore & 0xffffffff;
        const std::uint64_t alto = fattore >> 32;
        std::uint64_t riporto = 0;
        for (std::size_t i = 0; i < usate; ++i) {
            const std::uint64_t p = parola[i];
            const std::uint64_t primo = p * basso + (riporto & 0xffffffff);
            riporto = p * alto + (primo >> 32) + (riporto >> 32);
            parola[i] = static_cast<std::uint32_t>(primo);
        }
        for (; riporto != 0; riporto >>= 32) {
            assert(usate < capienza);
            parola[usate++] = static_cast<std::uint32_t>(riporto);
        }
        togliezeri();
    }

    [[gnu::noinline]] constexpr void perpotenzadicinque(int n)
    {
        constexpr std::uint64_t cinquealla27 = 7450580596923828125U; // the largest power below 2^64
        for (; n >= 27; n -= 27) {
            per(cinquealla27);
        }
        std::uint64_t resto = 1;
        for (; n > 0; --n) {
            resto *= 5;
        }
        per(resto);
    }

    [[gnu::noinline]] constexpr void perpotenzadidue(int n)
    {
        const auto salto = static_cast<std::size_t>(n / 32);
        const int bit = n % 32;
        const std::size_t nuove = usate + salto + 1;
        assert(nuove <= capienza);
        // From the top down, each word from the two it moves across.
        for (std::size_t i = nuove; i-- > 0;) {
            std::uint32_t w = 0;
            if (i >= salto) {
                const std::size_t j = i - salto;
                w = parola[j] << bit;
                if (bit != 0 && j >= 1) {
                    w |= parola[j - 1] >> (32 - bit);
                }
            }
            parola[i] = w;
        }
        usate = nuove;
        togliezeri();
    }

    // The integer part of this / 2^n, which must be below 2^64.
    std::uint64_t divisopotenzadidue(int n) const;

    friend std::strong_ordering operator<=>(const InteroGrande& a, const InteroGrande& b);

private:
    static constexpr std::size_t capienza = 64;

    constexpr void togliezeri()
    {
        while (usate > 1 && parola[usate - 1] == 0) {
            --usate;
        }
    }

    // Least significant first; the words from usate on are zero, and so is
    // the top one in use only for the integer 0.
    std::array<std::uint32_t, capienza> parola{};
    std::size_t usate;
};

} // namespace quorvin
