#pragma once

namespace quorvin::prova {

// reciproco of x + j·y: Reale1 + j·Immaginaria1, exactly.
struct CasoReciproco {
    const char* nome;
    double x, y, Reale1, Immaginaria1;
};

inline constexpr CasoReciproco casireciproco[] = {
    {"1 / (3 + j4)", 3, 4, 0.12, -0.16},
    {"1 / 2", 2, 0, 0.5, 0},
    {"1 / -j10", 0, -10, 0, 0.1},
};

// paralleloimpedenze of a + j·b and c + j·d: the sum g + j·h of their
// admittances and its reciprocal Reale + j·Immaginaria, exactly.
struct CasoParallelo {
    const char* nome;
    double a, b, c, d, g, h, Reale, Immaginaria;
};

inline constexpr CasoParallelo casiparallelo[] = {
    {"2 || 2", 2, 0, 2, 0, 1, 0, 1, 0},
    {"100 || -j100", 100, 0, 0, -100, 0.01, 0.01, 50, -50},
    {"3 + j4 || j10", 3, 4, 0, 10, 0.12, -0.26, 1.4634146341463414, 3.1707317073170733},
    // No two inputs alike, so that any mix-up of them shows; exactly 2 + j1.5
    // but for the rounding of the three reciprocals.
    {"1 + j2 || 3 - j4", 1, 2, 3, -4, 0.32, -0.24000000000000002, 1.9999999999999996, 1.4999999999999998},
};

} // namespace quorvin::prova
