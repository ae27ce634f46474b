/*
 * Checks the raw field texts before anything is read as a number, and reports an error as a
 * non-empty view.
 */
#include "primoerrore.h"

#include "messaggi.h"

#include <algorithm>

namespace quorvin {

namespace {

// Which characters occur is all that counts, not their order: '1-2' passes.
bool caratteriammessi(std::string_view testo)
{
    return std::all_of(testo.begin(), testo.end(),
        [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-'; });
}

std::string_view errorecampo(std::string_view testo, const MessaggiCampo& messaggi)
{
    if (testo.empty()) {
        return messaggi.vuoto;
    }
    // Only this exact text: "0.0" and "-0" pass here and are refused by progettacampi once read.
    if (testo == "0") {
        return messaggi.zero;
    }
    if (!caratteriammessi(testo)) {
        return messaggi.caratteri;
    }
    return {};
}

} // namespace

std::string_view primoerrore(std::string_view f, std::string_view RL, std::string_view Rs)
{
    // All three fields are checked first; the list's order decides which error wins.
    for (const std::string_view errore :
        {errorecampo(f, messaggif), errorecampo(RL, messaggiRL), errorecampo(Rs, messaggiRs)}) {
        if (!errore.empty()) {
            return errore;
        }
    }
    return {};
}

} // namespace quorvin
