#pragma once

#include "analizzarete.h"

#include <string>
#include <string_view>

namespace quorvin {

// The whole analysis as Italian text, for the command line and the window's
// "Copia"; numbers carry `separatore` as decimal separator.
std::string testoanalisi(const Analisi& analisi, std::string_view separatore);

} // namespace quorvin
