#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorvin {

// The texts of the message boxes that "Calcola" may show besides those of
// the input checks.
extern const std::string_view avvisocollegamentodiretto;
extern const std::string_view messaggiofuoriintervallo;
extern const std::string_view messaggiosegniopposti;

// Result boxes in the order they are written: L, C, then Re and Im of Zi
// through the low-pass form, then through the high-pass form.
enum Casella { casellaL, casellaC, casellaRe1, casellaIm1, casellaRe2, casellaIm2, numerocaselle };

struct EsitoCalcola {
    // Non-empty when the command is refused: nothing is written then.
    std::string_view rifiuto;
    // The result pictures, to be written in order.
    std::array<std::string, numerocaselle> caselle;
    // RL equals Rs: L and C are then overwritten by "0" and the notice follows.
    bool collegamentodiretto = false;
};

// The whole of "Calcola" on the three field texts, with the locale's decimal
// separator for the pictures. Everything is computed before anything is
// returned, so a refusal never leaves a half-written window.
EsitoCalcola calcola(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view separatore);

} // namespace quorvin
