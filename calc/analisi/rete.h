#pragma once

#include "forma.h"

#include <array>

namespace quorvin {

// One form built with given parts, loaded by RL: each part's value in µH for
// an inductor, in pF for a capacitor, from the generator to the load.
struct Rete {
    Forma forma;
    double RL;
    std::array<double, numeroparti> valori;
};

// Whether the part is an inductor (else a capacitor): the low-pass form is
// C-L-C, the high-pass form L-C-L.
constexpr bool induttore(Forma forma, Parte parte)
{
    return (forma == passabasso) == (parte == parteserie);
}

} // namespace quorvin
