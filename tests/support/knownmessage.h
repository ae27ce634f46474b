#pragma once

#include "calculationcommand.h"
#include "inputchecks.h"

#include <algorithm>
#include <string_view>

namespace quorvin::prova {

// Whether `testo` is one of the refusals "Calcola" may show.
inline bool rifiutonoto(std::string_view testo)
{
    if (testo == messaggiofuoriintervallo || testo == messaggiosegniopposti) {
        return true;
    }
    return std::any_of(messaggicampi.begin(), messaggicampi.end(),
        [&](const auto& m) { return testo == m.vuoto || testo == m.zero || testo == m.caratteri; });
}

} // namespace quorvin::prova
