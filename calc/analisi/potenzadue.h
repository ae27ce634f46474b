#pragma once

namespace quorvin {

// 2 to the power x, for |x| up to a few hundred, from the four operations
// alone, so that the last digit is the same with every C library. Exact for
// integer x.
double potenzadue(double x);

} // namespace quorvin
