#pragma once

#include "analizzarete.h"
#include "graficoanalisi.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

// A figure of both forms against the frequency of the sweep, f/2 to 2f on a
// logarithmic axis labelled at round numbers, f marked, as the SWR and the
// insertion loss plots draw it.

// The axis of the figure: from `minimo` at the bottom to `massimo` at the
// top, a labelled grid line at each of `tacche`, a dotted one at each of
// `limiti`, and its name over it.
struct AsseValori {
    double minimo;
    double massimo;
    std::vector<double> tacche;
    std::vector<double> limiti;
    std::string nome;
};

// One curve, a value for each frequency of the sweep (none: infinite, which
// breaks it), cut where it leaves the axis, and its line in the legend.
struct CurvaFrequenze {
    const std::vector<std::optional<double>>* valori;
    unsigned colore;
    Tratto tratto;
    std::string legenda;
};

// The picture at a width (narrower is drawn at the narrowest): `titolo` over
// it, `descrizione` its name for a screen reader and in a saved file. The
// legend takes a column for each form where the picture is wide, the curves
// of a form one under another, and `nota`, if any, on a line of its own
// under them; one line for each where it is narrow.
Grafico graficofrequenze(const Analisi& analisi, double larghezza, std::string_view titolo, std::string descrizione,
    const AsseValori& asse, const std::vector<CurvaFrequenze>& curve, std::string nota = {});

// Round numbers for an axis from `minimo` (or below) up to `massimo` (or
// above, and a hundredth above `minimo` at least): a step of 1, 2 or 5 times
// a power of ten, with at most `quante` steps.
AsseValori assetondo(double minimo, double massimo, int quante, std::string nome);

} // namespace quorvin
