/*
 * Splits a double into an integer times a power of two, turns that into a long decimal integer
 * with a power of ten, and cuts its digits to five. Nothing is rounded before that last step,
 * because every earlier one is exact. espansioneesatta builds the integer with moltiplica and
 * reads it back with decimale; scrivirisultatoesatto answers zero by itself and lays out the text.
 */
#include "scrivirisultatoesatto.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace quorvin::prova {

namespace {

// Little-endian blocks of nine digits, base 10^9.
using Grande = std::vector<std::uint32_t>;
constexpr std::uint32_t base = 1'000'000'000;

// Multiplies in place, carrying from the lowest block up; what is left at the end becomes new
// blocks on top.
void moltiplica(Grande& n, std::uint32_t fattore)
{
    std::uint64_t riporto = 0;
    for (auto& blocco : n) {
        const std::uint64_t p = std::uint64_t{blocco} * fattore + riporto;
        blocco = static_cast<std::uint32_t>(p % base);
        riporto = p / base;
    }
    while (riporto != 0) {
        n.push_back(static_cast<std::uint32_t>(riporto % base));
        riporto /= base;
    }
}

// Needs at least one block. Only the top one goes unpadded: {5, 12} gives 12000000005.
std::string decimale(const Grande& n)
{
    std::string testo = std::to_string(n.back());
    for (auto i = n.size() - 1; i-- > 0;) {
        const std::string blocco = std::to_string(n[i]);
        testo += std::string(9 - blocco.size(), '0') + blocco;
    }
    return testo;
}

// The exact decimal value of a finite, non-zero double: all its significant
// digits (no leading or trailing zeros) and the decimal exponent of the first.
struct Decimale {
    std::string cifre;
    int esponente;
};

// Zero must not get here: halving a mantissa of 0 would never end.
Decimale espansioneesatta(double valore)
{
    int esponente2 = 0;
    const double frazione = std::frexp(std::fabs(valore), &esponente2);
    // valore = mantissa × 2^esponente2 with an integer mantissa below 2^53.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(frazione, 53));
    esponente2 -= 53;
    while (mantissa % 2 == 0) {
        mantissa /= 2;
        ++esponente2;
    }

    Grande n{static_cast<std::uint32_t>(mantissa % base), static_cast<std::uint32_t>(mantissa / base % base),
        static_cast<std::uint32_t>(mantissa / base / base)};
    // decimale prints the top block as it is, so a zero left there would become a false first
    // digit.
    while (n.size() > 1 && n.back() == 0) {
        n.pop_back();
    }
    int esponente10 = 0;
    if (esponente2 >= 0) {
        for (int i = 0; i < esponente2; ++i) {
            moltiplica(n, 2);
        }
    } else {
        // m / 2^k = m × 5^k / 10^k
        for (int i = 0; i < -esponente2; ++i) {
            moltiplica(n, 5);
        }
        esponente10 = esponente2;
    }
    Decimale d{decimale(n), 0};
    // Counted before the trailing zeros go: 100 has three digits, hence exponent 2, and only then
    // shrinks to 1.
    d.esponente = esponente10 + static_cast<int>(d.cifre.size()) - 1;
    while (d.cifre.back() == '0') {
        d.cifre.pop_back();
    }
    return d;
}

} // namespace

std::string scrivirisultatoesatto(double valore, const std::string& separatore)
{
    if (valore == 0) {
        return "000" + separatore + "00E+00";
    }
    Decimale d = espansioneesatta(valore);
    std::string cinque = (d.cifre + "00000").substr(0, 5);
    if (d.cifre.size() > 5 && d.cifre[5] >= '5') {
        int i = 4;
        for (; i >= 0 && cinque[static_cast<std::size_t>(i)] == '9'; --i) {
            cinque[static_cast<std::size_t>(i)] = '0';
        }
        // All nines: 999996 has exponent 5 and rounds to 10000 with exponent 6, written
        // 100.00E+04.
        if (i < 0) {
            cinque = "10000";
            ++d.esponente;
        } else {
            ++cinque[static_cast<std::size_t>(i)];
        }
    }
    const int esponente = d.esponente - 2;
    std::string cifreesponente = std::to_string(std::abs(esponente));
    if (cifreesponente.size() < 2) {
        cifreesponente.insert(0, "0");
    }
    return std::string(valore < 0 ? "-" : "") + cinque.substr(0, 3) + separatore + cinque.substr(3)
        + (esponente < 0 ? "E-" : "E+") + cifreesponente;
}

} // namespace quorvin::prova
