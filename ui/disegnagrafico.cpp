/*
 * Paints a prepared plot with a painter: first the white ground, then the lines, and last the
 * labels, which therefore lie on top. Positions and sizes are taken from the plot unscaled, and
 * the painter's state is saved and restored around it all.
 */
#include "disegnagrafico.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace quorvin {

namespace {

QColor colore(unsigned rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// The plot's own dashes, which Qt counts in widths of the pen.
QPen penna(const Linea& linea)
{
    // A flat cap ends a dash at its own length; other caps would lengthen it and narrow the gaps.
    QPen p(colore(linea.colore), linea.spessore, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    // The width is a divisor below, so a line of width zero stays solid. A dash of 6 with a pen of
    // 1.5 is passed as 4.
    if (linea.tratto != Tratto::pieno && linea.spessore > 0) {
        const auto& motivo = linea.tratto == Tratto::tratteggiato ? motivotratteggiato : motivopunteggiato;
        p.setDashPattern({motivo[0] / linea.spessore, motivo[1] / linea.spessore});
    }
    return p;
}

} // namespace

void disegnagrafico(QPainter& pittore, const Grafico& grafico)
{
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.fillRect(QRectF(0, 0, grafico.larghezza, grafico.altezza), Qt::white);

    for (const Linea& linea : grafico.linee) {
        // front() below needs at least one point.
        if (linea.punti.empty()) {
            continue;
        }
        pittore.setPen(penna(linea));
        pittore.setBrush(Qt::NoBrush);
        // One path, so that a dash pattern runs on across the points.
        QPainterPath tracciato(QPointF(linea.punti.front().x, linea.punti.front().y));
        for (const Punto& p : linea.punti) {
            tracciato.lineTo(p.x, p.y);
        }
        pittore.drawPath(tracciato);
    }

    QFont carattere(QStringLiteral("Liberation Sans"));
    for (const Scritta& scritta : grafico.scritte) {
        // Qt takes whole pixels only, so the size is rounded.
        carattere.setPixelSize(qRound(scritta.corpo));
        pittore.setFont(carattere);
        pittore.setPen(colore(scritta.colore));
        const QString testo = QString::fromStdString(scritta.testo);
        const qreal larghezza = QFontMetricsF(carattere).horizontalAdvance(testo);
        // drawText starts at the left end of the baseline, so the text is moved left by none, half
        // or all of its width: centred on 100 and 40 wide, it starts at 80.
        const qreal spostamento = scritta.ancora == Ancora::inizio ? 0
            : scritta.ancora == Ancora::centro                     ? larghezza / 2
                                                                   : larghezza;
        pittore.drawText(QPointF(scritta.posizione.x - spostamento, scritta.posizione.y), testo);
    }
    pittore.restore();
}

} // namespace quorvin
