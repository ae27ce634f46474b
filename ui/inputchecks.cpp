/*
 * Checks the texts typed for f, RL and Rs before use and picks the one message to show.
 * primoerrore pairs each text with the messages at the same index and stops at the first failure.
 * errorecampo answers with an empty view for a field that passes, so no message may itself be
 * empty.
 */
#include "inputchecks.h"

#include <algorithm>

namespace quorvin {

const std::array<MessaggiCampo, 3> messaggicampi{{
    {"Hai dimenticato di scrivere la frequenza f ", "La frequenza non può essere 0!",
        "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali con il punto "
        "come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"Hai dimenticato di scrivere la resistenza di carico RL!!", "La resistenza di carico RL non può essere 0!",
        "Errore di inserimento dati per la resistenza di carico RL. Puoi scrivere soltanto numeri razionali con "
        "il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"Hai dimenticato di scrivere la resistenza interna del generatore Rs!!", "Rs non può essere 0!",
        "Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali con il punto come "
        "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
}};

namespace {

// Which characters occur is all that counts, not their order: '1-2' passes.
bool caratteriammessi(std::string_view testo)
{
    return std::all_of(testo.begin(), testo.end(),
        [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-'; });
}

std::string_view errorecampo(std::string_view testo, const MessaggiCampo& messaggi)
{
    // Tested first because all_of holds for an empty range: an empty text would otherwise pass
    // caratteriammessi.
    if (testo.empty()) {
        return messaggi.vuoto;
    }
    // Compares the text, not its value: "0.0" goes on to the character check.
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
    // Same order as messaggicampi, since k indexes both.
    const std::array<std::string_view, 3> testi{f, RL, Rs};
    for (std::size_t k = 0; k < testi.size(); ++k) {
        const std::string_view errore = errorecampo(testi[k], messaggicampi[k]);
        if (!errore.empty()) {
            return errore;
        }
    }
    return {};
}

} // namespace quorvin
