#include "normalizza.h"

#include "interogrande.h"

#include <fast_float/fast_float.h>

#include <array>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

namespace quorvin {

namespace {

// The series as IEC 60063 writes them: E6, E12 and E24 with two digits (the
// values used for decades, not the rounded geometric ones), E48 and E96 with three.
constexpr std::array<std::uint32_t, 6> E6{10, 15, 22, 33, 47, 68};
constexpr std::array<std::uint32_t, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<std::uint32_t, 24> E24{
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<std::uint32_t, 48> E48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196,
    205, 215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536, 562, 590,
    619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<std::uint32_t, 96> E96{100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140,
    143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243,
    249, 255, 261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422,
    432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

struct ValoriSerie {
    std::span<const std::uint32_t> mantisse;
    int cifre;
};

ValoriSerie valoriserie(Serie serie)
{
    switch (serie) {
    case Serie::E6:
        return {E6, 2};
    case Serie::E12:
        return {E12, 2};
    case Serie::E24:
        return {E24, 2};
    case Serie::E48:
        return {E48, 3};
    case Serie::E96:
        break;
    }
    return {E96, 3};
}

// mantissa × 10^esponente rounded once, as a reader of the decimal would.
double decimale(std::uint32_t mantissa, int esponente)
{
    std::array<char, 32> testo{};
    const std::size_t n
        = static_cast<std::size_t>(std::to_chars(testo.data(), testo.data() + 16, mantissa).ptr - testo.data());
    testo[n] = 'e';
    const char* fine = std::to_chars(testo.data() + n + 1, testo.data() + testo.size(), esponente).ptr;
    double valore = 0;
    const auto letto = fast_float::from_chars(testo.data(), fine, valore);
    if (letto.ec == std::errc::result_out_of_range) {
        valore = esponente > 0 ? std::numeric_limits<double>::infinity() : 0.0; // as older versions give it
    }
    return valore;
}

// The sign of valore² − prodotto × 10^esponente, exactly: m² · 2^(2e)
// against prodotto · 2^esponente · 5^esponente.
std::strong_ordering confrontaquadrato(double valore, std::uint32_t prodotto, int esponente)
{
    const Binario v = binario(valore);
    InteroGrande quadrato(v.significando);
    quadrato.per(v.significando);
    InteroGrande destra(prodotto);
    if (esponente >= 0) {
        destra.perpotenzadicinque(esponente);
    } else {
        quadrato.perpotenzadicinque(-esponente);
    }
    const int spostamento = 2 * v.esponente - esponente;
    if (spostamento >= 0) {
        quadrato.perpotenzadidue(spostamento);
    } else {
        destra.perpotenzadidue(-spostamento);
    }
    return quadrato <=> destra;
}

} // namespace

Normalizzazione normalizza(double valore, Serie serie)
{
    const ValoriSerie t = valoriserie(serie);

    // The decade, from the binary exponent, then set right against the powers of ten.
    const int cima = binario(valore).esponente + 52; // of the top bit, valore being normal
    int decade = static_cast<int>(std::floor(cima * 0.30102999566398120));
    while (valore < decimale(1, decade)) {
        --decade;
    }
    while (valore >= decimale(1, decade + 1)) {
        ++decade;
    }
    const int esponente = decade - (t.cifre - 1);

    // The last value of the series not above valore, and the one after it.
    std::size_t i = 0;
    std::size_t j = t.mantisse.size();
    while (j - i > 1) {
        const std::size_t k = i + (j - i) / 2;
        if (decimale(t.mantisse[k], esponente) <= valore) {
            i = k;
        } else {
            j = k;
        }
    }
    const std::uint32_t Ma = t.mantisse[i];
    const int ea = esponente;
    const double a = decimale(Ma, ea);
    if (a == valore) {
        return {a, a, a};
    }
    const bool ultimo = i + 1 == t.mantisse.size();
    const std::uint32_t Mb = ultimo ? t.mantisse[0] : t.mantisse[i + 1];
    const int eb = ultimo ? esponente + 1 : esponente;
    const double b = decimale(Mb, eb);

    // Nearer on a logarithmic scale: valore / a against b / valore. Only when
    // the two are too close for their rounding to tell does the exact
    // comparison of valore² with a × b decide.
    const double versoa = valore / a;
    const double versob = b / valore;
    constexpr double margine = 0x1p-40;
    if (versoa < versob * (1 - margine)) {
        return {a, b, a};
    }
    if (versoa > versob * (1 + margine)) {
        return {a, b, b};
    }
    // a and b share their exponent but at the end of a decade, where b is
    // the first value of the next one: there its mantissa carries one more digit.
    const std::uint32_t prodotto = ultimo ? Ma * Mb * 10 : Ma * Mb;
    return {a, b, confrontaquadrato(valore, prodotto, 2 * ea) < 0 ? a : b};
}

} // namespace quorvin
