#include "networkpicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Qt would offer a bare frame, which a screen reader does not announce.
QAccessibleInterface* comeimmagine(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String("NetworkPicture") && oggetto->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Graphic);
    }
    return nullptr;
}

// The line, then one pixel of the drawing's white paper.
constexpr int bordo = 2;

} // namespace

NetworkPicture::NetworkPicture(const QString& file, QWidget* parent)
    : QFrame(parent)
    , disegno(file)
{
    static const bool registrato = (QAccessible::installFactory(comeimmagine), true);
    Q_UNUSED(registrato)
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, Qt::white);
    setPalette(tavolozza);
    setAutoFillBackground(true);
}

QSize NetworkPicture::sizeHint() const
{
    return disegno.defaultSize() + QSize(2 * bordo, 2 * bordo);
}

void NetworkPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter pittore(this);
    disegno.render(&pittore, QRectF(QPointF(bordo, bordo), disegno.defaultSize()));
}
