#include "calcola.h"

#include "leggi.h"
#include "messaggi.h"
#include "primoerrore.h"
#include "progettorete.h"
#include "scrivirisultato.h"
#include "verificarete.h"

namespace quorvin {

namespace {

Esito rifiuto(std::string_view testo)
{
    return {{}, Messaggio{TipoMessaggio::rifiuto, testo}};
}

// A field that passed the checks can still read as a number with no design.
std::optional<std::string_view> rifiutolettura(const std::optional<double>& lettura, const MessaggiCampo& messaggi)
{
    if (!lettura) {
        return messaggiofuoriintervallo;
    }
    if (*lettura == 0) {
        return messaggi.zero;
    }
    return std::nullopt;
}

} // namespace

Esito calcola(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view separatore)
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
    if ((*carico < 0) != (*generatore < 0)) {
        return rifiuto(messaggiosegniopposti);
    }

    const ProgettoPi p = progettorete(*frequenza, *carico, *generatore);
    const VerificaPi v = verificarete(p, *carico);
    if (!v.calcolabile) {
        return rifiuto(messaggiofuoriintervallo);
    }

    Esito esito;
    const std::array<double, numerocaselle> valori{p.L, p.C, v.Re1, v.Im1, v.Re2, v.Im2};
    for (std::size_t k = 0; k < valori.size(); ++k) {
        esito.testi[k] = scrivirisultato(valori[k], separatore);
    }
    if (*carico == *generatore) {
        // No network is needed: L and C read "0", the verification stays.
        esito.testi[casellaL] = "0";
        esito.testi[casellaC] = "0";
        esito.messaggio = Messaggio{TipoMessaggio::avviso, avvisocollegamentodiretto};
    }
    return esito;
}

} // namespace quorvin
