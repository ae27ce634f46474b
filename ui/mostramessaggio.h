#pragma once

class QString;
class QWidget;

namespace quorvin {

// The one way the program speaks outside its window: a modal box with the
// title of the window, no icon, the plain text and one OK button. Returns once
// the user has dismissed it.
void mostramessaggio(QWidget* genitore, const QString& testo);

} // namespace quorvin
