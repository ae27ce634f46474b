#pragma once

#include "analizzarete.h"
#include "forma.h"

#include <string>

namespace quorvin {

// One form of the analysed network as a SPICE netlist that ngspice runs in
// batch as it is (ngspice -b FILE): the title, the generator (an AC voltage
// source and Rs), the three parts in henries and farads (the options'
// `valori`: the chosen standard values, each with its loss as a series
// resistance |X|/Q that follows the frequency, or the ideal ones, lossless),
// the load RL, and a .control block that runs one AC analysis at each
// frequency of the sweep, exactly those of the analysis, and prints a table
// of Zin and of the power on the load. The source's rms EMF, 2·√(Rs·P),
// makes P, the options' power, available from the generator. Values as
// the analysis' own digits, their exponent moved: no rounding on the way.
// Plain ASCII; ends with ".end" and a newline.
std::string spiceanalisi(const Analisi& analisi, Forma forma);

} // namespace quorvin
