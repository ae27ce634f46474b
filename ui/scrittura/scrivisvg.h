#pragma once

#include "graficoanalisi.h"

#include <string>

namespace quorvin {

// A plot as a standalone SVG document.
std::string scrivisvg(const Grafico& grafico);

} // namespace quorvin
