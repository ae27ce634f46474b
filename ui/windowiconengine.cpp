/*
 * Draws the window icon at whatever size and mode Qt asks for. Painting goes through the pixmap
 * method, which looks in the application-wide pixmap cache first and on a miss takes ready-made
 * pixels for 16x16 and 32x32, or renders the SVG for other sizes.
 */
#include "windowiconengine.h"

#include "iconpixels.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// Decoded when the program was built: reading a PNG here would scan the image
// plugins and page in libpng before the window could show.
QPixmap disegnato(const IconPixels& disegno)
{
    const QImage immagine(reinterpret_cast<const uchar*>(disegno.pixel), disegno.lato, disegno.lato,
        disegno.opaca ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    return QPixmap::fromImage(immagine);
}

QPixmap disegna(const QSize& size)
{
    if (size == QSize(16, 16)) {
        return disegnato(iconpixels16);
    }
    if (size == QSize(32, 32)) {
        return disegnato(iconpixels32);
    }
    QPixmap immagine(size);
    // A new QPixmap holds undefined pixels, so without this they would show wherever the SVG
    // paints nothing.
    immagine.fill(Qt::transparent);
    QSvgRenderer vettoriale(QStringLiteral(":/quorvin/quorvin.svg"));
    QPainter pittore(&immagine);
    vettoriale.render(&pittore);
    return immagine;
}

} // namespace

void WindowIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // The rectangle is in logical units: 16x16 on a screen scaled by 1.5 asks for 24x24 pixels,
    // rendered from the SVG rather than stretched.
    const qreal scala = painter->device()->devicePixelRatioF();
    painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * scala).toSize(), mode, state));
}

QPixmap WindowIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(state)
    if (size.isEmpty()) {
        return {};
    }
    // A normal 24x24 icon gets "quorvin-icon-24x24-0"; the state is left out because it never
    // changes the picture.
    const QString chiave
        = QStringLiteral("quorvin-icon-%1x%2-%3").arg(size.width()).arg(size.height()).arg(static_cast<int>(mode));
    QPixmap immagine;
    if (QPixmapCache::find(chiave, &immagine)) {
        return immagine;
    }
    immagine = disegna(size);
    if (mode != QIcon::Normal) {
        // Disabled and selected looks come from the style, as for any icon.
        QStyleOption opzione;
        opzione.palette = QApplication::palette();
        immagine = QApplication::style()->generatedIconPixmap(mode, immagine, &opzione);
    }
    // Stored after the style's change, so a hit needs no further work.
    QPixmapCache::insert(chiave, immagine);
    return immagine;
}

QList<QSize> WindowIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(mode)
    Q_UNUSED(state)
    return {QSize(16, 16), QSize(32, 32)};
}

QIconEngine* WindowIconEngine::clone() const
{
    // The caller owns the copy.
    return new WindowIconEngine(*this);
}

QString WindowIconEngine::key() const
{
    return QStringLiteral("WindowIconEngine");
}
