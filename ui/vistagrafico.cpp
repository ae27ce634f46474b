/*
 * Shows a plot in a scroll area, drawn again for the width there is, enlarged when there is room
 * to spare and scrolled when there is too little. Setting or clearing the plot and each resize go
 * through adatta, which settles the drawing, its scale and the bars; origine and paintEvent then
 * only read that outcome. With no drawing function the viewport shows just its background.
 */
#include "vistagrafico.h"

#include "disegnagrafico.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvin {

namespace {

// Qt asks installed factories by class name, and a null answer lets it look further. The literal
// must match the name the class has in its meta-object: rename the class or the namespace alone
// and the view loses its role as a graphic.
QAccessibleInterface* comeimmagine(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String("quorvin::VistaGrafico") && oggetto->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Graphic);
    }
    return nullptr;
}

// Rounds up, so that a fraction of a pixel still gets room: 300.2 becomes 301.
int intero(double x)
{
    return static_cast<int>(std::ceil(x));
}

// A plot left over from options that no longer hold shows through the
// window's background, faint.
constexpr qreal opacitasuperata = 0.35;

} // namespace

VistaGrafico::VistaGrafico(QWidget* genitore)
    : QAbstractScrollArea(genitore)
    , attuale{}
{
    // The static makes the first view install the factory and later ones skip it; the comma gives
    // the initialiser a value.
    static const bool registrato = (QAccessible::installFactory(comeimmagine), true);
    Q_UNUSED(registrato)
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// `nuovo` is called at once, at the plot's own width, to learn the height that sizeHint reports.
// adatta may then draw it again for the room there is.
void VistaGrafico::impostadisegno(Disegna nuovo, double larghezza, double minimadisegno)
{
    disegna = std::move(nuovo);
    propria = larghezza;
    // Keeps the lower bound from passing the upper, which std::clamp in adatta requires.
    minima = std::min(minimadisegno, larghezza);
    attuale = disegna(propria);
    altezzapropria = attuale.altezza;
    updateGeometry();
    adatta();
    viewport()->update();
}

// The plot's own sizes stay as they were, so emptying the view does not change its size hints.
void VistaGrafico::svuota()
{
    disegna = nullptr;
    attuale = {};
    adatta();
    viewport()->update();
}

const Grafico& VistaGrafico::grafico() const
{
    return attuale;
}

qreal VistaGrafico::scala() const
{
    return ingrandimento;
}

QSize VistaGrafico::sizeHint() const
{
    const int cornice = 2 * frameWidth();
    return {intero(propria) + cornice, intero(altezzapropria) + cornice};
}

QSize VistaGrafico::minimumSizeHint() const
{
    const int cornice = 2 * frameWidth();
    // Counts the vertical bar's width, so that the narrowest drawing still fits across when it has
    // to scroll down.
    return {intero(minima) + cornice + verticalScrollBar()->sizeHint().width(), 4 * fontMetrics().height() + cornice};
}

void VistaGrafico::disegnaper(double larghezza)
{
    // adatta can ask several times in one pass; a plot already at that width is kept, as when only
    // the height changes.
    if (disegna && larghezza != attuale.larghezza) {
        attuale = disegna(larghezza);
    }
}

// Chooses the drawing's width, its scale and the scroll bars for the room
// there is, the bars' own room included: the policies are set here, never
// left to Qt, so that a bar that comes or goes does not undo the choice.
void VistaGrafico::adatta()
{
    QScrollBar* orizzontale = horizontalScrollBar();
    QScrollBar* verticale = verticalScrollBar();
    const bool frapposta = style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this);
    const int spazio = frapposta ? style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this) : 0;
    const int barrav = verticale->sizeHint().width() + spazio;
    const int barrao = orizzontale->sizeHint().height() + spazio;
    const bool conv = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const bool cono = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    // The viewport has already lost the room of the bars on show, so it is added back: 385 pixels
    // beside a bar of 15 make 400.
    const QSize area = viewport()->size() + QSize(conv ? barrav : 0, cono ? barrao : 0);

    bool servev = false;
    bool serveo = false;
    QSize vista = area;
    if (disegna) {
        // One bar takes room and can make the other necessary. The flags only ever turn on, so
        // there are at most two changes and the third round measures with the final bars; it
        // cannot swing back and forth.
        for (int giro = 0; giro < 3; ++giro) {
            vista = area - QSize(servev ? barrav : 0, serveo ? barrao : 0);
            disegnaper(std::clamp(static_cast<double>(vista.width()), minima, propria));
            ingrandimento = 1;
            if (vista.width() >= attuale.larghezza && vista.height() >= attuale.altezza) {
                // The smaller ratio keeps the whole plot in view: 600 by 400 in a space of 900 by
                // 500 gives 1.25, not 1.5.
                ingrandimento = std::min(vista.width() / attuale.larghezza, vista.height() / attuale.altezza);
            }
            const bool v = intero(attuale.altezza * ingrandimento) > vista.height();
            const bool o = intero(attuale.larghezza * ingrandimento) > vista.width();
            if (v == servev && o == serveo) {
                break;
            }
            servev = servev || v;
            serveo = serveo || o;
        }
    }
    // The range is the part out of sight: a plot 900 high in a view of 500 scrolls from 0 to 400.
    orizzontale->setRange(0, serveo ? intero(attuale.larghezza * ingrandimento) - vista.width() : 0);
    verticale->setRange(0, servev ? intero(attuale.altezza * ingrandimento) - vista.height() : 0);
    orizzontale->setPageStep(vista.width());
    verticale->setPageStep(vista.height());
    orizzontale->setSingleStep(fontMetrics().height());
    verticale->setSingleStep(fontMetrics().height());
    // The policies last: each lays the viewport out again, and so comes back
    // here, to the same choice.
    if (serveo != cono) {
        setHorizontalScrollBarPolicy(serveo ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
    if (servev != conv) {
        setVerticalScrollBarPolicy(servev ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

// The scaled plot's top left corner in viewport pixels. A plot 750 wide in 900 starts at 75; one
// that overflows starts at minus the bar's value.
QPointF VistaGrafico::origine() const
{
    const QSize vista = viewport()->size();
    const qreal larghezza = attuale.larghezza * ingrandimento;
    const qreal altezza = attuale.altezza * ingrandimento;
    // Centred across, at the top: plots of different heights in the tabs
    // keep their titles where the eye finds them.
    return {larghezza < vista.width() ? (vista.width() - larghezza) / 2 : -horizontalScrollBar()->value(),
        altezza < vista.height() ? 0.0 : -verticalScrollBar()->value()};
}

void VistaGrafico::paintEvent(QPaintEvent* /*evento*/)
{
    QPainter pittore(viewport());
    pittore.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    if (disegna && attuale.larghezza > 0 && attuale.altezza > 0) {
        pittore.save();
        if (!isEnabled()) {
            pittore.setOpacity(opacitasuperata);
        }
        // Moved before scaling, because the origin is in viewport pixels and would otherwise be
        // multiplied by the scale.
        pittore.translate(origine());
        pittore.scale(ingrandimento, ingrandimento);
        disegnagrafico(pittore, attuale);
        // Drops the scale and the faint opacity, so that the focus frame is drawn at full strength
        // in viewport pixels.
        pittore.restore();
    }
    if (hasFocus()) {
        // Inside the viewport, so that the plot's own edge stays visible.
        QPen penna(palette().color(QPalette::Highlight), 2);
        pittore.setPen(penna);
        pittore.setBrush(Qt::NoBrush);
        // Inset by half the pen's width, so that the whole stroke falls inside the viewport.
        pittore.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
}

void VistaGrafico::resizeEvent(QResizeEvent* /*evento*/)
{
    adatta();
}

void VistaGrafico::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // Repaints everything instead of shifting pixels: the focus frame belongs to the viewport and
    // must not travel with the plot.
    viewport()->update();
}

void VistaGrafico::changeEvent(QEvent* evento)
{
    // The opacity in paintEvent depends on this state.
    if (evento->type() == QEvent::EnabledChange) {
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(evento);
}

void VistaGrafico::focusInEvent(QFocusEvent* evento)
{
    // The focus frame is painted by paintEvent, so gaining focus, like losing it, needs a repaint.
    viewport()->update();
    QAbstractScrollArea::focusInEvent(evento);
}

void VistaGrafico::focusOutEvent(QFocusEvent* evento)
{
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(evento);
}

} // namespace quorvin
