#pragma once

#include "progettorete.h"

namespace quorvin {

// Input impedance Zi seen by the generator through the low-pass form
// (shunt C, series L, shunt C: Re1, Im1) and the high-pass form
// (shunt L1, series C1, shunt L1: Re2, Im2), both loaded by RL.
struct VerificaPi {
    double Re1;
    double Im1;
    double Re2;
    double Im2;
    // The one judgement of whether the network can be shown: every value of
    // the design, every divisor of the impedance arithmetic and both real
    // parts are normal doubles, and both imaginary parts are finite.
    bool calcolabile;
};

VerificaPi verificarete(const ProgettoPi& progetto, double RL);

} // namespace quorvin
