#pragma once

namespace quorvin::prova {

// Writes on stdout, one a line, the font files, Qt libraries, Qt plugins,
// translations and shared memory (the window's image, which the X server
// reads) this process has mapped, each with the KiB of it resident:
// what its start-up has loaded so far. Then the rest of its resident memory
// in three lines (the program's own file, every other library, the heap and
// the anonymous mappings), and the total.
void stampamappati();

} // namespace quorvin::prova
