#pragma once

#include <string>
#include <string_view>

namespace quorvin {

// A finite number with at most `cifre` significant digits (one at least), for reading: as
// 0.000123, 45.6 or 1234.5 from 1e-5 up to 10^cifre, else as 1.23e+07; no
// trailing zeros, -0 as 0, `separatore` in place of the point. The digits
// are those of the shortest text that reads back as the number, rounded
// half up: the same on every build, and without the tables that formatting
// to a given precision drags into the module.
std::string scrivicifre(double x, int cifre, std::string_view separatore = ".");

} // namespace quorvin
