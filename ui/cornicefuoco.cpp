#include "cornicefuoco.h"

#include <QApplication>
#include <QPainter>

namespace quorvin {

namespace {

constexpr int spessore = 2;

} // namespace

CorniceFuoco::CorniceFuoco(QWidget* finestra)
    : QWidget(finestra)
{
    setObjectName(QStringLiteral("CorniceFuoco"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, &CorniceFuoco::segui);
}

void CorniceFuoco::segui(QWidget* /*prima*/, QWidget* ora)
{
    if (ora == nullptr || ora->parentWidget() != parentWidget() || !(ora->focusPolicy() & Qt::TabFocus)) {
        hide();
        return;
    }
    // Outside the control, on the background: the gaps of the layout leave
    // room for it.
    setGeometry(ora->geometry().adjusted(-spessore, -spessore, spessore, spessore));
    raise();
    show();
    update();
}

void CorniceFuoco::paintEvent(QPaintEvent* /*evento*/)
{
    QPainter pittore(this);
    const QRect r = rect();
    pittore.fillRect(QRect(r.left(), r.top(), r.width(), spessore), Qt::black);
    pittore.fillRect(QRect(r.left(), r.bottom() - spessore + 1, r.width(), spessore), Qt::black);
    pittore.fillRect(QRect(r.left(), r.top(), spessore, r.height()), Qt::black);
    pittore.fillRect(QRect(r.right() - spessore + 1, r.top(), spessore, r.height()), Qt::black);
}

} // namespace quorvin
