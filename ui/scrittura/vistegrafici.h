#pragma once

#include "analizzarete.h"
#include "catalogo.h"
#include "graficoanalisi.h"

#include <array>
#include <string_view>

namespace quorvin {

// The plots of the analysis, each one description that the window draws in
// a tab of its own and the page one under another, saved and downloaded by
// its own name. Another plot is one more line in vistegrafici.
struct DescrizioneVista {
    std::string_view TestiFinestraAnalisi::*scheda; // the window's tab, with its mnemonic
    std::string_view TestiFinestraAnalisi::*nome; // what a screen reader calls it
    std::string_view TestiFinestraAnalisi::*scarica; // the page's download
    std::string_view oggetto; // the window's object and, after "Analisi", the page's element
    std::string_view file; // what a saved file's name starts with (nomefile)
    Grafico (*disegna)(const Analisi& analisi, double larghezza);
    double larghezza; // its own width, at which it is saved
    double minima; // the narrowest it can be drawn
};

extern const std::array<DescrizioneVista, 3> vistegrafici;

// The width to draw a view at for a box `larghezza` wide: its own for 0,
// never wider than its own.
double larghezzavista(const DescrizioneVista& vista, double larghezza);

} // namespace quorvin
