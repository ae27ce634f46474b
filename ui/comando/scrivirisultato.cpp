#include "scrivirisultato.h"

#include "dividi.h"

#include <cmath>
#include <cstdint>

namespace quorvin {

namespace {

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

    // Five significant digits, rounded from the exact binary value, a tie
    // away from zero.
    const Cifre c = arrotonda(scomponi(valore), 5);
    const auto cinque = static_cast<std::uint32_t>(c.cifre);
    if (valore < 0) {
        testo += '-';
    }
    aggiungicifre(testo, cinque / 100, 3);
    testo += separatore;
    aggiungicifre(testo, cinque % 100, 2);
    testo += 'E';
    // Three digits before the separator: the last digit's exponent plus two.
    const int esponente = c.esponente + 2;
    testo += esponente < 0 ? '-' : '+';
    const auto assoluto = static_cast<std::uint32_t>(esponente < 0 ? -esponente : esponente);
    aggiungicifre(testo, assoluto, assoluto >= 100 ? 3 : 2);
    return testo;
}

} // namespace quorvin
