#pragma once

namespace quorvin {

// IEC 60063 series.
enum class Serie { E6, E12, E24, E48, E96 };

} // namespace quorvin
