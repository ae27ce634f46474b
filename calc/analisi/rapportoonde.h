#pragma once

#include <optional>

namespace quorvin {

// The SWR (1 + |Γ|) / (1 - |Γ|); none when it is infinite (|Γ| of 1 or more)
// or |Γ| is not a number.
std::optional<double> rapportoonde(double gamma);

} // namespace quorvin
