#pragma once

#include <cstdint>

class QWidget;

namespace quorvinbench {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process, so a parent's
// reading before it spawns a child and the child's own reading subtract.
std::int64_t monotonicns();

// Returns once the X server has handled every request sent so far: what was
// drawn is then in its framebuffer, not merely queued. Does nothing off X.
void waitforserver();

// When the first frame of `w` has reached the server, writes
// "firstframe <monotonicns>" on stdout and ends the process at once.
void reportfirstframe(QWidget& w);

} // namespace quorvinbench
