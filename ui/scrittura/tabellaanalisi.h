#pragma once

#include "analizzarete.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

// The analysis as the window and the page lay it out: sections of rows, each
// row a caption and one text for each form, side by side. Both views show
// these texts as they are, so that they never disagree on a digit.
struct RigaAnalisi {
    std::string voce; // UTF-8, with the unit in brackets where there is one
    std::array<std::string, numeroforme> testi;
};

struct SezioneAnalisi {
    std::string titolo;
    std::vector<RigaAnalisi> righe;
};

// Numbers carry `separatore` as decimal separator.
std::vector<SezioneAnalisi> tabellaanalisi(const Analisi& analisi, std::string_view separatore);

} // namespace quorvin
