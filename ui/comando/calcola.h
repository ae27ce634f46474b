#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvin {

// The six result boxes, in the order they are written: L, C, then Re and Im
// of Zi through the low-pass form, then through the high-pass form.
enum Casella { casellaL, casellaC, casellaRe1, casellaIm1, casellaRe2, casellaIm2, numerocaselle };

enum class TipoMessaggio {
    rifiuto, // the command is refused: nothing is written
    avviso, // shown once the results are written
};

struct Messaggio {
    TipoMessaggio tipo;
    std::string_view testo; // UTF-8, one of the texts of messaggi.h
};

// What the window shows once "Calcola" has run.
struct Esito {
    // The final texts of the six boxes; all empty on a refusal.
    std::array<std::string, numerocaselle> testi;
    std::optional<Messaggio> messaggio;
};

// The whole of "Calcola" on the three field texts, with the locale's decimal
// separator for the results. Everything is computed before anything is
// returned, so a refusal never leaves a half-written window.
Esito calcola(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view separatore);

} // namespace quorvin
