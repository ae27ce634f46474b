#pragma once

#include "analizza.h"

#include <string>

namespace quorvin {

// Many designs as CSV (campocsv.h), one record a design: its line of the
// input, f (MHz), RL and Rs (ohm), L (µH) and C (pF) as designed, and for
// each form (PB low-pass, PA high-pass) the chosen standard parts from the
// generator to the load, the SWR at f with them, the edges of their band with
// SWR within 1.5 around f or beside it (MHz: 0 for a band down to DC, an
// empty upper edge for one without an upper end, both empty for none), the
// efficiency (0 to 1) and the insertion loss (dB) with their losses, and the
// insertion loss at 2f and 3f; last, the message that refused the line, which
// leaves every other field but the first empty.
std::string intestazionecsvprogetto();
std::string csvprogetto(long long riga, const EsitoAnalisi& esito);

} // namespace quorvin
