#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorvin {

// What the number writers make a decimal of, its digits held as an integer:
// how many digits, the digits written out, and the separator.

inline constexpr std::array<std::uint64_t, 20> potenzedieci = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 10;
    }
    return p;
}();

// n's count of digits, n from 1: its bit width times log10 2, a fixed-point
// 1233 / 4096, is the count or one short of it.
constexpr int quantecifre(std::uint64_t n)
{
    const int stima = (static_cast<int>(std::bit_width(n)) * 1233) >> 12;
    return stima + (n >= potenzedieci[static_cast<std::size_t>(stima)] ? 1 : 0);
}

// Writes n, below 10^quante, as exactly `quante` digits, leading zeros
// included; returns the end. Eight digits at a time from the right, each
// eight in 32 bits as two fours and those as pairs: one digit pair after
// another would chain sixteen dependent divisions for a double's digits.
inline char* scriviintero(char* inizio, std::uint64_t n, int quante)
{
    static constexpr std::array<char, 200> coppie = [] {
        std::array<char, 200> c{};
        for (std::size_t i = 0; i < 100; ++i) {
            c[2 * i] = static_cast<char>('0' + i / 10);
            c[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return c;
    }();
    // Each pair copied as one 16-bit piece: byte by byte, compilers merged
    // eight single loads into a long chain of shifts.
    const auto coppia = [](char* p, std::uint32_t due) { std::memcpy(p, &coppie[2 * due], 2); };
    char* const fine = inizio + quante;
    char* p = fine;
    for (; p - inizio >= 8; n /= 100000000) {
        const auto otto = static_cast<std::uint32_t>(n % 100000000);
        const std::uint32_t alto = otto / 10000;
        const std::uint32_t basso = otto % 10000;
        p -= 8;
        coppia(p, alto / 100);
        coppia(p + 2, alto % 100);
        coppia(p + 4, basso / 100);
        coppia(p + 6, basso % 100);
    }
    auto resto = static_cast<std::uint32_t>(n);
    for (; p - inizio >= 2; resto /= 100) {
        p -= 2;
        coppia(p, resto % 100);
    }
    if (p != inizio) {
        *--p = static_cast<char>('0' + resto);
    }
    return fine;
}

// Writes `quante` digits as a scientific form's mantissa, the point after
// the first ("8.2", "5"), up to the 'e' included; returns the end.
inline char* scrivimantissa(char* p, std::uint64_t cifre, int quante)
{
    // The digits one place to the right, then the first moved before the point.
    scriviintero(p + 1, cifre, quante);
    p[0] = p[1];
    if (quante > 1) {
        p[1] = '.';
        p += quante + 1;
    } else {
        p += 1;
    }
    *p++ = 'e';
    return p;
}

// The separator where the point goes: one byte stored as such, since a call
// to copy it took as long as writing two digits.
inline char* scriviseparatore(char* p, std::string_view separatore)
{
    if (separatore.size() == 1) {
        *p = separatore[0];
        return p + 1;
    }
    return std::copy(separatore.begin(), separatore.end(), p);
}

} // namespace quorvin
