/*
 * Appends one CSV field to a record, without adding the comma between fields. A missing or
 * non-finite number appends nothing, which leaves its field empty.
 */
#include "campocsv.h"

#include "scrivibreve.h"

#include <cmath>

namespace quorvin {

void aggiunginumerocsv(std::string& riga, double x)
{
    if (std::isfinite(x)) {
        char cifre[32];
        riga.append(cifre, scrivibreve(cifre, x));
    }
}

void aggiunginumerocsv(std::string& riga, const std::optional<double>& x)
{
    if (x) {
        aggiunginumerocsv(riga, *x);
    }
}

void aggiungitestocsv(std::string& riga, std::string_view testo)
{
    if (testo.find_first_of(",\"\r\n") == std::string_view::npos) {
        riga += testo;
        return;
    }
    riga += '"';
    for (const char c : testo) {
        riga += c;
        // A quote inside is doubled: a"b is written as "a""b".
        if (c == '"') {
            riga += '"';
        }
    }
    riga += '"';
}

} // namespace quorvin
