#include "normalizza.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

struct Tabella {
    std::span<const std::uint32_t> mantisse;
    int cifre;
};

Tabella tabella(Serie serie)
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

// An unsigned integer of any size, little end first, for the rare exact comparison.
using Intero = std::vector<std::uint32_t>;

void moltiplica(Intero& n, std::uint32_t fattore)
{
    std::uint64_t riporto = 0;
    for (std::uint32_t& cifra : n) {
        const std::uint64_t prodotto = std::uint64_t{cifra} * fattore + riporto;
        cifra = static_cast<std::uint32_t>(prodotto);
        riporto = prodotto >> 32;
    }
    if (riporto != 0) {
        n.push_back(static_cast<std::uint32_t>(riporto));
    }
}

void perpotenzadicinque(Intero& n, int esponente)
{
    constexpr std::uint32_t cinquealla13 = 1220703125;
    for (; esponente >= 13; esponente -= 13) {
        moltiplica(n, cinquealla13);
    }
    for (; esponente > 0; --esponente) {
        moltiplica(n, 5);
    }
}

void perpotenzadidue(Intero& n, int esponente)
{
    const auto parole = static_cast<std::size_t>(esponente / 32);
    const int bit = esponente % 32;
    Intero spostato(n.size() + parole + 1, 0);
    for (std::size_t i = 0; i < n.size(); ++i) {
        const std::uint64_t parola = std::uint64_t{n[i]} << bit;
        spostato[i + parole] |= static_cast<std::uint32_t>(parola);
        spostato[i + parole + 1] |= static_cast<std::uint32_t>(parola >> 32);
    }
    n = std::move(spostato);
}

int confronta(Intero a, Intero b)
{
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
    while (!b.empty() && b.back() == 0) {
        b.pop_back();
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// The sign of valore² − prodotto × 10^esponente, exactly.
int confrontaquadrato(double valore, std::uint32_t prodotto, int esponente)
{
    int binario = 0;
    const double frazione = std::frexp(valore, &binario);
    const auto m = static_cast<std::uint64_t>(std::ldexp(frazione, 53));
    const auto basso = static_cast<std::uint32_t>(m);
    const auto alto = static_cast<std::uint32_t>(m >> 32);

    // m² = alto² 2^64 + 2 alto basso 2^32 + basso².
    Intero q{basso};
    moltiplica(q, basso);
    Intero incrocio{basso};
    moltiplica(incrocio, alto);
    perpotenzadidue(incrocio, 33);
    Intero testa{alto};
    moltiplica(testa, alto);
    perpotenzadidue(testa, 64);
    for (const Intero* addendo : {&incrocio, &testa}) {
        q.resize(std::max(q.size(), addendo->size()) + 1, 0);
        std::uint64_t riporto = 0;
        for (std::size_t i = 0; i < q.size(); ++i) {
            const std::uint64_t somma = std::uint64_t{q[i]} + (i < addendo->size() ? (*addendo)[i] : 0) + riporto;
            q[i] = static_cast<std::uint32_t>(somma);
            riporto = somma >> 32;
        }
    }

    Intero destra{prodotto};
    if (esponente >= 0) {
        perpotenzadicinque(destra, esponente);
    } else {
        perpotenzadicinque(q, -esponente);
    }
    const int spostamento = 2 * (binario - 53) - esponente;
    if (spostamento >= 0) {
        perpotenzadidue(q, spostamento);
    } else {
        perpotenzadidue(destra, -spostamento);
    }
    return confronta(std::move(q), std::move(destra));
}

} // namespace

Normalizzazione normalizza(double valore, Serie serie)
{
    const Tabella t = tabella(serie);

    // The decade, from the binary exponent, then set right against the powers of ten.
    int binario = 0;
    std::frexp(valore, &binario);
    int decade = static_cast<int>(std::floor((binario - 1) * 0.30102999566398120));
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
