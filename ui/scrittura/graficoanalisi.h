#pragma once

#include "analizzarete.h"

#include <array>
#include <string>
#include <vector>

namespace quorvin {

// The plot of an analysis as a list of primitives in its own coordinates
// (pixels at scale 1, y downwards). The window paints it, the page and
// --svg show it as SVG (scrivisvg): one description, three views.
struct Punto {
    double x;
    double y;
};

enum class Tratto { pieno, tratteggiato, punteggiato };

// The dashes, as lengths in pixels drawn and left blank, the same in every view.
inline constexpr std::array<double, 2> motivotratteggiato{7, 4};
inline constexpr std::array<double, 2> motivopunteggiato{1.5, 3};

struct Linea {
    std::vector<Punto> punti;
    unsigned colore; // 0xRRGGBB
    double spessore;
    Tratto tratto;
};

enum class Ancora { inizio, centro, fine };

struct Scritta {
    Punto posizione; // of the baseline
    std::string testo; // UTF-8
    Ancora ancora;
    double corpo; // font size, pixels
    unsigned colore;
};

struct Grafico {
    double larghezza;
    double altezza;
    std::string titolo; // what the plot shows, in words, for a screen reader
    std::vector<Linea> linee;
    std::vector<Scritta> scritte;
};

// The colours of the two forms, in every plot.
inline constexpr std::array<unsigned, 2> coloriforme{0x1f4e9e, 0xc2410c};

// The window's and --svg's width; the page asks for its panel's, down to the
// narrowest a phone's panel leaves.
inline constexpr double larghezzagrafico = 640;
inline constexpr double larghezzaminimagrafico = 280;

// The SWR of both forms over the sweep, ideal and standard values, as a
// picture of the given width (pixels; narrower is drawn at the narrowest).
Grafico graficoanalisi(const Analisi& analisi, double larghezza = larghezzagrafico);

} // namespace quorvin
