#pragma once

#include "graficoanalisi.h"

class QPainter;

namespace quorvin {

// Paints the plot in its own coordinates, as scrivisvg writes it: the caller
// scales the painter to fit.
void disegnagrafico(QPainter& pittore, const Grafico& grafico);

} // namespace quorvin
