#include "scrivibreve.h"

#include "dividi.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorvin {

namespace {

__extension__ typedef unsigned __int128 Intero128;

// Writes n's decimal digits; returns the end.
template <typename Intero> char* cifre(char* p, Intero n)
{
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

// The reals that read back as x (positive): between basso and alto, the
// two ends included when x's significand is even, as round-to-nearest-even
// reading has it.
struct Intervallo {
    Binario basso;
    Binario alto;
    bool compreso;
};

Binario normale(std::uint64_t m, int e)
{
    const int vuote = std::countl_zero(m);
    return {m << vuote, e - vuote};
}

Intervallo intervallo(double x)
{
    const auto bit = std::bit_cast<std::uint64_t>(x);
    const auto campo = static_cast<int>(bit >> 52);
    std::uint64_t m = bit & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (campo != 0) {
        m |= std::uint64_t{1} << 52;
        e = campo - 1075;
    }
    // At the bottom of a binade the double below is half as far.
    const Binario basso
        = m == std::uint64_t{1} << 52 && campo > 1 ? normale(4 * m - 1, e - 2) : normale(2 * m - 1, e - 1);
    return {basso, normale(2 * m + 1, e - 1), m % 2 == 0};
}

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
    const Intervallo i = intervallo(x);
    // Seventeen digits always read back; their first's exponent bounds the
    // rest. The interval's ends and x at that scale, exactly, then digits
    // dropped while some decimal of the fewer is still within.
    const int primo = arrotonda(b, 17).esponente + 16;
    const int q = primo - 16;
    const ParteIntera sotto = parteintera(i.basso, q);
    const ParteIntera sopra = parteintera(i.alto, q);
    const ParteIntera valore = parteintera(b, q);
    // The ends' integer parts at the current scale, and whether each end is
    // exactly that integer.
    std::uint64_t giu = sotto.intero;
    std::uint64_t su = sopra.intero;
    bool giuesatto = sotto.esatta;
    bool suesatto = sopra.esatta;
    const auto minimo = [&](std::uint64_t g, bool esatto) { return g + (esatto && i.compreso ? 0 : 1); };
    const auto massimo = [&](std::uint64_t s, bool esatto) { return esatto && !i.compreso ? s - 1 : s; };
    // x at the current scale, the last digit dropped from it, and whether
    // every digit dropped before that one, and x's rest, was zero.
    std::uint64_t intero = valore.intero;
    std::uint64_t ultima = 0;
    bool zeri = valore.esatta;
    int tolte = 0;
    while (tolte < 16 && minimo(giu / 10, giuesatto && giu % 10 == 0) <= massimo(su / 10, suesatto && su % 10 == 0)) {
        giuesatto = giuesatto && giu % 10 == 0;
        suesatto = suesatto && su % 10 == 0;
        giu /= 10;
        su /= 10;
        zeri = zeri && ultima == 0;
        ultima = intero % 10;
        intero /= 10;
        ++tolte;
    }
    // The nearest to x of this many digits, a tie to the even one.
    bool avanti = false;
    if (tolte == 0) {
        // dividi's integer part can be one short where x / 10^q is an integer
        // or just above one; there the rest is no half.
        const Quoziente d = dividi(b, q);
        const int resto = valore.esatta || d.intero != intero ? -1 : d.resto;
        avanti = resto > 0 || (resto == 0 && intero % 2 != 0);
    } else {
        avanti = ultima > 5 || (ultima == 5 && (!zeri || intero % 2 != 0));
    }
    std::uint64_t scelto = std::clamp(intero + (avanti ? 1 : 0), minimo(giu, giuesatto), massimo(su, suesatto));
    int esponente = q + tolte;
    while (scelto % 10 == 0) {
        scelto /= 10;
        ++esponente;
    }
    int quante = 0;
    for (std::uint64_t r = scelto; r != 0; r /= 10) {
        ++quante;
    }
    return {scelto, quante, esponente + quante - 1};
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

char* comefissa(char* p, double x, const Breve& b)
{
    if (b.esponente >= b.quante - 1) {
        // An integer: from 2^53 on, a double is one, and its own digits are
        // the nearest of this length.
        if (x >= 0x1p53) {
            const Binario v = scomponi(x);
            const int spostamento = v.e;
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
