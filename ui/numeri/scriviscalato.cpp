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
    // The digits one place to the right, then the first moved before the point.
    scriviintero(p + 1, b.cifre, b.quante);
    p[0] = p[1];
    if (b.quante > 1) {
        p[1] = '.';
        p += b.quante + 1;
    } else {
        p += 1;
    }
    *p++ = 'e';
    p = std::to_chars(p, testo + sizeof testo, b.esponente + potenza).ptr;
    return {testo, static_cast<std::size_t>(p - testo)};
}

} // namespace quorvin
