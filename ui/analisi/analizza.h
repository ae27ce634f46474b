#pragma once

#include "analizzarete.h"
#include "catalogo.h"

#include <optional>
#include <string_view>

namespace quorvin {

// Either the analysis, or the one message that refuses it: for the field
// texts exactly the refusal "Calcola" would show, then one for the options.
struct EsitoAnalisi {
    std::optional<Analisi> analisi;
    std::string_view messaggio; // UTF-8; empty with an analysis
};

// The three field texts and the options' texts (their defaults unless given),
// as the user wrote them on the command line or in the analysis' controls.
EsitoAnalisi analizza(
    std::string_view f, std::string_view RL, std::string_view Rs, const TestiOpzioni& opzioni = testipredefiniti());

} // namespace quorvin
