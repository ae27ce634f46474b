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

// The analysis of the network, beyond the refusals of "Calcola".
// A design with a negative f, or with negative RL and Rs, has no band,
// parts or stress that a builder could mean.
extern const std::string_view messaggioanalisifrequenza;
extern const std::string_view messaggioanalisiresistenze;
// Its options, each out of its bounds or not a number.
extern const std::string_view messaggioserie;
extern const std::string_view messaggiotolleranza;
extern const std::string_view messaggiopotenza;
extern const std::string_view messaggiopunti;

} // namespace quorvin
