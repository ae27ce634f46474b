#pragma once

#include "analizzarete.h"

#include <string>
#include <string_view>

namespace quorvin {

// What the page's dialog lays out as it comes, as one JSON text: the status
// line and the table (tabellaanalisi), numbers with `separatore`:
// {"stato", "tabella": [{"titolo", "righe": [{"voce", "testi": [low-pass, high-pass]}]}]}.
std::string jsonpagina(const Analisi& analisi, std::string_view separatore);

} // namespace quorvin
