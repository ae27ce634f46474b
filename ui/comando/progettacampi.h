#pragma once

#include "progettorete.h"
#include "verificarete.h"

#include <optional>
#include <string_view>

namespace quorvin {

// The three field texts read and designed as "Calcola" does it.
struct Campi {
    double f;
    double RL;
    double Rs;
    ProgettoPi progetto;
    VerificaPi verifica;
};

// Either the fields and their design, or the message of the first refusal:
// the checks, then a reading with no design, then a design out of range.
struct EsitoCampi {
    std::optional<Campi> campi;
    std::string_view rifiuto; // UTF-8; empty with the fields
};

EsitoCampi progettacampi(std::string_view f, std::string_view RL, std::string_view Rs);

} // namespace quorvin
