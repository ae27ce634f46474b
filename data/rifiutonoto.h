#pragma once

#include "testiattesi.h"

#include <string_view>

namespace quorvin::prova {

// Whether `testo` is one of the refusals "Calcola" may show.
inline bool rifiutonoto(std::string_view testo)
{
    if (testo == attesofuoriintervallo || testo == attesosegniopposti) {
        return true;
    }
    for (const MessaggiAttesi& m : {attesif, attesiRL, attesiRs}) {
        if (testo == m.vuoto || testo == m.zero || testo == m.caratteri) {
            return true;
        }
    }
    return false;
}

} // namespace quorvin::prova
