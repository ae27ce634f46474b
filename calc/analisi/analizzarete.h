#pragma once

#include "adattamento.h"
#include "banda.h"
#include "forma.h"
#include "minimiros.h"
#include "perdite.h"
#include "progettorete.h"
#include "riflessione.h"
#include "scegliparti.h"
#include "serie.h"
#include "sollecitazioni.h"
#include "valori.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace quorvin {

// What a builder asks of a designed network beyond its element values: the
// standard parts to buy, how well and how widely the network matches with
// them, what the parts' tolerance and losses do, and what the parts must stand.

// A value of the design rounded to the nearest value of the series on a
// logarithmic scale (a tie goes to the larger value).
struct Normalizzato {
    double ideale;
    double normalizzato;
    double scarto; // per cent of the ideal value
};

// The two SWR limits of the bandwidth.
inline constexpr std::array<double, 2> limitiROS{1.5, 2.0};
// The harmonics of f at which the insertion loss is given.
inline constexpr std::array<int, 3> armoniche{2, 3, 5};

struct AnalisiForma {
    // The standard value of each part, from the generator to the load (the
    // two parts across may differ), as scegliparti chooses them: each part
    // takes the standard value below or above its ideal one, and of these 8
    // choices the one with the lowest SWR at f (lossless) is taken, on a tie
    // the one whose largest |deviation| is smallest, then the first in the
    // order below before above, the generator's part first. Every figure
    // "normalizzato" below, the tolerance's and the losses' are those of these parts.
    std::array<ParteScelta, numeroparti> parti;
    Adattamento ideale; // with the design's own values: Zi is exactly that of the window's boxes
    Adattamento normalizzato; // with the chosen standard values
    // With L and C each rounded to its nearest standard value (Analisi::L
    // and Analisi::C), the rounding that the chosen values improve on.
    Adattamento piuvicini;
    // Γ itself at f, lossless, with the ideal and with the chosen values: 0
    // where |Γ| is noise, as in the sweep.
    Riflessione riflessioneideale;
    Riflessione riflessionenormalizzata;
    // Around f or, when the SWR at f exceeds the limit, the nearest beside it.
    std::array<Banda, limitiROS.size()> bandaideale;
    std::array<Banda, limitiROS.size()> bandanormalizzata;
    // The lowest SWR within f/2 … 2f and where it is.
    PuntoROS minimoideale;
    PuntoROS minimonormalizzato;
    // Each part at -t %, nominal and +t % of its standard value: the worst
    // SWR at f of the 27 combinations, and which one gives it (-1, 0, +1 a
    // part); none when it is infinite. The SWRs are ordered by how badly each
    // matches (disadattamento), which tells them apart where they round alike;
    // of equal ones the first counts, in the order nominal, -t, +t, part by
    // part from the generator.
    std::optional<double> ROSpeggiore;
    std::array<int, numeroparti> combinazionepeggiore;
    // At the stated power delivered to the load, ideal values, lossless, at f.
    std::array<Sollecitazione, numeroparti> sollecitazioni;
    // With the chosen standard values and the parts' losses (QL, QC), at f,
    // at the stated power delivered to the load.
    Perdite perdite;
    // The insertion loss at each of `armoniche` times f, with the same parts
    // and losses (Q the same at every frequency); none: infinite.
    std::array<std::optional<double>, armoniche.size()> perditearmoniche;
    // At each frequency of the sweep; an infinite value is none. SWR, return
    // loss and Γ lossless, as the match at f; Γ is 0 where |Γ| is noise.
    std::vector<std::optional<double>> ROSideale;
    std::vector<std::optional<double>> ROSnormalizzato;
    std::vector<std::optional<double>> perditaideale;
    std::vector<std::optional<double>> perditanormalizzata;
    std::vector<Riflessione> gammaideale;
    std::vector<Riflessione> gammanormalizzato;
    // dB, with the chosen standard values and their losses.
    std::vector<std::optional<double>> perditainserzione;
};

// The options, as the user chose them (their defaults are the command's).
struct OpzioniAnalisi {
    Serie serie;
    double tolleranza; // per cent
    double potenza; // W delivered to the load
    int punti; // frequencies of the sweep
    // The unloaded Q of the inductors and of the capacitors, the same at
    // every frequency; infinite, unless the caller says, for lossless parts.
    double QL = std::numeric_limits<double>::infinity();
    double QC = std::numeric_limits<double>::infinity();
    // For the exports alone: the reference impedance of both ports of the
    // S-parameters (ohms), and which parts they describe.
    double riferimento = 50;
    Valori valori = Valori::normalizzati;
};

struct Analisi {
    double f; // MHz
    double RL;
    double Rs;
    ProgettoPi progetto;
    OpzioniAnalisi opzioni;
    Normalizzato L; // µH, rounded to the nearest standard value
    Normalizzato C; // pF, rounded to the nearest standard value
    std::vector<double> frequenze; // the sweep, logarithmic from f/2 to 2f, MHz
    std::array<AnalisiForma, numeroforme> forme;
};

// The analysis of the design that the window shows for positive f, RL and Rs
// (the caller has made the checks of "Calcola" and of the options).
Analisi analizzarete(double f, double RL, double Rs, const ProgettoPi& progetto, const OpzioniAnalisi& opzioni);

} // namespace quorvin
