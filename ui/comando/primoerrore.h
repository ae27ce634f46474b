#pragma once

#include <string_view>

namespace quorvin {

// The message of the first failed check, field by field (f, RL, Rs) and,
// within a field: empty, the text "0", then characters other than digits,
// '.', 'e', 'E' and '-'. Empty when all three fields pass.
std::string_view primoerrore(std::string_view f, std::string_view RL, std::string_view Rs);

} // namespace quorvin
