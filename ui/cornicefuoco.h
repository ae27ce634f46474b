#pragma once

#include <QFocusFrame>

namespace quorvin {

// A black ring, two pixels wide, around whichever button or field of the
// window has the keyboard focus: it stands out against the teal background
// and against the control, where the style's own mark is faint. It follows
// the focus, and goes with it when the window is no longer active. A focus
// frame, so that screen readers pass over it.
class CorniceFuoco : public QFocusFrame {
public:
    explicit CorniceFuoco(QWidget* finestra);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void segui(QWidget* prima, QWidget* ora);

    QWidget* finestra;
};

} // namespace quorvin
