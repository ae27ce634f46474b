#pragma once

namespace quorvin {

// Impedances and admittances are passed as real and imaginary part. Inputs are
// taken by value, so a caller may pass the same variable as input and output.

// Reale1 + j·Immaginaria1 = 1 / (x + j·y).
void reciproco(double x, double y, double& Reale1, double& Immaginaria1);

// Reale + j·Immaginaria = (a + j·b) in parallel with (c + j·d).
void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria);

// As above; also clears `calcolabile` when one of the three divisors x² + y²
// is zero, subnormal, infinite or NaN, i.e. when the result cannot be trusted.
void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria, bool& calcolabile);

} // namespace quorvin
