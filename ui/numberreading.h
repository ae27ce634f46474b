#pragma once

#include <string_view>

namespace quorvin {

enum class Intervallo {
    rappresentabile,
    troppogrande, // beyond the largest double, read as ±infinity
    troppopiccolo, // not zero as written, but below the smallest subnormal: read as ±0
};

struct Lettura {
    double valore;
    Intervallo intervallo;
};

// Reads the longest leading decimal number of `testo`: an optional '-', digits
// with at most one '.', then optionally 'e' or 'E', an optional '-' and digits.
// The rest is ignored; a text that does not start with a number reads 0.
// The point is the separator whatever the C locale says.
Lettura leggi(std::string_view testo);

} // namespace quorvin
