#pragma once

#include "analizzarete.h"

#include <string>
#include <string_view>

namespace quorvin {

// The sweep as CSV (campocsv.h): a header line, then one record a frequency,
// f in MHz and, for each form (PB low-pass, PA high-pass), the SWR and the
// return loss (dB) with the ideal and with the standard values, Γ's real
// and imaginary parts with each (lossless, 0 where |Γ| is noise), and the
// insertion loss (dB) with the standard values and their losses.
std::string csvspazzata(const Analisi& analisi);

// What a saved sweep's file name starts with (nomefile).
inline constexpr std::string_view filespazzata = "spazzata";

} // namespace quorvin
