#pragma once

#include "normalizza.h"
#include "progettorete.h"
#include "rete.h"

#include <array>

namespace quorvin {

// Which standard value a part takes: the nearest one below its ideal value,
// the nearest one above, or the ideal value itself, a value of the series.
enum class Verso { sotto, sopra, uguale };

// One part of a form with the standard value chosen for it.
struct ParteScelta {
    double ideale; // the design's value, µH for an inductor, pF for a capacitor
    double valore; // the standard value
    double scarto; // per cent of the ideal value
    Verso verso;
};

// A standard value's deviation from the ideal one, in per cent of it.
inline double scarto(double valore, double ideale)
{
    return (valore - ideale) / ideale * 100;
}

// The standard value of each part of the form, from the generator to the
// load (the two parts across may differ): each part takes the value below or
// above its ideal one (`nL` for an inductor, `nC` for a capacitor; a value
// beyond the doubles is no choice), and of these 8 choices the one that
// matches best at f, lossless, is taken. The matches are ordered by how
// badly each matches (disadattamento), which tells them apart to the last
// digit even where their SWRs round to the same, or to infinity; a match
// exact within the rounding is perfect. A tie goes to the choice whose
// largest |deviation| is smallest, then to the first in the order below
// before above, the generator's part first.
std::array<ParteScelta, numeroparti> scegliparti(Forma forma, double RL, double Rs, double f,
    const ProgettoPi& progetto, const Normalizzazione& nL, const Normalizzazione& nC);

} // namespace quorvin
