#pragma once

class QWidget;

namespace quorvin::prova {

// Returns once the X server has handled every request sent so far: what was
// drawn is then in its framebuffer, not merely queued. Does nothing off X.
void attendiserver();

// When the first frame of `w` has reached the server, writes
// "firstframe <istantens>" on stdout and ends the process at once; with
// QUORVIN_MISURA_MAPPATI set, lists what it has mapped first (stampamappati).
void primoquadro(QWidget& w);

} // namespace quorvin::prova
