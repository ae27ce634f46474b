#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QPainter;

namespace quorvin {

// A drawing as recorded at build time from its source (quorvin_registradisegno):
// the calls Qt Svg makes on a painter to draw an SVG file, or the one call
// that draws a PNG file as Qt decodes it, replayed on any painter. It comes
// out exactly as from its source, without Qt Svg, an image decoder or the
// image plugins.
class DisegnoRegistrato {
public:
    // A recording: the mark, the natural size, then steps, each a code and
    // what it holds, in QDataStream's Qt 6.0 form.
    static constexpr quint32 marca = 0x51524431;
    enum class Passo : quint8 {
        stato, // QPen, QBrush, brush origin, world transform, render hints, composition mode, opacity
        tracciato, // QPainterPath
        poligono, // QPaintEngine::PolygonDrawMode as an int, QPolygonF
        rettangoli, // QList<QRectF>
        ellisse, // QRectF
        linee, // QList<QLineF>
        punti, // QPolygonF
        immagine, // target QRectF, source QRectF, conversion flags as an int, then the image: its
                  // QImage::Format as an int, QSize, bytes a line as a qint64, colour table, pixels
    };

    DisegnoRegistrato() = default;
    // Reads a recording, e.g. a resource; an unreadable one is empty.
    explicit DisegnoRegistrato(const QString& file);

    // The size of the drawing's paper; empty if there is no drawing.
    QSize dimensione() const;

    // Draws at the natural size, from the painter's origin and in its transform.
    void disegna(QPainter& pittore) const;

private:
    QByteArray passi;
    QSize natura;
};

} // namespace quorvin
