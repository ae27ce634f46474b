#pragma once

#include <string>
#include <string_view>

namespace quorvin {

// Appends a UTF-8 text as a JSON string, quotes included, escaped where JSON
// asks it.
void aggiungistringajson(std::string& json, std::string_view testo);

} // namespace quorvin
