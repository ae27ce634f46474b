#pragma once

#include "analizzarete.h"

#include <optional>
#include <string_view>

namespace quorvin {

// The options of the analysis as a user writes them, on the command line or
// in the analysis window's controls.
struct TestiOpzioni {
    std::string_view serie = "E12";
    std::string_view tolleranza = "5";
    std::string_view potenza = "100";
    std::string_view punti = "401";
};

// Either the analysis, or the one message that refuses it: for the field
// texts exactly the refusal "Calcola" would show, then one for the options.
struct EsitoAnalisi {
    std::optional<Analisi> analisi;
    std::string_view messaggio; // UTF-8; empty with an analysis
};

EsitoAnalisi analizza(std::string_view f, std::string_view RL, std::string_view Rs, const TestiOpzioni& opzioni);

} // namespace quorvin
