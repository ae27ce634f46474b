/*
 * Puts a text on the clipboard and, where the platform supports it, on the mouse selection as
 * well.
 */
#include "copiaappunti.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quorvin {

void copiaappunti(const QString& testo)
{
    QClipboard* appunti = QGuiApplication::clipboard();
    appunti->setText(testo, QClipboard::Clipboard);
    if (appunti->supportsSelection()) {
        appunti->setText(testo, QClipboard::Selection);
    }
}

} // namespace quorvin
