/*
 * Shows a Grafico in a widget, scaled to fit and centred. impostagrafico stores the new graph and
 * asks for layout and repaint; sizeHint and paintEvent then work from that stored copy.
 */
#include "vistagrafico.h"

#include "disegnagrafico.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvin {

namespace {

QAccessibleInterface* comeimmagine(const QString& classe, QObject* oggetto)
{
    // Must match the class name with its namespace; null leaves other classes to Qt's other
    // factories.
    if (classe == QLatin1String("quorvin::VistaGrafico") && oggetto->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

VistaGrafico::VistaGrafico(QWidget* genitore)
    : QWidget(genitore)
    , attuale{}
{
    // A static, so the factory is installed once however many views are created.
    static const bool registrato = (QAccessible::installFactory(comeimmagine), true);
    Q_UNUSED(registrato)
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VistaGrafico::impostagrafico(Grafico nuovo)
{
    attuale = std::move(nuovo);
    updateGeometry();
    update();
}

const Grafico& VistaGrafico::grafico() const
{
    return attuale;
}

QSize VistaGrafico::sizeHint() const
{
    return {static_cast<int>(std::ceil(attuale.larghezza)), static_cast<int>(std::ceil(attuale.altezza))};
}

void VistaGrafico::paintEvent(QPaintEvent* /*evento*/)
{
    QPainter pittore(this);
    pittore.fillRect(rect(), palette().color(QPalette::Window));
    // Keeps the divisions below away from zero.
    if (attuale.larghezza <= 0 || attuale.altezza <= 0) {
        return;
    }
    // The smaller ratio keeps the whole graph visible: 400x400 in an 800x400 widget gives scale 1
    // and a left margin of 200.
    const qreal scala = std::min(width() / attuale.larghezza, height() / attuale.altezza);
    pittore.translate((width() - scala * attuale.larghezza) / 2, (height() - scala * attuale.altezza) / 2);
    pittore.scale(scala, scala);
    disegnagrafico(pittore, attuale);
}

} // namespace quorvin
