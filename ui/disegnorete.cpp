/*
 * A framed widget that shows a recorded drawing and presents itself to screen readers as an image.
 * setDisegno loads the recording, which then gives both the preferred size and the content of each
 * paint.
 */
#include "disegnorete.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace quorvin {

namespace {

// Qt would offer a bare frame, which a screen reader does not announce.
QAccessibleInterface* comeimmagine(const QString& classe, QObject* oggetto)
{
    // Matched by text, so renaming the class or its namespace must be followed here. Null leaves
    // other classes to Qt.
    if (classe == QLatin1String("quorvin::DisegnoRete") && oggetto->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Graphic);
    }
    return nullptr;
}

// The line, then one pixel of the drawing's white paper.
constexpr int bordo = 2;

} // namespace

DisegnoRete::DisegnoRete(QWidget* genitore)
    : QFrame(genitore)
{
    // A static is initialised once, so the factory is installed with the first widget only.
    static const bool registrato = (QAccessible::installFactory(comeimmagine), true);
    Q_UNUSED(registrato)
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, Qt::white);
    setPalette(tavolozza);
    setAutoFillBackground(true);
}

QString DisegnoRete::disegno() const
{
    return file;
}

void DisegnoRete::setDisegno(const QString& nuovo)
{
    file = nuovo;
    registrazione = DisegnoRegistrato(file);
    // The new drawing may differ in size, so the layout has to ask again.
    updateGeometry();
    update();
}

QSize DisegnoRete::sizeHint() const
{
    // A drawing of 200 by 100 gives 204 by 104.
    return registrazione.dimensione() + QSize(2 * bordo, 2 * bordo);
}

void DisegnoRete::paintEvent(QPaintEvent* evento)
{
    QFrame::paintEvent(evento);
    QPainter pittore(this);
    pittore.translate(bordo, bordo);
    registrazione.disegna(pittore);
}

} // namespace quorvin
