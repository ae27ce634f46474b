#pragma once

#include "analizzarete.h"

#include <string>
#include <string_view>

namespace quorvin {

// What the page's dialog lays out as it comes, as one JSON text: the status
// line and the table (tabellaanalisi), numbers with `separatore`, and the
// names its downloads propose, by each plot's and the sweep's stem:
// {"stato", "tabella": [{"titolo", "righe": [{"voce", "testi": [low-pass, high-pass]}]}],
//  "file": {"ros": "ros-f1MHz-….svg", …, "spazzata": "spazzata-f1MHz-….csv"}}.
std::string jsonpagina(const Analisi& analisi, std::string_view separatore);

} // namespace quorvin
