#pragma once

#include "progettorete.h"

#include <array>
#include <optional>
#include <vector>

namespace quorvin {

// What a builder asks of a designed network beyond its element values: the
// standard parts to buy, how well and how widely the network matches with
// them, what the parts' tolerance does, and what the parts must stand.

// IEC 60063 series.
enum class Serie { E6, E12, E24, E48, E96 };

// The two forms, as the window draws them: low-pass C-L-C (Image1) and
// high-pass L-C-L (Image2).
enum Forma { passabasso, passaalto, numeroforme };

// The three parts of a form, from the generator to the load.
enum Parte { partegeneratore, parteserie, partecarico, numeroparti };

// A value of the design rounded to the nearest value of the series on a
// logarithmic scale (a tie goes to the larger value).
struct Normalizzato {
    double ideale;
    double normalizzato;
    double scarto; // per cent of the ideal value
};

// The match at one frequency, against Rs.
struct Adattamento {
    double Re; // Zi, ohms
    double Im;
    double gamma; // |reflection coefficient|
    std::optional<double> perditaritorno; // dB, -20 log10 gamma; none when gamma is 0 (infinite)
    std::optional<double> ROS; // SWR; none when gamma is 1 or more (infinite)
};

// The contiguous range of frequencies around f where the SWR stays at or
// below a limit, its edges found to a relative 1e-9.
struct Banda {
    bool esiste; // false: the SWR at f already exceeds the limit
    std::optional<double> inferiore; // MHz; none: the band reaches down to 0
    std::optional<double> superiore; // MHz; none: the band has no upper end
};

// The two SWR limits of the bandwidth.
inline constexpr std::array<double, 2> limitiROS{1.5, 2.0};

// Voltage across and current through one part at the stated power.
struct Sollecitazione {
    double Vefficace; // V rms
    double Vpicco; // V peak
    double Iefficace; // A rms
};

struct AnalisiForma {
    Adattamento ideale; // with the design's own values: Zi is exactly that of the window's boxes
    Adattamento normalizzato; // with the standard values
    std::array<Banda, limitiROS.size()> bandaideale;
    std::array<Banda, limitiROS.size()> bandanormalizzata;
    // Each part at -t %, nominal and +t % of its standard value: the worst
    // SWR at f of the 27 combinations, and which one gives it (-1, 0, +1 a part).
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

struct OpzioniAnalisi {
    Serie serie = Serie::E12;
    double tolleranza = 5; // per cent
    double potenza = 100; // W delivered to the load
    int punti = 401; // frequencies of the sweep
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

// The analysis of a design that the window could show (the caller has made
// the checks of "Calcola" and of the options).
Analisi analizzarete(double f, double RL, double Rs, const OpzioniAnalisi& opzioni);

} // namespace quorvin
