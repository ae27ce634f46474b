#pragma once

#include <string>

namespace quorvin {

// What the command line asks for. The program takes no data from it: only
// the two usual questions and the toolkit's own options.
enum class Richiesta { finestra, aiuto, versione, errore };

struct Opzioni {
    Richiesta richiesta = Richiesta::finestra;
    // With Richiesta::errore, the line that says what is wrong.
    std::string errore;
};

// Reads argv[1..argc-1]. Qt's options (-platform, -style, -display...) are
// let through with their values for QApplication to take; -h/--help and
// -v/--version win over everything after them; anything else is an error.
Opzioni leggiopzioni(int argc, const char* const* argv);

} // namespace quorvin
