/*
 * Checks the text by fixed positions, which hold once an optional minus is gone and the length is
 * known.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace quorvin::prova {

// Whether `testo` has the shape of a written result:
// -?[0-9]{3}[.,][0-9]{2}E[+-][0-9]{2,3}
inline bool formarisultato(std::string_view testo)
{
    const auto cifre = [&testo](std::size_t da, std::size_t a) {
        return std::all_of(testo.begin() + static_cast<std::ptrdiff_t>(da),
            testo.begin() + static_cast<std::ptrdiff_t>(a), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!testo.empty() && testo.front() == '-') {
        testo.remove_prefix(1);
    }
    // Unsigned, the form has 8 fixed places plus 2 or 3 exponent digits; this also keeps the
    // indices below in range.
    if (testo.size() != 10 && testo.size() != 11) {
        return false;
    }
    return cifre(0, 3) && (testo[3] == '.' || testo[3] == ',') && cifre(4, 6) && testo[6] == 'E'
        && (testo[7] == '+' || testo[7] == '-') && cifre(8, testo.size());
}

} // namespace quorvin::prova
