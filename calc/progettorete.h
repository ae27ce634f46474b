#pragma once

namespace quorvin {

// Element values of a Pi network whose three elements all have the reactance
// sqrt(Rs * RL): L in µH, C in pF, the reactances in ohms (XC negative).
struct ProgettoPi {
    double L;
    double C;
    double XL;
    double XC;
};

// f in MHz, RL and Rs in ohms. Evaluated step by step as written, so the last
// digits are reproducible; no check is made here on the inputs.
ProgettoPi progettorete(double f, double RL, double Rs);

} // namespace quorvin
