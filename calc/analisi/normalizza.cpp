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
    const DatiSerie& t = datiserie(serie);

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
