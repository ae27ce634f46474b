#include "dividi.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace quorvin {

namespace {

// Integers alone, and a table of powers of ten made at compile time:
// to_chars would bring Ryu's tables for every precision, four fifths of the
// WebAssembly module.
__extension__ typedef unsigned __int128 Intero128;

// 10^n ≈ (alta·2^64 + bassa) · 2^esponentepotenza(n), the top 128 bits, too
// small by less than one unit of the last of them.
struct Potenza {
    std::uint64_t alta;
    std::uint64_t bassa;
};

// floor(n·log2 10) − 127, by a fixed-point log2 10; the table's making
// checks it for every n.
constexpr int esponentepotenza(int n)
{
    return ((n * 1741647) >> 19) - 127;
}

// From DBL_MAX's first digit to the smallest subnormal's seventeenth, and a
// few more on either side.
constexpr int potenzaminima = -310;
constexpr int potenzamassima = 345;

// A 256-bit mantissa, most significant word first, with its top bit set.
struct Mantissa {
    std::array<std::uint64_t, 4> parola;
    int esponente;
};

// Keeps the top 256 bits of the five words (most significant first) and drops
// the rest: with one step a power, the error stays far below the 128 bits kept.
constexpr Mantissa normalizza(const std::array<std::uint64_t, 5>& cinque, int esponente)
{
    int vuote = 0;
    while (cinque[static_cast<std::size_t>(vuote / 64)] == 0) {
        vuote += 64;
    }
    vuote += std::countl_zero(cinque[static_cast<std::size_t>(vuote / 64)]);
    // Shift left by vuote bits, then keep words 0..3.
    std::array<std::uint64_t, 5> spostate{};
    const int parole = vuote / 64;
    const int bit = vuote % 64;
    for (int i = 0; i + parole < 5; ++i) {
        const auto da = static_cast<std::size_t>(i + parole);
        std::uint64_t w = cinque[da] << bit;
        if (bit != 0 && da + 1 < 5) {
            w |= cinque[da + 1] >> (64 - bit);
        }
        spostate[static_cast<std::size_t>(i)] = w;
    }
    return {{spostate[0], spostate[1], spostate[2], spostate[3]}, esponente + 64 - vuote};
}

constexpr Mantissa pervieci(const Mantissa& m)
{
    std::array<std::uint64_t, 5> p{};
    std::uint64_t riporto = 0;
    for (int i = 3; i >= 0; --i) {
        const Intero128 t = Intero128{m.parola[static_cast<std::size_t>(i)]} * 10 + riporto;
        p[static_cast<std::size_t>(i + 1)] = static_cast<std::uint64_t>(t);
        riporto = static_cast<std::uint64_t>(t >> 64);
    }
    p[0] = riporto;
    return normalizza(p, m.esponente);
}

constexpr Mantissa perundecimo(const Mantissa& m)
{
    std::array<std::uint64_t, 5> q{};
    std::uint64_t resto = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const Intero128 t = (Intero128{resto} << 64) | (i < 4 ? m.parola[i] : 0);
        q[i] = static_cast<std::uint64_t>(t / 10);
        resto = static_cast<std::uint64_t>(t % 10);
    }
    return normalizza(q, m.esponente - 64);
}

struct Tabella {
    std::array<Potenza, potenzamassima - potenzaminima + 1> potenza;
    bool esponentigiusti;
};

constexpr Tabella creatabella()
{
    Tabella t{{}, true};
    const auto metti = [&t](int n, const Mantissa& m) {
        t.potenza[static_cast<std::size_t>(n - potenzaminima)] = {m.parola[0], m.parola[1]};
        t.esponentigiusti = t.esponentigiusti && m.esponente + 128 == esponentepotenza(n);
    };
    const Mantissa uno{{std::uint64_t{1} << 63, 0, 0, 0}, -255};
    Mantissa m = uno;
    for (int n = 0; n <= potenzamassima; ++n, m = pervieci(m)) {
        metti(n, m);
    }
    m = uno;
    for (int n = 0; n >= potenzaminima; --n, m = perundecimo(m)) {
        metti(n, m);
    }
    return t;
}

constexpr Tabella tabella = creatabella();
static_assert(tabella.esponentigiusti);

// Just enough of a big integer to compare a double with a decimal exactly.
class Grande {
public:
    explicit Grande(std::uint64_t n)
        : parola{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32)}
    {
    }

    void per(std::uint32_t fattore)
    {
        std::uint64_t riporto = 0;
        for (std::uint32_t& p : parola) {
            const std::uint64_t t = std::uint64_t{p} * fattore + riporto;
            p = static_cast<std::uint32_t>(t);
            riporto = t >> 32;
        }
    }

    void perpotenzadicinque(int n)
    {
        for (; n >= 13; n -= 13) {
            per(1220703125); // 5^13
        }
        for (; n > 0; --n) {
            per(5);
        }
    }

    void perpotenzadidue(int n)
    {
        for (; n >= 31; n -= 31) {
            per(std::uint32_t{1} << 31);
        }
        per(std::uint32_t{1} << n);
    }

    friend bool operator<(const Grande& a, const Grande& b)
    {
        for (std::size_t i = a.parola.size(); i-- > 0;) {
            if (a.parola[i] != b.parola[i]) {
                return a.parola[i] < b.parola[i];
            }
        }
        return false;
    }

