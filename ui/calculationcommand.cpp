/*
 * Turns the three field texts into either one refusal or six result pictures. The texts pass the
 * input checks first, then are read as numbers, checked for range, zero and sign, and given to the
 * design and its verification. The first check that fails fills rifiuto and returns, so the
 * pictures are made only from values that passed everything.
 */
#include "calculationcommand.h"

#include "inputchecks.h"
#include "numberreading.h"
#include "pidesign.h"
#include "resultpicture.h"
#include "verification.h"

#include <cmath>

namespace quorvin {

const std::string_view avvisocollegamentodiretto
    = "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico";
const std::string_view messaggiofuoriintervallo = "Valore fuori dall'intervallo dei numeri calcolabili.";
const std::string_view messaggiosegniopposti = "RL e Rs devono avere lo stesso segno.";

namespace {

// A field that passed the checks can still read as a number with no design.
std::string_view rifiutolettura(const Lettura& lettura, const MessaggiCampo& messaggi)
{
    // Range comes before zero, so a reading marked as out of range gets that message even if its
    // value is 0.
    if (lettura.intervallo != Intervallo::rappresentabile) {
        return messaggiofuoriintervallo;
    }
    if (lettura.valore == 0) {
        return messaggi.zero;
    }
    return {};
}

// isnormal turns away zero, subnormals, infinities and NaN. The imaginary parts need only be
// finite, because a good match brings them to zero or close to it.
bool progettoutilizzabile(const ProgettoPi& p, const VerificaPi& v)
{
    return std::isnormal(p.L) && std::isnormal(p.C) && std::isnormal(p.XL) && std::isnormal(p.XC)
        && std::isnormal(v.Re1) && std::isnormal(v.Re2) && std::isfinite(v.Im1) && std::isfinite(v.Im2)
        && v.calcolabile;
}

} // namespace

EsitoCalcola calcola(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view separatore)
{
    EsitoCalcola esito;
    esito.rifiuto = primoerrore(f, RL, Rs);
    if (!esito.rifiuto.empty()) {
        return esito;
    }

    const std::array<Lettura, 3> letture{leggi(f), leggi(RL), leggi(Rs)};
    for (std::size_t k = 0; k < letture.size(); ++k) {
        // The index pairs each reading with its own field's messages, so both arrays must keep the
        // order f, RL, Rs.
        esito.rifiuto = rifiutolettura(letture[k], messaggicampi[k]);
        if (!esito.rifiuto.empty()) {
            return esito;
        }
    }
    const double frequenza = letture[0].valore;
    const double carico = letture[1].valore;
    const double generatore = letture[2].valore;
    // Zero is already excluded, so comparing the two "below zero" results is enough: -100 and -50
    // pass, -100 and 50 do not.
    if ((carico < 0) != (generatore < 0)) {
        esito.rifiuto = messaggiosegniopposti;
        return esito;
    }

    const ProgettoPi p = progettorete(frequenza, carico, generatore);
    const VerificaPi v = verificarete(p.XL, p.XC, carico);
    if (!progettoutilizzabile(p, v)) {
        esito.rifiuto = messaggiofuoriintervallo;
        return esito;
    }

    // Must follow the order of Casella, since the position here becomes the box index.
    const std::array<double, numerocaselle> valori{p.L, p.C, v.Re1, v.Im1, v.Re2, v.Im2};
    for (std::size_t k = 0; k < valori.size(); ++k) {
        esito.caselle[k] = immaginerisultato(valori[k], separatore);
    }
    esito.collegamentodiretto = carico == generatore;
    return esito;
}

} // namespace quorvin
