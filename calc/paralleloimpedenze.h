#pragma once

namespace quorvin {

// Reale + j·Immaginaria = (a + j·b) in parallel with (c + j·d). The outputs
// are written last, so a caller may pass the same variable as input and output.
void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria);

} // namespace quorvin
