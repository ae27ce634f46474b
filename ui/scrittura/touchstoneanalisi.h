#pragma once

#include "analizzarete.h"
#include "forma.h"

#include <string>

namespace quorvin {

// One form of the analysed network as a two-port Touchstone 1.1 file (.s2p):
// comment lines ('!') that name the design, the option line
// "# MHz S RI R Z0" with the options' reference impedance, then a line for
// each frequency of the sweep, increasing: f, S11, S21, S12, S22, each as its
// real and imaginary part. Port 1 is the generator's side, port 2 the
// load's. The parts are the options' `valori`: the chosen standard values
// with their losses, or the ideal ones, lossless. Numbers as the shortest
// text that reads back, one space apart; a frequency where a parameter is
// not finite is left out, and a comment says so. Ends with a newline.
std::string touchstoneanalisi(const Analisi& analisi, Forma forma);

} // namespace quorvin
