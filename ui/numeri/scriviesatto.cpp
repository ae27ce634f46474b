/*
 * Copies scrivibreve's text one character at a time, up to the end pointer it returns, putting the
 * separator where the point stood.
 */
#include "scriviesatto.h"

#include "scrivibreve.h"

namespace quorvin {

std::string scriviesatto(double x, std::string_view separatore)
{
    char testo[40];
    const char* fine = scrivibreve(testo, x);
    std::string scritto;
    for (const char* p = testo; p != fine; ++p) {
        if (*p == '.') {
            scritto += separatore;
        } else {
            scritto += *p;
        }
    }
    return scritto;
}

} // namespace quorvin
