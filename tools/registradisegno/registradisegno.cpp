// Records a drawing at build time for DisegnoRegistrato to replay: the calls
// Qt Svg makes on a painter to draw an SVG file, or the one call that draws a
// PNG file as Qt decodes it, as the paint engine receives them. The program
// then draws the same pixels without loading Qt Svg or an image decoder, or
// reading the image plugins, at start.
//
//   quorvin_registradisegno SOURCE.svg|SOURCE.png OUTPUT

#include "disegnoregistrato.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSvgRenderer>

#include <climits>
#include <cstdio>

namespace {

using Passo = quorvin::DisegnoRegistrato::Passo;

// Takes down every primitive and every change of state. What a replay could
// not give back the same (text, pixmaps, clipping, int coordinates) fails the
// recording instead.
class Registratore : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating gradients, transforms and the like with
    // simpler calls, so the engine receives the drawing as it was asked for. The stream is only
    // referenced and must outlive the engine.
    explicit Registratore(QDataStream& uscita)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , s(uscita)
    {
    }

    // Has its final answer only once the painter has finished, since any later call may still be
    // refused.
    bool riuscito() const
    {
        return !rifiutato;
    }

    bool begin(QPaintDevice*) override
    {
        return true;
    }
    bool end() override
    {
        return true;
    }
    Type type() const override
    {
        return QPaintEngine::User;
    }

    // Writes the whole state even when one flag is dirty, so a replay can set each state step
    // without merging it with earlier ones. The primitives that follow carry no pen, brush or
    // transform of their own.
    void updateState(const QPaintEngineState& stato) override
    {
        // Only a clip that is in force is refused; switching clipping off passes.
        if ((stato.state() & QPaintEngine::DirtyClipEnabled) && stato.isClipEnabled()) {
            rifiuta("clipping");
        }
        if ((stato.state() & (QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion))
            && stato.clipOperation() != Qt::NoClip) {
            rifiuta("clipping");
        }
        // The two transforms differ when a window or viewport is set. Requiring them to be equal
        // leaves a single transform to record.
        if (painter()->combinedTransform() != painter()->worldTransform()) {
            rifiuta("a window or viewport");
        }
        // The field order and the casts to fixed types are the format itself: a reader has to take
        // them back in the same order and widths.
        s << quint8(Passo::stato) << stato.pen() << stato.brush() << stato.brushOrigin() << stato.transform()
          << int(stato.renderHints()) << int(stato.compositionMode()) << double(stato.opacity());
    }

    void drawPath(const QPainterPath& tracciato) override
    {
        s << quint8(Passo::tracciato) << tracciato;
    }
    // The points belong to the caller and are copied into a list that also writes their count. The
    // mode is kept because it tells an open polyline from a closed polygon and selects the fill
    // rule.
    void drawPolygon(const QPointF* punti, int n, PolygonDrawMode modo) override
    {
        s << quint8(Passo::poligono) << int(modo) << QPolygonF(QList<QPointF>(punti, punti + n));
    }
    void drawRects(const QRectF* rettangoli, int n) override
    {
        s << quint8(Passo::rettangoli) << QList<QRectF>(rettangoli, rettangoli + n);
    }
    void drawEllipse(const QRectF& rettangolo) override
    {
        s << quint8(Passo::ellisse) << rettangolo;
    }
    void drawLines(const QLineF* linee, int n) override
    {
        s << quint8(Passo::linee) << QList<QLineF>(linee, linee + n);
    }
    void drawPoints(const QPointF* punti, int n) override
    {
        s << quint8(Passo::punti) << QPolygonF(QList<QPointF>(punti, punti + n));
    }

