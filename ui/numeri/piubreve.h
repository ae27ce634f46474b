#pragma once

#include <cstdint>

namespace quorvin {

// The shortest decimal that reads back as x, finite and positive, as
// std::to_chars chooses it: the fewest significant digits, of those the
// nearest to x, a tie to an even last digit.
struct Breve {
    std::uint64_t cifre; // no trailing zero
    int quante; // how many, 1 to 17
    int esponente; // of the first digit
};

Breve piubreve(double x);

} // namespace quorvin
