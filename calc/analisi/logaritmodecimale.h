#pragma once

namespace quorvin {

// log10 of a positive finite x from the four operations alone, so that the
// last digit is the same with every C library (the WebAssembly one included).
double logaritmodecimale(double x);

} // namespace quorvin
