/*
 * Turns a reflection magnitude into an SWR; the negated test catches NaN too.
 */
#include "rapportoonde.h"

namespace quorvin {

std::optional<double> rapportoonde(double gamma)
{
    if (!(gamma < 1)) {
        return std::nullopt;
    }
    return (1 + gamma) / (1 - gamma);
}

} // namespace quorvin
