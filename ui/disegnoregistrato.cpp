/*
 * Loads a recorded drawing and replays it on a painter. The constructor checks the header and
 * keeps the bytes of the steps; disegna decodes them afresh at each call, and esegui turns each
 * step into painter calls. The steps follow each other with no length between them, so every case
 * must read exactly the fields that were recorded, in their order, or the next code is taken from
 * the wrong byte.
 */
#include "disegnoregistrato.h"

#include <QBrush>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <cstddef>
#include <cstring>

namespace quorvin {

namespace {

// Each recorded step goes to the painter call that hands the paint engine
// the very same primitive, so that it is rasterised the same way.
void esegui(QPainter& pittore, DisegnoRegistrato::Passo passo, QDataStream& s, const QTransform& base)
{
    using Passo = DisegnoRegistrato::Passo;
    switch (passo) {
    case Passo::stato: {
        QPen penna;
        QBrush pennello;
        QPointF origine;
        QTransform trasformazione;
        int suggerimenti = 0;
        int composizione = 0;
        double opacita = 1;
        s >> penna >> pennello >> origine >> trasformazione >> suggerimenti >> composizione >> opacita;
        pittore.setPen(penna);
        pittore.setBrush(pennello);
        pittore.setBrushOrigin(origine);
        // The recorded transform applies first, then the caller's. It replaces the one in force,
        // so transforms do not pile up from one state to the next, and without base the caller's
        // scale and position would be lost.
        pittore.setTransform(trasformazione * base);
        // setRenderHints touches only the hints it is given, so all are cleared first; otherwise
        // hints from an earlier state would stay on.
        pittore.setRenderHints(pittore.renderHints(), false);
        pittore.setRenderHints(QPainter::RenderHints(suggerimenti), true);
        pittore.setCompositionMode(QPainter::CompositionMode(composizione));
        pittore.setOpacity(opacita);
        break;
    }
    case Passo::tracciato: {
        QPainterPath tracciato;
        s >> tracciato;
        pittore.drawPath(tracciato);
        break;
    }
    case Passo::poligono: {
        int modo = 0;
        QPolygonF poligono;
        s >> modo >> poligono;
        // The mode picks the fill rule; a convex polygon needs none, and a polyline is left open
        // and unfilled.
        switch (QPaintEngine::PolygonDrawMode(modo)) {
        case QPaintEngine::OddEvenMode:
            pittore.drawPolygon(poligono, Qt::OddEvenFill);
            break;
        case QPaintEngine::WindingMode:
            pittore.drawPolygon(poligono, Qt::WindingFill);
            break;
        case QPaintEngine::ConvexMode:
            pittore.drawConvexPolygon(poligono);
            break;
        case QPaintEngine::PolylineMode:
            pittore.drawPolyline(poligono);
            break;
        }
        break;
    }
    case Passo::rettangoli: {
        QList<QRectF> rettangoli;
        s >> rettangoli;
        pittore.drawRects(rettangoli.constData(), int(rettangoli.size()));
        break;
    }
    case Passo::ellisse: {
        QRectF rettangolo;
        s >> rettangolo;
        pittore.drawEllipse(rettangolo);
        break;
    }
    case Passo::linee: {
        QList<QLineF> linee;
        s >> linee;
        pittore.drawLines(linee.constData(), int(linee.size()));
        break;
    }
    case Passo::punti: {
        QPolygonF punti;
        s >> punti;
        pittore.drawPoints(punti);
        break;
    }
    case Passo::immagine: {
        QRectF destinazione;
        QRectF origine;
        int conversione = 0;
        int formato = 0;
        QSize dimensione;
        qint64 riga = 0;
        QList<QRgb> colori;
        QByteArray pixel;
        s >> destinazione >> origine >> conversione >> formato >> dimensione >> riga >> colori >> pixel;
        QImage immagine(dimensione, QImage::Format(formato));
        // Must come before the copy: the image is null for an unusable size or format, and the
        // recorded line length must equal the one Qt chose here. At 40 bytes a line and 5 lines,
        // pixel must hold 200. The corrupt status set here also ends the loop in disegna.
        if (immagine.isNull() || riga != immagine.bytesPerLine() || pixel.size() != riga * dimensione.height()) {
            s.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        immagine.setColorTable(colori);
        for (int y = 0; y < dimensione.height(); ++y) {
            std::memcpy(immagine.scanLine(y), pixel.constData() + y * riga, std::size_t(riga));
        }
        pittore.drawImage(destinazione, immagine, origine, Qt::ImageConversionFlags(conversione));
        break;
    }
    }
}

} // namespace

DisegnoRegistrato::DisegnoRegistrato(const QString& file)
{
    QFile registrazione(file);
    if (!registrazione.open(QIODevice::ReadOnly)) {
        // Leaves both members as they are by default: no steps, and an invalid size that counts as
        // empty.
        return;
    }
    const QByteArray dati = registrazione.readAll();
    QDataStream s(dati);
    // Fixed to the format of the recording, so that a later Qt still decodes the types the same
    // way. disegna must set the same version.
    s.setVersion(QDataStream::Qt_6_0);
    quint32 letta = 0;
    QSize dimensione;
    s >> letta >> dimensione;
    // The members are set only after the mark and the size have been read properly, so a rejected
    // file leaves no half-filled drawing.
    if (letta != marca || s.status() != QDataStream::Ok) {
        return;
    }
    natura = dimensione;
    // The stream now stands just after the header, and what remains is the steps.
    passi = dati.mid(s.device()->pos());
}

QSize DisegnoRegistrato::dimensione() const
{
    return natura;
}

void DisegnoRegistrato::disegna(QPainter& pittore) const
{
    pittore.save();
    // Taken before the first step, since the state steps overwrite the painter's transform.
    const QTransform base = pittore.transform();
    QDataStream s(passi);
    s.setVersion(QDataStream::Qt_6_0);
    quint8 codice = 0;
    while (!s.atEnd()) {
        s >> codice;
        esegui(pittore, Passo(codice), s, base);
        // A step that cannot be read ends the replay; what was drawn before it stays.
        if (s.status() != QDataStream::Ok) {
            break;
        }
    }
    pittore.restore();
}

} // namespace quorvin