    // The base class would convert the integer overloads and pass them on to the floating-point
    // ones, so each is overridden to make the recording fail instead.
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override
    {
        rifiuta("integer coordinates");
    }
    void drawRects(const QRect*, int) override
    {
        rifiuta("integer coordinates");
    }
    void drawEllipse(const QRect&) override
    {
        rifiuta("integer coordinates");
    }
    void drawLines(const QLine*, int) override
    {
        rifiuta("integer coordinates");
    }
    void drawPoints(const QPoint*, int) override
    {
        rifiuta("integer coordinates");
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override
    {
        rifiuta("a pixmap");
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override
    {
        rifiuta("a pixmap");
    }
    void drawImage(const QRectF& destinazione, const QImage& immagine, const QRectF& origine,
        Qt::ImageConversionFlags conversione) override
    {
        // sizeInBytes covers whole scan lines, padding included, which is why bytesPerLine is
        // written too: without it the rows could not be located in the block.
        const QByteArray pixel(reinterpret_cast<const char*>(immagine.constBits()), immagine.sizeInBytes());
        s << quint8(Passo::immagine) << destinazione << origine << int(conversione) << int(immagine.format())
          << immagine.size() << qint64(immagine.bytesPerLine()) << immagine.colorTable() << pixel;
    }
    void drawTextItem(const QPointF&, const QTextItem&) override
    {
        rifiuta("text");
    }

private:
    // Cannot stop the painter, so it reports and sets a flag that nothing resets. Drawing goes on,
    // several messages may appear, and main drops the result at the end.
    void rifiuta(const char* cosa)
    {
        std::fprintf(stderr, "quorvin_registradisegno: the drawing uses %s, which cannot be recorded\n", cosa);
        rifiutato = true;
    }

    QDataStream& s;
    bool rifiutato = false;
};

// A paper of the drawing's natural size at 96 dots per inch, as a window
// offers at scale 1.
class Carta : public QPaintDevice {
public:
    // The engine is borrowed, not owned: it has to outlive the paper and any painter on it.
    Carta(QSize dimensione, QPaintEngine* motore)
        : misura(dimensione)
        , registratore(motore)
    {
    }

    QPaintEngine* paintEngine() const override
    {
        return registratore;
    }

protected:
    int metric(PaintDeviceMetric metrica) const override
    {
        switch (metrica) {
        case PdmWidth:
            return misura.width();
        case PdmHeight:
            return misura.height();
        case PdmWidthMM:
            // There are 25.4 mm to the inch, so 192 dots give 50.8 mm, rounded to 51.
            return qRound(misura.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(misura.height() * 25.4 / 96);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        // Qt divides this metric by the same scale to get the fractional ratio, which comes out as
        // 1.
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metrica);
    }

private:
    QSize misura;
    QPaintEngine* registratore;
};

} // namespace

// Exit status is 0 for a written recording, 2 for wrong arguments and 1 for any other failure, so
// a build step can stop on it.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvin_registradisegno SOURCE.svg|SOURCE.png OUTPUT\n");
        return 2;
    }
    // No application object: nothing here needs a display, a font or a plugin.
    const QString nome = QString::fromLocal8Bit(argv[1]);
    // Only one of these two gets loaded; the other stays invalid or null, and vettoriale.isValid()
    // picks the branch from then on.
    QSvgRenderer vettoriale;
    QImage immagine;
    if (nome.endsWith(QLatin1String(".png"))) {
        immagine.load(nome, "png");
    } else {
        vettoriale.load(nome);
    }
    if (!vettoriale.isValid() && immagine.isNull()) {
        std::fprintf(stderr, "quorvin_registradisegno: cannot read %s\n", argv[1]);
        return 1;
    }
    const QSize natura = vettoriale.isValid() ? vettoriale.defaultSize() : immagine.size();

    // The recording is built in memory, so a refused drawing never touches the output file.
    QByteArray dati;
    QBuffer memoria(&dati);
    memoria.open(QIODevice::WriteOnly);
    QDataStream s(&memoria);
    // Pins the encoding of pens, brushes and paths whatever Qt builds the tool; the reader must
    // set the same version.
    s.setVersion(QDataStream::Qt_6_0);
    // The mark and the size come first, ahead of any step the engine writes to the same stream.
    s << quorvin::DisegnoRegistrato::marca << natura;
    Registratore registratore(s);
    {
        // The inner scope ends the painter, then the paper, before the outcome is checked and
        // while the engine still exists.
        Carta carta(natura, &registratore);
        QPainter pittore(&carta);
        if (vettoriale.isValid()) {
            vettoriale.render(&pittore, QRectF(QPointF(0, 0), natura));
        } else {
            pittore.drawImage(QPointF(0, 0), immagine);
        }
    }
    if (!registratore.riuscito() || s.status() != QDataStream::Ok) {
        return 1;
    }

    QFile uscita(QString::fromLocal8Bit(argv[2]));
    // A short write counts as a failure, and flush brings out errors that buffering would hide,
    // such as a full disk.
    if (!uscita.open(QIODevice::WriteOnly) || uscita.write(dati) != dati.size() || !uscita.flush()) {
        std::fprintf(stderr, "quorvin_registradisegno: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
