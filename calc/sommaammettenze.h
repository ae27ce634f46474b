#pragma once

namespace quorvin {

// g + j·h = 1 / (a + j·b) + 1 / (c + j·d): the admittance of two impedances
// in parallel, whose reciprocal paralleloimpedenze gives.
void sommaammettenze(double a, double b, double c, double d, double& g, double& h);

} // namespace quorvin
