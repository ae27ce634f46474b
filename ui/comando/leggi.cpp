#include "leggi.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstddef>

namespace quorvin {

namespace {

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> leggi(std::string_view testo)
{
    const std::size_t n = testo.size();
    std::size_t i = 0;
    if (i < n && testo[i] == '-') {
        ++i;
    }

    bool significativa = false; // a digit other than 0: the number is not zero
    bool punto = false;
    std::size_t cifre = 0;
    for (; i < n; ++i) {
        const char c = testo[i];
        if (cifra(c)) {
            ++cifre;
            significativa = significativa || c != '0';
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (cifre == 0) {
        return 0.0;
    }

    if (i < n && (testo[i] == 'e' || testo[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && testo[j] == '-') {
            ++j;
        }
        if (j < n && cifra(testo[j])) {
            while (j < n && cifra(testo[j])) {
                ++j;
            }
            i = j;
        }
    }

    // fast_float rounds correctly, reads no locale, and builds the same for
    // every target, WebAssembly included. Beyond the doubles it gives ±inf or
    // ±0 without a word.
    double valore = 0;
    fast_float::from_chars(testo.data(), testo.data() + i, valore);
    if (std::isinf(valore) || (valore == 0 && significativa)) {
        return std::nullopt;
    }
    return valore;
}

} // namespace quorvin
