#include "scrivirisultato.h"

#include "cifredecimali.h"
#include "interogrande.h"
#include "piubreve.h"

#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>

namespace quorvin {

namespace {

// Five significant digits and the exponent of the last.
struct Cinque {
    std::uint64_t cifre;
    int esponente;
};

// n, of `quante` digits from six up, rounded half up to five.
Cinque arrotonda(std::uint64_t n, int quante, int esponente)
{
    const std::uint64_t via = potenzedieci[static_cast<std::size_t>(quante - 5)];
    const std::uint64_t cinque = n / via + (n % via >= via / 2 ? 1 : 0);
    return {cinque, esponente + quante - 5};
}

// Below 2^-1056, x = m · 2^-1074 with m under 2^18, the shortest digits may
// lie too far from x to tell its five: there x · 10^329 = m · 5^329 / 2^745,
// from 4.9e5 to 1.3e11, is taken exactly. Its integer part rounds half up as
// x does: the fraction dropped cannot lift a rest below the half to it.
constexpr InteroGrande cinquealla329 = [] {
    InteroGrande n(1);
    n.perpotenzadicinque(329);
    return n;
}();

Cinque piccolissimo(double x)
{
    InteroGrande n = cinquealla329;
    n.per(binario(x).significando);
    const std::uint64_t intero = n.divisopotenzadidue(745);
    return arrotonda(intero, quantecifre(intero), -329);
}

// Above, the shortest decimal s of x tells. The rounding to five digits
// turns only at six-digit decimals ending in 5; one of them between x and s
// would read back as x, and nothing of five digits or fewer near it would
// (the reals that read back as x span at most 2^-18 of x, any of those lies
// 5·10^-6 of it away), so it would be a shortest decimal nearer to x than s:
// s itself. So x and s round alike unless s is such a decimal, and then x
// is compared with it exactly.
Cinque cinquecifre(double x)
{
    if (x < 0x1p-1056) {
        return piccolissimo(x);
    }
    const Breve b = piubreve(x);
    const int ultima = b.esponente - (b.quante - 1);
    if (b.quante < 6) {
        return {b.cifre * potenzedieci[static_cast<std::size_t>(5 - b.quante)], ultima - (5 - b.quante)};
    }
    if (b.quante > 6 || b.cifre % 10 != 5) {
        return arrotonda(b.cifre, b.quante, ultima);
    }
    // x against b.cifre · 10^ultima = b.cifre · 2^ultima · 5^ultima.
    const Binario v = binario(x);
    InteroGrande valore(v.significando);
    InteroGrande decimale(b.cifre);
    if (v.esponente >= ultima) {
        valore.perpotenzadidue(v.esponente - ultima);
    } else {
        decimale.perpotenzadidue(ultima - v.esponente);
    }
    if (ultima >= 0) {
        decimale.perpotenzadicinque(ultima);
    } else {
        valore.perpotenzadicinque(-ultima);
    }
    return {b.cifre / 10 + (valore >= decimale ? 1 : 0), ultima + 1};
}

} // namespace

std::string scrivirisultato(double valore, std::string_view separatore)
{
    // One text returned from every path, made in the caller's place.
    std::string testo;
    if (!std::isfinite(valore)) {
        return testo;
    }
    // Five significant digits, rounded from the exact binary value, a tie
    // away from zero; 99999.5 up to 100000 carries into the exponent. Zero,
    // negative zero too, is 000.00E+00.
    Cinque c = valore == 0 ? Cinque{0, -2} : cinquecifre(std::fabs(valore));
    if (c.cifre == 100000) {
        c = {10000, c.esponente + 1};
    }
    // Three digits before the separator: the last digit's exponent plus two.
    const int esponente = c.esponente + 2;
    const int assoluto = esponente < 0 ? -esponente : esponente;
    const int cifreesponente = assoluto >= 100 ? 3 : 2;
    const bool negativo = valore < 0;
    // Made in place, at its length: appending piece by piece took longer
    // than finding the digits.
    testo.assign(
        static_cast<std::size_t>(negativo) + 3 + separatore.size() + 4 + static_cast<std::size_t>(cifreesponente), '0');
    char* p = testo.data();
    if (negativo) {
        *p++ = '-';
    }
    p = scriviintero(p, c.cifre / 100, 3);
    p = scriviseparatore(p, separatore);
    p = scriviintero(p, c.cifre % 100, 2);
    *p++ = 'E';
    *p++ = esponente < 0 ? '-' : '+';
    scriviintero(p, static_cast<std::uint64_t>(assoluto), cifreesponente);
    return testo;
}

} // namespace quorvin
