#pragma once

namespace quorvin {

// |Γ| = |Zi - Rs| / |Zi + Rs|, Zi = Re + j·Im (Re >= 0): 1 for an infinite Zi.
double riflessione(double Re, double Im, double Rs);

// Γ itself, Re + j·Im of (Zi - Rs) / (Zi + Rs): 1 for an infinite Zi.
struct Riflessione {
    double Re;
    double Im;
};
Riflessione riflessionecomplessa(double Re, double Im, double Rs);

} // namespace quorvin
