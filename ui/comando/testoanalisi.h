#pragma once

#include "analizzarete.h"

#include <string>
#include <string_view>

namespace quorvin {

// The whole analysis as Italian text, for the command line and the window's
// "Copia"; numbers carry `separatore` as decimal separator.
std::string testoanalisi(const Analisi& analisi, std::string_view separatore);

// The whole analysis as one JSON document: every figure, the sweep included,
// numbers in full precision (shortest round trip), an infinite value or a
// missing band edge as null. The page shows what this says.
std::string jsonanalisi(const Analisi& analisi);

} // namespace quorvin
