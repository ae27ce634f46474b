#include "premiconinvio.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace quorvin {

PremiConInvio::PremiConInvio(QObject* genitore)
    : QObject(genitore)
{
}

void PremiConInvio::segui(QAbstractButton* pulsante)
{
    pulsante->installEventFilter(this);
}

bool PremiConInvio::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
    if (!invio || (tasto->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // One press per keystroke: a held key must not run the command again and again.
    auto* pulsante = qobject_cast<QAbstractButton*>(oggetto);
    if (pulsante != nullptr && !tasto->isAutoRepeat()) {
        pulsante->click();
    }
    return true;
}

} // namespace quorvin
