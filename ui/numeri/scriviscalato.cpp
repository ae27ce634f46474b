/*
 * Adds potenza to the decimal exponent alone, so no digit of x is rounded; the sign is written
 * apart, from x itself.
 */
#include "scriviscalato.h"

#include "cifredecimali.h"
#include "piubreve.h"

#include <charconv>
#include <cstddef>

namespace quorvin {

std::string scriviscalato(double x, int potenza)
{
    const Breve b = piubreve(x);
    char testo[48];
    char* p = testo;
    if (x < 0) {
        *p++ = '-';
    }
    p = scrivimantissa(p, b.cifre, b.quante);
    p = std::to_chars(p, testo + sizeof testo, b.esponente + potenza).ptr;
    return {testo, static_cast<std::size_t>(p - testo)};
}

} // namespace quorvin
