#pragma once

namespace quorvin {

// Input impedance Zi seen by the generator through the low-pass form
// (shunt C, series L, shunt C: Re1, Im1) and the high-pass form
// (shunt L1, series C1, shunt L1: Re2, Im2), both loaded by RL.
struct VerificaPi {
    double Re1;
    double Im1;
    double Re2;
    double Im2;
    // False when a divisor inside the impedance arithmetic left the range of
    // normal doubles: the four values are then meaningless.
    bool calcolabile;
};

VerificaPi verificarete(double XL, double XC, double RL);

} // namespace quorvin
