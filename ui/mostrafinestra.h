#pragma once

class QWidget;

namespace quorvin {

// Shows the program's window where it fits wholly on the screen that holds
// its stored place, without a maximise button: its size is fixed.
void mostrafinestra(QWidget& finestra);

} // namespace quorvin
