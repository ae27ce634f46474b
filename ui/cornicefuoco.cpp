#include "cornicefuoco.h"

#include <QApplication>
#include <QPainter>

namespace quorvin {

namespace {

constexpr int spessore = 2;

} // namespace

CorniceFuoco::CorniceFuoco(QWidget* finestra_)
    : QFocusFrame(finestra_)
    , finestra(finestra_)
{
    setObjectName(QStringLiteral("CorniceFuoco"));
    connect(qApp, &QApplication::focusChanged, this, &CorniceFuoco::segui);
}

void CorniceFuoco::segui(QWidget* /*prima*/, QWidget* ora)
{
    const bool mio = ora != nullptr && ora->parentWidget() == finestra && (ora->focusPolicy() & Qt::TabFocus);
    setWidget(mio ? ora : nullptr);
}

void CorniceFuoco::paintEvent(QPaintEvent* /*evento*/)
{
    const QWidget* controllo = widget();
    if (controllo == nullptr) {
        return;
    }
    // Just outside the control, on the background: the gaps of the layout
    // leave room for it whatever margin the style gives the frame.
    const QRect dentro(controllo->mapTo(parentWidget(), QPoint(0, 0)) - pos(), controllo->size());
    const QRect fuori = dentro.adjusted(-spessore, -spessore, spessore, spessore);
    QPainter pittore(this);
    pittore.fillRect(QRect(fuori.left(), fuori.top(), fuori.width(), spessore), Qt::black);
    pittore.fillRect(QRect(fuori.left(), dentro.bottom() + 1, fuori.width(), spessore), Qt::black);
    pittore.fillRect(QRect(fuori.left(), dentro.top(), spessore, dentro.height()), Qt::black);
    pittore.fillRect(QRect(dentro.right() + 1, dentro.top(), spessore, dentro.height()), Qt::black);
}

} // namespace quorvin
