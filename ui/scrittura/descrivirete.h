#pragma once

#include "analizzarete.h"
#include "forma.h"

#include <string>
#include <vector>

namespace quorvin {

// What an exported file says of the network it describes, one line each,
// without the comment's mark: the form, f, RL and Rs, which values and
// losses (the options' `valori`, QL and QC), then each part from the
// generator with its value in µH or pF. Plain ASCII ("ohm", "uH"), as the
// formats' readers expect; numbers as the shortest text that reads back.
std::vector<std::string> descrivirete(const Analisi& analisi, Forma forma);

} // namespace quorvin
