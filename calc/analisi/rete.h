#pragma once

#include "forma.h"

#include <array>
#include <limits>

namespace quorvin {

// One form built with given parts, loaded by RL: each part's value in µH for
// an inductor, in pF for a capacitor, from the generator to the load.
// Each part may lose power in a series resistance |X|/Q, Q the unloaded Q of
// the inductors or of the capacitors; an infinite Q (the default) is a
// lossless part, whose resistance is an exact zero.
struct Rete {
    Forma forma;
    double RL;
    std::array<double, numeroparti> valori;
    double QL = std::numeric_limits<double>::infinity();
    double QC = std::numeric_limits<double>::infinity();
};

// Whether the part is an inductor (else a capacitor): the low-pass form is
// C-L-C, the high-pass form L-C-L.
constexpr bool induttore(Forma forma, Parte parte)
{
    return (forma == passabasso) == (parte == parteserie);
}

// The form with one L and one C (µH, pF), lossless: C-L-C or L-C-L.
inline Rete retedivalori(Forma forma, double RL, double L, double C)
{
    return forma == passabasso ? Rete{forma, RL, {C, L, C}} : Rete{forma, RL, {L, C, L}};
}

} // namespace quorvin
