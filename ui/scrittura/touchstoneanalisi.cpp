/*
 * Writes the S parameters of one form over the sweep as Touchstone text: comments and option line
 * first, then one line for each usable frequency. The network is built once and evaluated at each
 * frequency. The impedance in the header and the one given to parametris come from the same option
 * and must stay the same.
 */
#include "touchstoneanalisi.h"

#include "descrivirete.h"
#include "parametris.h"
#include "reteanalizzata.h"
#include "scrivibreve.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace quorvin {

namespace {

void numero(std::string& testo, double x)
{
    // scrivibreve fills the buffer and its result is taken as the length, so no terminator is
    // needed.
    char cifre[32];
    testo.append(cifre, scrivibreve(cifre, x));
}

} // namespace

std::string touchstoneanalisi(const Analisi& a, Forma forma)
{
    std::string testo;
    // About 24 bytes a number, nine numbers a frequency.
    testo.reserve(1024 + 216 * a.frequenze.size());
    for (const std::string& riga : descrivirete(a, forma)) {
        testo += "! " + riga + "\n";
    }
    testo += "! Porta 1 dal lato del generatore, porta 2 dal lato del carico, entrambe riferite a Z0 = ";
    numero(testo, a.opzioni.riferimento);
    testo += " ohm\n! Alle frequenze dell'analisi, da f/2 a 2f: f (MHz), poi S11, S21, S12 e S22, ciascuno come "
             "parte reale e parte immaginaria\n# MHz S RI R ";
    numero(testo, a.opzioni.riferimento);
    testo += '\n';

    const Rete rete = reteanalizzata(a, forma, a.opzioni.valori);
    // Moves only when a line is written, so each frequency is compared with the last one kept.
    // Starting from zero, it also keeps out a frequency of zero.
    double ultima = 0;
    for (const double f : a.frequenze) {
        const ParametriS s = parametris(rete, f, a.opzioni.riferimento);
        // S21 goes before S12: the order Touchstone lays down for two ports.
        const std::array<double, 8> valori{
            s.S11.Re, s.S11.Im, s.S21.Re, s.S21.Im, s.S12.Re, s.S12.Im, s.S22.Re, s.S22.Im};
        bool finiti = true;
        for (const double v : valori) {
            finiti = finiti && std::isfinite(v);
        }
        // Touchstone wants the frequencies increasing; the sweep's are,
        // unless f is so small that neighbours round alike.
        if (!finiti || !(f > ultima)) {
            testo += "! Omessa la frequenza ";
            numero(testo, f);
            testo += finiti ? " MHz: non supera la precedente\n" : " MHz: parametri S non finiti\n";
            continue;
        }
        ultima = f;
        numero(testo, f);
        for (const double v : valori) {
            testo += ' ';
            numero(testo, v);
        }
        testo += '\n';
    }
    return testo;
}

} // namespace quorvin
