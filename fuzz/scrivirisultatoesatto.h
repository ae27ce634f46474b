#pragma once

#include <string>

namespace quorvin::fuzz {

// The exact decimal value of a finite, non-zero double, by big-integer
// arithmetic: all its significant digits (no leading or trailing zeros) and
// the decimal exponent of the first one. Slow on purpose: it shares nothing
// with the formatter it checks.
struct Decimale {
    std::string cifre;
    int esponente;
};

Decimale espansioneesatta(double valore);

// The result picture written from the exact expansion: five digits rounded
// half up, three before `separatore`, then E, sign and at least two digits.
std::string immagineriferimento(double valore, const std::string& separatore);

} // namespace quorvin::fuzz
