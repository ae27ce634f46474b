#pragma once

#include "adattamento.h"
#include "banda.h"
#include "forma.h"
#include "progettorete.h"
#include "serie.h"
#include "sollecitazioni.h"

#include <array>
#include <optional>
#include <vector>

namespace quorvin {

// What a builder asks of a designed network beyond its element values: the
// standard parts to buy, how well and how widely the network matches with
// them, what the parts' tolerance does, and what the parts must stand.

// A value of the design rounded to the nearest value of the series on a
// logarithmic scale (a tie goes to the larger value).
struct Normalizzato {
    double ideale;
    double normalizzato;
    double scarto; // per cent of the ideal value
};

// The two SWR limits of the bandwidth.
inline constexpr std::array<double, 2> limitiROS{1.5, 2.0};

struct AnalisiForma {
    Adattamento ideale; // with the design's own values: Zi is exactly that of the window's boxes
    Adattamento normalizzato; // with the standard values
    std::array<Banda, limitiROS.size()> bandaideale;
    std::array<Banda, limitiROS.size()> bandanormalizzata;
    // Each part at -t %, nominal and +t % of its standard value: the worst
    // SWR at f of the 27 combinations, and which one gives it (-1, 0, +1 a
    // part); none when it is infinite. Of equal SWRs the first counts, in the
    // order nominal, -t, +t, part by part from the generator.
    std::optional<double> ROSpeggiore;
    std::array<int, numeroparti> combinazionepeggiore;
    // At the stated power delivered to the load, ideal values, at f.
    std::array<Sollecitazione, numeroparti> sollecitazioni;
    // At each frequency of the sweep; an infinite value is none.
    std::vector<std::optional<double>> ROSideale;
    std::vector<std::optional<double>> ROSnormalizzato;
    std::vector<std::optional<double>> perditaideale;
    std::vector<std::optional<double>> perditanormalizzata;
};

// The options, as the user chose them (their defaults are the command's).
struct OpzioniAnalisi {
    Serie serie;
    double tolleranza; // per cent
    double potenza; // W delivered to the load
    int punti; // frequencies of the sweep
};

struct Analisi {
    double f; // MHz
    double RL;
    double Rs;
    ProgettoPi progetto;
    OpzioniAnalisi opzioni;
    Normalizzato L; // µH
    Normalizzato C; // pF
    std::vector<double> frequenze; // the sweep, logarithmic from f/2 to 2f, MHz
    std::array<AnalisiForma, numeroforme> forme;
};

// The analysis of the design that the window shows for positive f, RL and Rs
// (the caller has made the checks of "Calcola" and of the options).
Analisi analizzarete(double f, double RL, double Rs, const ProgettoPi& progetto, const OpzioniAnalisi& opzioni);

} // namespace quorvin
