/*
 * Lists the plots in one table. The texts are pointers to members, so a row finds its wording in
 * whichever TestiFinestraAnalisi the caller applies it to, and the drawing is a plain function
 * pointer.
 */
#include "vistegrafici.h"

#include "graficoperdita.h"
#include "graficosmith.h"

#include <algorithm>

namespace quorvin {

const std::array<DescrizioneVista, 3> vistegrafici{{
    {&TestiFinestraAnalisi::schedaros, &TestiFinestraAnalisi::grafico, &TestiFinestraAnalisi::scaricaros, "Grafico",
        "ros", graficoanalisi, larghezzagrafico, larghezzaminimagrafico},
    {&TestiFinestraAnalisi::schedasmith, &TestiFinestraAnalisi::graficosmith, &TestiFinestraAnalisi::scaricasmith,
        "Smith", "smith", graficosmith, larghezzasmith, larghezzaminimagrafico},
    {&TestiFinestraAnalisi::schedaperdita, &TestiFinestraAnalisi::graficoperdita, &TestiFinestraAnalisi::scaricaperdita,
        "Perdita", "perdita", graficoperdita, larghezzagrafico, larghezzaminimagrafico},
}};

// Does not apply `minima`: a box narrower than that gets its own width back.
double larghezzavista(const DescrizioneVista& vista, double larghezza)
{
    return larghezza == 0 ? vista.larghezza : std::min(larghezza, vista.larghezza);
}

} // namespace quorvin
