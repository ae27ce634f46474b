#pragma once

#include <string>
#include <string_view>

namespace quorvin {

// The shortest text that reads back as x (scrivibreve), with `separatore` in
// place of the point: for the inputs and the standard values, which are
// shown as they are.
std::string scriviesatto(double x, std::string_view separatore);

} // namespace quorvin
