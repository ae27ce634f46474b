#pragma once

#include <string>
#include <string_view>

namespace quorvin {

// Writes a finite number in the format "000.00E+00": five significant digits
// rounded from the exact binary value (a tie away from zero), three of them
// before `separatore`, then E, the exponent's sign and at least two digits.
// Zero, negative zero included, is "000.00E+00". A non-finite value has no
// format and gives an empty text.
std::string scrivirisultato(double valore, std::string_view separatore);

} // namespace quorvin
