#pragma once

#include <string_view>

namespace quorvin {

// Every message the program shows, in UTF-8, in one place.

// What the user is told about one field, one text for each check.
struct MessaggiCampo {
    std::string_view vuoto;
    std::string_view zero;
    std::string_view caratteri;
};

extern const MessaggiCampo messaggif;
extern const MessaggiCampo messaggiRL;
extern const MessaggiCampo messaggiRs;

// RL equals Rs: shown after the results are written.
extern const std::string_view avvisocollegamentodiretto;
// A field beyond the doubles, or values whose design leaves their range.
extern const std::string_view messaggiofuoriintervallo;
// RL and Rs of opposite signs: the square root of a negative product.
extern const std::string_view messaggiosegniopposti;

} // namespace quorvin
