/*
 * Takes three texts to a finished design, stopping at the first refusal. The text checks come
 * first, then the reading, the signs, and last the design with its verification; each step relies
 * on the ones before it.
 */
#include "progettacampi.h"

#include "leggi.h"
#include "messaggi.h"
#include "primoerrore.h"

namespace quorvin {

namespace {

EsitoCampi rifiuto(std::string_view testo)
{
    return {std::nullopt, testo};
}

// A field that passed the checks can still read as a number with no design.
std::optional<std::string_view> rifiutolettura(const std::optional<double>& lettura, const MessaggiCampo& messaggi)
{
    if (!lettura) {
        return messaggiofuoriintervallo;
    }
    // Texts such as "0.0", "-" or "e" have only allowed characters yet read as 0.
    if (*lettura == 0) {
        return messaggi.zero;
    }
    return std::nullopt;
}

} // namespace

EsitoCampi progettacampi(std::string_view f, std::string_view RL, std::string_view Rs)
{
    if (const std::string_view errore = primoerrore(f, RL, Rs); !errore.empty()) {
        return rifiuto(errore);
    }

    const std::optional<double> frequenza = leggi(f);
    const std::optional<double> carico = leggi(RL);
    const std::optional<double> generatore = leggi(Rs);
    for (const auto& rifiutato : {rifiutolettura(frequenza, messaggif), rifiutolettura(carico, messaggiRL),
             rifiutolettura(generatore, messaggiRs)}) {
        if (rifiutato) {
            return rifiuto(*rifiutato);
        }
    }
    // The loop above has ruled out empty optionals and zeros, so dereferencing is valid and the
    // sign is definite. Two negative resistances pass.
    if ((*carico < 0) != (*generatore < 0)) {
        return rifiuto(messaggiosegniopposti);
    }

    const ProgettoPi p = progettorete(*frequenza, *carico, *generatore);
    const VerificaPi v = verificarete(p, *carico);
    if (!v.calcolabile) {
        return rifiuto(messaggiofuoriintervallo);
    }
    return {Campi{*frequenza, *carico, *generatore, p, v}, {}};
}

} // namespace quorvin
