#pragma once

namespace quorvin {

// |a + j·b|, with neither overflow nor underflow on the way for any finite
// a and b, and the same last digit everywhere (no hypot of a C library).
double modulo(double a, double b);

} // namespace quorvin
