#pragma once

class QString;

namespace quorvin {

// To the clipboard, and to the X selection where there is one, so that both
// Ctrl+V and the middle button paste it.
void copiaappunti(const QString& testo);

} // namespace quorvin
