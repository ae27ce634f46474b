#pragma once

#include <cstdint>
#include <ctime>

namespace quorvin::prova {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process, so a parent's
// reading before it spawns a child and the child's own reading subtract.
inline std::int64_t istantens()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

} // namespace quorvin::prova
