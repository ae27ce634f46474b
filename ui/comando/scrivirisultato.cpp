#include "scrivirisultato.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace quorvin {

namespace {

struct Cifre {
    std::uint32_t mantissa; // the significant digits as an integer
    int esponente; // decimal exponent of the first digit
};

// Five significant digits, rounded by to_chars: correctly, with a tie to even.
Cifre cinquecifre(double m)
{
    char testo[40];
    const auto fine = std::to_chars(testo, testo + sizeof testo, m, std::chars_format::scientific, 4).ptr;
    Cifre c{0, 0};
    const char* p = testo;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            c.mantissa = c.mantissa * 10 + static_cast<std::uint32_t>(*p - '0');
        }
    }
    ++p;
    const bool negativo = *p == '-';
    ++p;
    for (; p != fine; ++p) {
        c.esponente = c.esponente * 10 + (*p - '0');
    }
    if (negativo) {
        c.esponente = -c.esponente;
    }
    return c;
}

// Whether m is exactly mantissa × 10^k: mantissa is odd here (it ends in 5),
// so that is a matter of the powers of five fitting the 53-bit significand.
bool esatto(double m, std::uint64_t mantissa, int k)
{
    constexpr std::uint64_t limite = std::uint64_t{1} << 53;
    if (k >= 0) {
        for (int i = 0; i < k; ++i) {
            mantissa *= 5;
            if (mantissa >= limite) {
                return false;
            }
        }
        return std::ldexp(static_cast<double>(mantissa), k) == m;
    }
    for (int i = 0; i < -k; ++i) {
        if (mantissa % 5 != 0) {
            return false;
        }
        mantissa /= 5;
    }
    return std::ldexp(static_cast<double>(mantissa), k) == m;
}

void aggiungicifre(std::string& testo, std::uint32_t valore, int quante)
{
    char cifre[8];
    for (int i = quante - 1; i >= 0; --i) {
        cifre[i] = static_cast<char>('0' + valore % 10);
        valore /= 10;
    }
    testo.append(cifre, static_cast<std::size_t>(quante));
}

} // namespace

std::string scrivirisultato(double valore, std::string_view separatore)
{
    std::string testo;
    if (!std::isfinite(valore)) {
        return testo;
    }
    if (valore == 0) {
        testo += "000";
        testo += separatore;
        testo += "00E+00";
        return testo;
    }

    const double m = std::fabs(valore);
    Cifre c = cinquecifre(m);
    // to_chars breaks an exact tie to even; a tie goes away from zero here.
    // A tie half a unit below c has already gone up; only the one half a
    // unit above can have gone down, and only if m is exactly that decimal.
    if (esatto(m, std::uint64_t{c.mantissa} * 10 + 5, c.esponente - 5)) {
        c.mantissa += 1;
        if (c.mantissa == 100000) {
            c = {10000, c.esponente + 1};
        }
    }

    if (valore < 0) {
        testo += '-';
    }
    aggiungicifre(testo, c.mantissa / 100, 3);
    testo += separatore;
    aggiungicifre(testo, c.mantissa % 100, 2);
    testo += 'E';
    // Three digits before the separator move the exponent down by two.
    const int esponente = c.esponente - 2;
    testo += esponente < 0 ? '-' : '+';
    const auto assoluto = static_cast<std::uint32_t>(esponente < 0 ? -esponente : esponente);
    aggiungicifre(testo, assoluto, assoluto >= 100 ? 3 : 2);
    return testo;
}

} // namespace quorvin
