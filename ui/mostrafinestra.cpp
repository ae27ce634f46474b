#include "mostrafinestra.h"

#include "collocafinestra.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvin {

namespace {

// Moves the window so that `occupato`, what it takes on screen, fits in the
// free area of the screen that holds its top-left corner.
void colloca(QWidget& finestra, const QRect& occupato)
{
    const QScreen* schermo = QGuiApplication::screenAt(occupato.topLeft());
    if (schermo == nullptr) {
        schermo = QGuiApplication::primaryScreen();
    }
    if (schermo == nullptr) {
        return;
    }
    const QPoint posto = collocafinestra(occupato, schermo->availableGeometry());
    if (posto != occupato.topLeft()) {
        finestra.move(posto);
    }
}

// A window manager frames the window only once it is shown, and the title
// bar may then reach past the screen's edge: once the frame is known, the
// window is placed again with it, and then left to the user.
class CollocaConCornice : public QObject {
public:
    explicit CollocaConCornice(QWidget& finestra)
        : QObject(&finestra)
    {
        finestra.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) {
            auto* finestra = static_cast<QWidget*>(oggetto);
            const QRect cornice = finestra->frameGeometry();
            if (cornice != finestra->geometry()) {
                finestra->removeEventFilter(this);
                deleteLater();
                colloca(*finestra, cornice);
            }
        }
        return false;
    }
};

} // namespace

void mostrafinestra(QWidget& finestra)
{
    finestra.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Before the frame exists, the window alone.
    colloca(finestra, QRect(finestra.pos(), finestra.size()));
    new CollocaConCornice(finestra);
    finestra.show();
}

} // namespace quorvin
