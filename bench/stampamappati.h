#pragma once

namespace quorvin::prova {

// Writes on stdout, one a line and each once, the font files, Qt libraries, Qt
// plugins and translations this process has mapped: what its start-up has
// loaded so far.
void stampamappati();

} // namespace quorvin::prova
