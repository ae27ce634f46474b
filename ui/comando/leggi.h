#pragma once

#include <optional>
#include <string_view>

namespace quorvin {

// Reads the longest leading decimal number of `testo`: an optional '-', digits
// with at most one '.', then optionally 'e' or 'E', an optional '-' and digits.
// The rest is ignored; a text that does not start with a number reads 0. The
// point is the separator whatever the C locale says. No value when the number
// written lies beyond the doubles: too large for them, or not zero yet too
// small even for a subnormal.
std::optional<double> leggi(std::string_view testo);

} // namespace quorvin
