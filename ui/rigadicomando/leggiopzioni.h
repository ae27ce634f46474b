#pragma once

#include "catalogo.h"
#include "forma.h"

#include <array>
#include <string>

namespace quorvin {

// What the command line asks for: the window (with the toolkit's own
// options), the two usual questions, or the analysis of a network, which
// needs no display.
enum class Richiesta { finestra, aiuto, versione, analisi, errore };

// How the analysis is written on standard output: the text, the JSON, the
// SWR plot, the Smith chart or the insertion loss plot as SVG, the sweep as
// CSV (with the designs read from standard input, one record a design), or
// one form as a Touchstone file or a SPICE netlist.
enum class FormatoAnalisi { testo, json, svg, smith, perdita, csv, touchstone, spice };

struct Opzioni {
    Richiesta richiesta = Richiesta::finestra;
    // With Richiesta::errore, the line that says what is wrong.
    std::string errore;
    // With Richiesta::analisi: the three field texts, the option texts as
    // written (their defaults when absent) and the format.
    std::array<std::string, 3> campi;
    // The designs are read from standard input, one a line, instead.
    bool daingresso = false;
    std::array<std::string, numeroopzioni> testiopzioni = predefinite();
    FormatoAnalisi formato = FormatoAnalisi::testo;
    // With FormatoAnalisi::touchstone and spice, the form written.
    Forma forma = passabasso;

    // The options' texts as the analysis reads them.
    TestiOpzioni testi() const;

private:
    static std::array<std::string, numeroopzioni> predefinite();
};

// Reads argv[1..argc-1]. Qt's options (-platform, -style, -display...) are
// let through with their values for QApplication to take; -h/--help and
// -v/--version win over everything after them. --analisi F RL RS takes the
// next three arguments whatever they are (or a "-" alone, which reads the
// designs from standard input, and writes JSON or CSV), then only the analysis'
// options (each --NAME of the catalogue with its value, and one format of
// --json, --svg, --smith, --perdita, --csv, --touchstone FORMA and --spice
// FORMA, FORMA a form's key; no plot and no file with "-"). Anything else is
// an error.
Opzioni leggiopzioni(int argc, const char* const* argv);

} // namespace quorvin
