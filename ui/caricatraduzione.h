#pragma once

class QCoreApplication;

namespace quorvin {

// Puts Qt's own texts (a field's context menu, the message box's button, the
// names of keys) into Italian like the rest of the window, whatever the
// user's locale. Returns false when Qt's Italian catalogue is not installed;
// those texts then stay in English.
bool caricatraduzione(QCoreApplication& applicazione);

} // namespace quorvin
