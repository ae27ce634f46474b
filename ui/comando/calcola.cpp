/*
 * Designs the network from the three field texts and writes six of its numbers as the texts of the
 * boxes, or returns only a message when the fields are refused.
 */
#include "calcola.h"

#include "messaggi.h"
#include "progettacampi.h"
#include "scrivirisultato.h"

namespace quorvin {

Esito calcola(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view separatore)
{
    const EsitoCampi letti = progettacampi(f, RL, Rs);
    if (!letti.campi) {
        return {{}, Messaggio{TipoMessaggio::rifiuto, letti.rifiuto}};
    }
    const Campi& c = *letti.campi;
    const ProgettoPi& p = c.progetto;
    const VerificaPi& v = c.verifica;

    Esito esito;
    // Listed in the order of Casella, since the index is also the box's number: v.Re2, at 4, goes
    // to casellaRe2.
    const std::array<double, numerocaselle> valori{p.L, p.C, v.Re1, v.Im1, v.Re2, v.Im2};
    for (std::size_t k = 0; k < valori.size(); ++k) {
        esito.testi[k] = scrivirisultato(valori[k], separatore);
    }
    // Must follow the loop, whose first two texts it overwrites.
    if (c.RL == c.Rs) {
        // No network is needed: L and C read "0", the verification stays.
        esito.testi[casellaL] = "0";
        esito.testi[casellaC] = "0";
        esito.messaggio = Messaggio{TipoMessaggio::avviso, avvisocollegamentodiretto};
    }
    return esito;
}

} // namespace quorvin
