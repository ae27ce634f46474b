#pragma once

#include "leggiopzioni.h"

#include <cstdio>
#include <string_view>

namespace quorvin {

// Answers a command line that asks for something other than the window
// (the usage, the version or the analysis on uscita, or the error and the
// usage on errori) and returns the exit status: 0, 1 for an analysis
// refused (its message alone on errori) or for an answer that could not be
// written on uscita (with one line on errori), or 2 for a command line in
// error.
// The usage ends with `manuale`, the command that shows the manual page.
// For the window itself it prints nothing and returns 0.
int rispondiopzioni(
    const Opzioni& opzioni, std::string_view versione, std::string_view manuale, std::FILE* uscita, std::FILE* errori);

} // namespace quorvin
