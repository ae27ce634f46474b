#pragma once

#include "analizzarete.h"

#include <string>

namespace quorvin {

// The whole analysis as one JSON document: every figure, the sweep included,
// numbers in full precision (shortest round trip), an infinite value or a
// missing band edge as null.
std::string jsonanalisi(const Analisi& analisi);

} // namespace quorvin