private:
    // 2^2100 holds 2^1074 · 5^330, the largest either side comes to.
    std::array<std::uint32_t, 66> parola{};
};

// How m · 2^e compares, exactly, with (2·d + 1) / 2 · 10^q: m · 2^(e + 1)
// with (2·d + 1) · 2^q · 5^q, each side's negative powers moved to the other.
// How m · 2^e compares, exactly, with k · 10^q = k · 2^q · 5^q, each side's
// negative powers moved to the other.
int confronta(std::uint64_t m, int e, std::uint64_t k, int q)
{
    Grande valore(m);
    Grande decimale(k);
    (e >= 0 ? valore : decimale).perpotenzadidue(e >= 0 ? e : -e);
    (q >= 0 ? decimale : valore).perpotenzadidue(q >= 0 ? q : -q);
    (q >= 0 ? decimale : valore).perpotenzadicinque(q >= 0 ? q : -q);
    return valore < decimale ? -1 : decimale < valore ? 1 : 0;
}

// x / 10^q from the table: the product's top word, where the binary point
// lies past 128 bits of fraction, and the word below it. The table is short
// of the true power by 2^-127 of it at most, so the product is short by less
// than 2^65 units: the rest is right unless within 2^96 units of a boundary.
struct Prodotto {
    std::uint64_t intero;
    std::uint64_t frazione; // the rest's top bits, below 1 << spostamento
    std::uint64_t sotto; // the next 64 bits of the rest
    int spostamento;
};

Prodotto moltiplica(const Binario& x, int q)
{
    const Potenza& p = tabella.potenza[static_cast<std::size_t>(-q - potenzaminima)];
    const Intero128 bassa = Intero128{x.m} * p.bassa;
    const Intero128 alta = Intero128{x.m} * p.alta + static_cast<std::uint64_t>(bassa >> 64);
    const int spostamento = -(x.e + esponentepotenza(-q)) - 128;
    const auto cima = static_cast<std::uint64_t>(alta >> 64);
    return {cima >> spostamento, cima & ((std::uint64_t{1} << spostamento) - 1), static_cast<std::uint64_t>(alta),
        spostamento};
}

constexpr std::uint64_t potenzaintera(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

} // namespace

Binario scomponi(double x)
{
    const auto bit = std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
    const auto campo = static_cast<int>(bit >> 52);
    std::uint64_t m = bit & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (campo != 0) {
        m |= std::uint64_t{1} << 52;
        e = campo - 1075;
    }
    const int vuote = std::countl_zero(m);
    return {m << vuote, e - vuote};
}

Quoziente dividi(const Binario& x, int q)
{
    const Prodotto p = moltiplica(x, q);
    const std::uint64_t meta = std::uint64_t{1} << (p.spostamento - 1);
    Quoziente risultato{p.intero, p.frazione >= meta ? 1 : -1};
    // Exact ties fall near the half too; big integers decide.
    const bool vicino
        = (p.frazione == meta && p.sotto >> 32 == 0) || (p.frazione == meta - 1 && p.sotto >> 32 == 0xffffffff);
    if (vicino) {
        risultato.resto = confronta(x.m, x.e + 1, risultato.intero * 2 + 1, q);
    }
    return risultato;
}

ParteIntera parteintera(const Binario& x, int q)
{
    const Prodotto p = moltiplica(x, q);
    const std::uint64_t tutta = (std::uint64_t{1} << p.spostamento) - 1;
    const bool sopra = p.frazione == 0 && p.sotto >> 32 == 0;
    const bool sotto = p.frazione == tutta && p.sotto >> 32 == 0xffffffff;
    if (!sopra && !sotto) {
        return {p.intero, false};
    }
    // Near an integer: which side of it, or on it, big integers decide.
    const std::uint64_t k = sopra ? p.intero : p.intero + 1;
    const int c = confronta(x.m, x.e, k, q);
    return c >= 0 ? ParteIntera{k, c == 0} : ParteIntera{k - 1, false};
}

Cifre arrotonda(const Binario& x, int n)
{
    const std::uint64_t piccolo = potenzaintera(n - 1);
    const std::uint64_t grande = piccolo * 10;
    // x lies in [2^b, 2^(b+1)): its first digit's exponent is floor(b·log10 2)
    // or one more; the loops settle which.
    const int b = x.e + 63;
    int q = ((b * 78913) >> 18) - (n - 1);
    Quoziente d = dividi(x, q);
    while (d.intero >= grande) {
        d = dividi(x, ++q);
    }
    while (d.intero < piccolo - 1 || (d.intero == piccolo - 1 && d.resto < 0)) {
        d = dividi(x, --q);
    }
    Cifre c{d.intero + (d.resto >= 0 ? 1 : 0), q};
    if (c.cifre == grande) {
        c = {piccolo, q + 1};
    }
    return c;
}

} // namespace quorvin
