#pragma once

#include <cstdint>

namespace quorvin {

// A finite nonzero double's magnitude as m · 2^e exactly, m with its top bit
// set.
struct Binario {
    std::uint64_t m;
    int e;
};

Binario scomponi(double x);

// x / 10^q, exactly: its integer part, which must be below 2^57, and how the
// rest compares with a half (-1 below, 0 equal, 1 above).
struct Quoziente {
    std::uint64_t intero;
    int resto;
};

Quoziente dividi(const Binario& x, int q);

// floor(x / 10^q), exactly, below 2^57, and whether x / 10^q is that integer.
struct ParteIntera {
    std::uint64_t intero;
    bool esatta;
};

ParteIntera parteintera(const Binario& x, int q);

// x rounded to n significant digits (1 to 17), a tie away from zero:
// cifre · 10^esponente, cifre of exactly n digits.
struct Cifre {
    std::uint64_t cifre;
    int esponente;
};

Cifre arrotonda(const Binario& x, int n);

} // namespace quorvin
