#pragma once

#include <QObject>

class QAbstractButton;

namespace quorvin {

// Return and keypad Enter press the focused button, as Space does. The
// buttons are no dialog's default, so Qt leaves Enter to the default button,
// and the window has none: Enter in a field must press nothing.
class PremiConInvio : public QObject {
public:
    explicit PremiConInvio(QObject* genitore);

    void segui(QAbstractButton* pulsante);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

} // namespace quorvin
