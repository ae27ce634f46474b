#pragma once

namespace quorvin {

// Reale1 + j·Immaginaria1 = 1 / (x + j·y). Inputs by value, so a caller may
// pass the same variable as input and output.
void reciproco(double x, double y, double& Reale1, double& Immaginaria1);

} // namespace quorvin
