#pragma once

namespace quorvin {

// |Γ| = |Zi - Rs| / |Zi + Rs|, Zi = Re + j·Im.
double riflessione(double Re, double Im, double Rs);

} // namespace quorvin
