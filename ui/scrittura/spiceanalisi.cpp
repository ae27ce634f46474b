/*
 * Writes one form of the network as an ngspice deck: title, comments, source, correction
 * parameter, parts, load and a control block. The part values come from reteanalizzata, and
 * scriviscalato writes them in henries and farads. With the chosen standard values each part gets
 * a series resistance through an extra node; with the ideal ones it joins its two nodes directly.
 * The control block loops over the frequencies collected here and prints a single table.
 */
#include "spiceanalisi.h"

#include "costanti.h"
#include "descrivirete.h"
#include "rete.h"
#include "reteanalizzata.h"
#include "scrivibreve.h"
#include "scriviscalato.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace quorvin {

namespace {

std::string numero(double x)
{
    char cifre[32];
    return {cifre, scrivibreve(cifre, x)};
}

std::string intero(std::size_t n)
{
    char cifre[24];
    return {cifre, std::to_chars(cifre, cifre + sizeof cifre, n).ptr};
}

// µH and pF in henries and farads; MHz in hertz.
constexpr int microhenry = -6;
constexpr int picofarad = -12;
constexpr int megahertz = 6;

} // namespace

std::string spiceanalisi(const Analisi& a, Forma forma)
{
    // The first two lines form the title and the rest become comments, so descrivirete must give
    // at least two.
    const std::vector<std::string> descrizione = descrivirete(a, forma);
    const Rete rete = reteanalizzata(a, forma, a.opzioni.valori);
    const bool perdite = a.opzioni.valori == Valori::normalizzati;
    const std::string RL = numero(a.RL);

    // The title is the deck's first line, whatever it says.
    std::string testo = descrizione[0] + ", " + descrizione[1] + "\n";
    testo.reserve(4096 + 24 * a.frequenze.size());
    for (std::size_t k = 2; k < descrizione.size(); ++k) {
        testo += "* " + descrizione[k] + "\n";
    }
    testo += "* Il generatore: una forza elettromotrice efficace 2*sqrt(Rs*P), che porta P = "
        + numero(a.opzioni.potenza) + " W su un carico adattato, e la sua resistenza Rs.\n";
    // Two square roots rather than one of the product, which could overflow or vanish for extreme
    // values. With Rs = 50 and P = 100 the EMF is 141.42 V; a matched load sees half of it, 70.71
    // V, and takes 100 W.
    testo += "Vgeneratore generatore 0 DC 0 AC " + numero(2 * std::sqrt(a.Rs) * std::sqrt(a.opzioni.potenza)) + "\n";
    testo += "Rs generatore in " + numero(a.Rs) + "\n";
    // ngspice's 2*pi*f*L uses the double nearest to pi, the analysis the
    // program's own: each part's value times their ratio gives ngspice the
    // analysis' reactances, whatever the ratio of RL to Rs asks of them.
    testo += "* Quorvin calcola le reattanze con pi greco = " + numero(pigreco)
        + ": ogni L e C moltiplicato per correzione = pigreco/pi le rende uguali in ngspice.\n"
          ".param pigreco="
        + numero(pigreco) + "\n.param correzione={pigreco/" + numero(3.141592653589793) + "}\n";
    if (perdite) {
        testo += "* Ogni parte con la sua resistenza di perdita in serie, |X|/Q alla frequenza dell'analisi (hertz).\n";
    }

    // From the generator: across the input, in series, across the load.
    const std::array<std::string_view, numeroparti> primo{"in", "in", "carico"};
    const std::array<std::string_view, numeroparti> secondo{"0", "carico", "0"};
    std::size_t induttori = 0;
    std::size_t condensatori = 0;
    for (std::size_t p = 0; p < numeroparti; ++p) {
        const bool L = induttore(forma, static_cast<Parte>(p));
        // Inductors and capacitors are counted separately from the generator on: the parts C, L, C
        // are named C1, L1 and C2.
        const std::string nome = L ? "L" + intero(++induttori) : "C" + intero(++condensatori);
        const std::string valore = scriviscalato(rete.valori[p], L ? microhenry : picofarad);
        // With losses the part ends at a node of its own, q1 for the first, and its resistor goes
        // on from there to the second node.
        const std::string nodo = perdite ? "q" + intero(p + 1) : std::string(secondo[p]);
        testo += nome + " " + std::string(primo[p]) + " " + nodo + " {" + valore + "*correzione}\n";
        if (perdite) {
            const std::string Q = numero(L ? rete.QL : rete.QC);
            // The law takes the uncorrected value because it already multiplies by pigreco; with
            // correzione as well, the ratio of the two pi would enter twice.
            const std::string legge
                = L ? "2*pigreco*hertz*" + valore + "/" + Q : "1/(2*pigreco*hertz*" + valore + "*" + Q + ")";
            testo += "RQ" + intero(p + 1) + " " + nodo + " " + std::string(secondo[p]) + " R='" + legge + "'\n";
        }
    }
    testo += "RL carico 0 " + RL + "\n";

    // A frequency beyond the doubles in hertz is none ngspice could read.
    std::vector<std::string> frequenze;
    for (const double f : a.frequenze) {
        // Compared in MHz, before any conversion, since the product in hertz would itself
        // overflow.
        if (f <= std::numeric_limits<double>::max() / 1e6) {
            frequenze.push_back(scriviscalato(f, megahertz));
        }
    }
    // The result vectors take the length of the filtered list, because the loop fills one entry
    // for each frequency kept.
    const std::string n = intero(frequenze.size());
    testo += ".control\n"
             "* Il .ac di ngspice non prende un elenco di frequenze: un'analisi AC a una sola frequenza\n"
             "* (ac lin 1 f f) per ciascuna frequenza dell'analisi, esatta. Alla fine, in una tabella:\n"
             "* frequenza (Hz), Rin e Xin (ohm), parte reale e immaginaria di Zin = V(in)/I, con\n"
             "* I = -I(Vgeneratore) la corrente che entra nella rete, e Pcarico (W), la potenza sul\n"
             "* carico |V(carico)|^2/RL (valori efficaci).\n"
             "set numdgt = 17\n"
             "set nobreak\n"
             "set width = 120\n"
             "setplot new\n"
             "set risultati = $curplot\n"
             "let frequenza = vector("
        + n + ")\nlet Rin = vector(" + n + ")\nlet Xin = vector(" + n + ")\nlet Pcarico = vector(" + n
        + ")\nlet k = 0\n";
    // The list on lines of at most a hundred characters, continued by '+'.
    std::string riga = "foreach f";
    for (const std::string& f : frequenze) {
        // The 1 counts the space put before each number.
        if (riga.size() + 1 + f.size() > 100) {
            testo += riga + "\n";
            riga = "+";
        }
        riga += " " + f;
    }
    // Each ac run opens a new current plot, so its name is saved, the results plot is made current
    // again before anything is stored, and the run is destroyed once read, or the plots would pile
    // up over the sweep.
    testo += riga
        + "\n"
          "  ac lin 1 $f $f\n"
          "  set analisi = $curplot\n"
          "  setplot $risultati\n"
          "  set indice = \"$&k\"\n"
          "  let zin = -{$analisi}.v(in)/{$analisi}.i(vgeneratore)\n"
          "  let frequenza[$indice] = real({$analisi}.frequency)\n"
          "  let Rin[$indice] = real(zin)\n"
          "  let Xin[$indice] = imag(zin)\n"
          "  let Pcarico[$indice] = mag({$analisi}.v(carico))^2/"
        + RL
        + "\n"
          "  destroy $analisi\n"
          "  let k = k + 1\n"
          "end\n"
          "setplot $risultati\n"
          "print frequenza Rin Xin Pcarico\n"
          "* ngspice -b esce con stato 1 da un circuito senza analisi proprie: queste sono tutte qui.\n"
          "if $?batchmode\n"
          "  quit 0\n"
          "end\n"
          ".endc\n"
          ".end\n";
    return testo;
}

} // namespace quorvin
