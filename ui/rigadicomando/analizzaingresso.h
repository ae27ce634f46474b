#pragma once

#include "catalogo.h"

#include <cstdio>

namespace quorvin {

// Many designs in one run: each line of `ingresso` holds f, RL and Rs
// separated by blanks (a blank line, or one that starts with '#', is
// skipped), analysed with the same options; `uscita` gets one JSON document
// a line, the analysis or, for a line refused, {"riga": its number,
// "messaggio": the refusal}, and the run goes on. With `csv`, a header line
// and then one CSV record a design instead (csvprogetto), a refused line's
// with its number and its message. Returns 0, 1 when a line was refused, or
// 1 with one line on `errori` as soon as `uscita` cannot be written.
int analizzaingresso(const TestiOpzioni& opzioni, bool csv, std::FILE* ingresso, std::FILE* uscita, std::FILE* errori);

} // namespace quorvin
