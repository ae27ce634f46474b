#include "scrivibreve.h"

#include "cifredecimali.h"
#include "piubreve.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorvin {

namespace {

int lunghezzascientifica(const Breve& b)
{
    const int assoluto = b.esponente < 0 ? -b.esponente : b.esponente;
    return b.quante + (b.quante > 1 ? 1 : 0) + 2 + (assoluto >= 100 ? 3 : 2);
}

int lunghezzafissa(const Breve& b)
{
    if (b.esponente >= b.quante - 1) {
        return b.esponente + 1;
    }
    if (b.esponente >= 0) {
        return b.quante + 1;
    }
    return b.quante + 1 - b.esponente;
}

char* comescientifica(char* p, const Breve& b)
{
    p = scrivimantissa(p, b.cifre, b.quante);
    *p++ = b.esponente < 0 ? '-' : '+';
    const int assoluto = b.esponente < 0 ? -b.esponente : b.esponente;
    return scriviintero(p, static_cast<std::uint64_t>(assoluto), assoluto >= 100 ? 3 : 2);
}

// x, an integer from 2^53 in the fixed form, digit for digit as to_chars
// writes it. That form is no longer than the scientific one up to 22 digits
// only, and 10^22 is a double, so x lies below it and below 2^74. With
// powers of two alone every step is exact: x = alto · 2^21 + basso, alto
// below 2^53 and basso, x less its multiple of 2^21 by Sterbenz' lemma, an
// integer below 2^21; alto's eight low digits apart then bring x to
// testa · 10^8 + coda in 64 bits.
char* interoesatto(char* p, double x)
{
    constexpr std::uint64_t centomilioni = 100000000;
    const auto alto = static_cast<std::uint64_t>(x * 0x1p-21);
    const auto basso = static_cast<std::uint64_t>(x - static_cast<double>(alto) * 0x1p21);
    const std::uint64_t coda = ((alto % centomilioni) << 21) + basso;
    const std::uint64_t testa = ((alto / centomilioni) << 21) + coda / centomilioni;
    p = scriviintero(p, testa, quantecifre(testa));
    return scriviintero(p, coda % centomilioni, 8);
}

char* comefissa(char* p, double x, const Breve& b)
{
    if (b.esponente >= b.quante - 1) {
        if (x >= 0x1p53) {
            return interoesatto(p, x);
        }
        // Below 2^53 a shortest integer is x itself: every integer there is a double.
        p = scriviintero(p, b.cifre, b.quante);
        const auto zeri = static_cast<std::size_t>(b.esponente - (b.quante - 1));
        std::memset(p, '0', zeri);
        return p + zeri;
    }
    if (b.esponente >= 0) {
        // The integer part and the fraction apart: moving digits took longer.
        const int intere = b.esponente + 1;
        const std::uint64_t via = potenzedieci[static_cast<std::size_t>(b.quante - intere)];
        const std::uint64_t intera = b.cifre / via;
        p = scriviintero(p, intera, intere);
        *p++ = '.';
        return scriviintero(p, b.cifre - intera * via, b.quante - intere);
    }
    *p++ = '0';
    *p++ = '.';
    const auto zeri = static_cast<std::size_t>(-b.esponente - 1);
    std::memset(p, '0', zeri);
    return scriviintero(p + zeri, b.cifre, b.quante);
}

} // namespace

char* scrivibreve(char* inizio, double x, bool scientifica)
{
    char* p = inizio;
    if (std::signbit(x)) {
        *p++ = '-';
    }
    const double assoluto = std::fabs(x);
    if (assoluto == 0) {
        if (scientifica) {
            std::memcpy(p, "0e+00", 5);
            return p + 5;
        }
        *p++ = '0';
        return p;
    }
    const Breve b = piubreve(assoluto);
    if (!scientifica && lunghezzafissa(b) <= lunghezzascientifica(b)) {
        return comefissa(p, assoluto, b);
    }
    return comescientifica(p, b);
}

} // namespace quorvin
