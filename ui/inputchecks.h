#pragma once

#include <array>
#include <string_view>

namespace quorvin {

// What the user is told about one field, one text for each check.
struct MessaggiCampo {
    std::string_view vuoto;
    std::string_view zero;
    std::string_view caratteri;
};

// In the order the fields are checked: f, RL, Rs.
extern const std::array<MessaggiCampo, 3> messaggicampi;

// The message of the first failed check, field by field and, within a field,
// empty, the text "0", then characters other than digits, '.', 'e', 'E' and
// '-'. Empty when all three fields pass.
std::string_view primoerrore(std::string_view f, std::string_view RL, std::string_view Rs);

} // namespace quorvin
