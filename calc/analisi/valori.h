#pragma once

namespace quorvin {

// Which parts an export describes: the network one would build, with the
// chosen standard values and their losses, or the design's own ideal values,
// lossless.
enum class Valori { normalizzati, ideali };

} // namespace quorvin
