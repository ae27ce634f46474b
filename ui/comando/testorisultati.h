#pragma once

#include "calcola.h"

#include <array>
#include <string>

namespace quorvin {

// The six results as one text to paste elsewhere: one a line, in the order
// of the boxes, each after its caption and followed by its unit, e.g.
// "L , L1: 112.54E-01 [uH]". No newline after the last line.
std::string testorisultati(const std::array<std::string, numerocaselle>& testi);

} // namespace quorvin
