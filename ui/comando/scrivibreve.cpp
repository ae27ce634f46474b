/*
 * Writes a double as the shortest decimal text that reads back as the same value. piubreve finds
 * the digits by trying lengths and reading each candidate back with fast_float; scrivibreve then
 * handles sign and zero, compares the lengths of the two notations and calls comefissa or
 * comescientifica. The writers take a pointer, return the new end and add no terminator, so calls
 * chain.
 */
#include "scrivibreve.h"

#include "dividi.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fast_float/fast_float.h>

namespace quorvin {

namespace {

__extension__ typedef unsigned __int128 Intero128;

// Writes n's decimal digits; returns the end.
template <typename Intero> char* cifre(char* p, Intero n)
{
    // Room for the 39 digits of the largest 128-bit value. The do loop makes 0 come out as one
    // digit.
    char rovescio[40];
    int k = 0;
    do {
        rovescio[k++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    while (k > 0) {
        *p++ = rovescio[--k];
    }
    return p;
}

// Whether d · 10^q reads back as x.
bool torna(std::uint64_t d, int q, double x)
{
    if (d == 0) {
        return false;
    }
    char testo[40];
    char* p = cifre(testo, d);
    *p++ = 'e';
    if (q < 0) {
        *p++ = '-';
    }
    p = cifre(p, static_cast<unsigned>(q < 0 ? -q : q));
    double letto = 0;
    // A candidate beyond the largest double reads as infinity and so fails the comparison.
    fast_float::from_chars(testo, p, letto);
    return letto == x;
}

// The value is cifre · 10^(esponente - quante + 1): 123.45 is held as 12345, 5, 2.
struct Breve {
    std::uint64_t cifre; // no trailing zero
    int quante;
    int esponente; // of the first digit
};

// The shortest digits that read back as x (positive): the fewest, and of
// those the nearest, a tie to the even one.
Breve piubreve(double x)
{
    const Binario b = scomponi(x);
    // Seventeen digits always read back; their first's exponent bounds the rest.
    const Cifre diciassette = arrotonda(b, 17);
    const int primo = diciassette.esponente + 16;
    // Whether n digits can be enough grows with n: the least by bisection.
    const auto candidati = [&](int n, std::uint64_t& scelto) {
        // Exponent of the last of n digits: for 123.45, primo is 2, so n = 3 gives q = 0 and the
        // candidates 123 and 124.
        const int q = primo - n + 1;
        const Quoziente d = dividi(b, q);
        const bool giu = torna(d.intero, q, x);
        const bool su = torna(d.intero + 1, q, x);
        if (giu && su) {
            scelto = d.resto < 0 || (d.resto == 0 && d.intero % 2 == 0) ? d.intero : d.intero + 1;
        } else {
            // When neither reads back, the value stored here means nothing and the false result
            // tells the caller to ignore it.
            scelto = giu ? d.intero : d.intero + 1;
        }
        return giu || su;
    };
    // alto is always a length that suffices, basso - 1 one that does not, or 0.
    int basso = 1;
    int alto = 17;
    std::uint64_t scelto = 0;
    while (basso < alto) {
        const int mezzo = (basso + alto) / 2;
        if (candidati(mezzo, scelto)) {
            alto = mezzo;
        } else {
            basso = mezzo + 1;
        }
    }
    // The last probe may have been a length that failed, so the digits are computed again for the
    // one found.
    candidati(basso, scelto);
    int q = primo - basso + 1;
    // Rounding up can leave zeros: 1e23 lies just below its decimal, so one digit gives 9 + 1 =
    // 10, which becomes 1 with q raised to 23. scelto is never 0 here, so the loop ends.
    while (scelto % 10 == 0) {
        scelto /= 10;
        ++q;
    }
    int quante = 0;
    for (std::uint64_t r = scelto; r != 0; r /= 10) {
        ++quante;
    }
    return {scelto, quante, q + quante - 1};
}

char* comescientifica(char* p, const Breve& b)
{
    char testo[24];
    const char* fine = cifre(testo, b.cifre);
    *p++ = testo[0];
    if (b.quante > 1) {
        *p++ = '.';
        std::memcpy(p, testo + 1, static_cast<std::size_t>(fine - testo - 1));
        p += fine - testo - 1;
    }
    *p++ = 'e';
    *p++ = b.esponente < 0 ? '-' : '+';
    const auto assoluto = static_cast<unsigned>(b.esponente < 0 ? -b.esponente : b.esponente);
    if (assoluto < 10) {
        *p++ = '0';
    }
    return cifre(p, assoluto);
}

int lunghezzascientifica(const Breve& b)
{
    const int assoluto = b.esponente < 0 ? -b.esponente : b.esponente;
    // Digits, point if needed, "e" and sign, exponent: 1.2345e+02 takes 5 + 1 + 2 + 2 = 10.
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
    // Leading "0." and zeros: 0.0012345 has esponente -3 and takes 5 + 1 + 3 = 9.
    return b.quante + 1 - b.esponente;
}

char* comefissa(char* p, double x, const Breve& b)
{
    if (b.esponente >= b.quante - 1) {
        // An integer: from 2^53 on, a double is one, and its own digits are
        // the nearest of this length.
        if (x >= 0x1p53) {
            const Binario v = scomponi(x);
            const int spostamento = v.e;
            // Fixed form is chosen only up to 22 digits, which fit in 128 bits. 2^60 gives
            // 1152921504606846976, where padding its shortest digits would end in 7000.
            return cifre(p, spostamento >= 0 ? Intero128{v.m} << spostamento : Intero128{v.m} >> -spostamento);
        }
        p = cifre(p, b.cifre);
        for (int i = b.quante - 1; i < b.esponente; ++i) {
            *p++ = '0';
        }
        return p;
    }
    char testo[24];
    const char* fine = cifre(testo, b.cifre);
    if (b.esponente >= 0) {
        const auto intere = static_cast<std::size_t>(b.esponente + 1);
        std::memcpy(p, testo, intere);
        p += intere;
        *p++ = '.';
        std::memcpy(p, testo + intere, static_cast<std::size_t>(fine - testo) - intere);
        return p + (fine - testo) - static_cast<std::ptrdiff_t>(intere);
    }
    *p++ = '0';
    *p++ = '.';
    for (int i = -1; i > b.esponente; --i) {
        *p++ = '0';
    }
    std::memcpy(p, testo, static_cast<std::size_t>(fine - testo));
    return p + (fine - testo);
}

} // namespace

// Takes x to be finite. The text is at most 24 characters long, as in -1.7976931348623157e+308.
char* scrivibreve(char* inizio, double x, bool scientifica)
{
    char* p = inizio;
    // signbit, unlike x < 0, also keeps the sign of negative zero.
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
    // A tie goes to fixed form: 10000 stays as it is, while 100000 becomes 1e+05.
    if (!scientifica && lunghezzafissa(b) <= lunghezzascientifica(b)) {
        return comefissa(p, assoluto, b);
    }
    return comescientifica(p, b);
}

} // namespace quorvin
