#pragma once

namespace quorvin {

// Writes x, finite, from `inizio` as std::to_chars(inizio, fine, x) does, or with
// `scientifica` as std::to_chars(inizio, fine, x, std::chars_format::scientific):
// the shortest text that reads back as x, the nearest of those, a tie to an
// even last digit; plain takes the fixed form when it is no longer than the
// scientific one, with a large integer's exact digits. Returns the end; 32
// characters are always enough. No locale, and none of to_chars' tables:
// the digits are piubreve's.
char* scrivibreve(char* inizio, double x, bool scientifica = false);

} // namespace quorvin
