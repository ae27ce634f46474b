#pragma once

namespace quorvin {

// An admittance g + j·h, in siemens.
struct Ammettenza {
    double g;
    double h;
};

// Reale + j·Immaginaria = (a + j·b) in parallel with (c + j·d), the
// reciprocal of the sum of their admittances, which is returned so that a
// caller can judge whether that last reciprocal kept its digits. The outputs
// are written last, so a caller may pass the same variable as input and output.
Ammettenza paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria);

} // namespace quorvin
