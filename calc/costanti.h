#pragma once

namespace quorvin {

// The decimal value, not the double nearest to pi: every result of the
// program, down to its last digits, follows from it.
inline constexpr double pigreco = 3.141592654;
// With f in MHz, L in µH and C in pF only this factor is left over.
inline constexpr double fattoreunita = 1000000;

} // namespace quorvin
