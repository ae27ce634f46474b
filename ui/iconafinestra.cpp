/*
 * Supplies the window's icon at whatever size is asked for, drawing each combination of size and
 * mode once and then taking it from QPixmapCache while it stays there. paint converts its
 * rectangle to device pixels and goes through pixmap, which on a miss calls disegna and lets the
 * style alter the result for modes other than normal.
 */
#include "iconafinestra.h"

#include "disegnoregistrato.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace quorvin {

namespace {

// The hand-drawn pictures at their own sizes, the vector drawing scaled to
// any other; all three recorded at build time, so nothing is decoded here.
QPixmap disegna(const QSize& dimensione)
{
    QString sorgente = QStringLiteral(":/quorvin/quorvin.disegno");
    if (dimensione == QSize(16, 16)) {
        sorgente = QStringLiteral(":/quorvin/quorvin-16.disegno");
    } else if (dimensione == QSize(32, 32)) {
        sorgente = QStringLiteral(":/quorvin/quorvin-32.disegno");
    }
    const DisegnoRegistrato registrazione(sorgente);
    const QSize natura = registrazione.dimensione();
    QPixmap immagine(dimensione);
    immagine.fill(Qt::transparent);
    // A recording without a size leaves the pixmap transparent and avoids dividing by zero below.
    if (natura.isEmpty()) {
        return immagine;
    }
    QPainter pittore(&immagine);
    // Each axis is scaled by itself to fill the pixmap: 100 x 100 drawn at 50 x 25 gives factors
    // 0.5 and 0.25.
    pittore.scale(qreal(dimensione.width()) / natura.width(), qreal(dimensione.height()) / natura.height());
    registrazione.disegna(pittore);
    return immagine;
}

} // namespace

void IconaFinestra::paint(QPainter* pittore, const QRect& rettangolo, QIcon::Mode modo, QIcon::State stato)
{
    // On a screen with ratio 2, a 16 x 16 rectangle asks for 32 x 32 pixels and so gets the 32
    // pixel picture, not an enlarged one.
    const qreal scala = pittore->device()->devicePixelRatioF();
    pittore->drawPixmap(rettangolo, pixmap((QSizeF(rettangolo.size()) * scala).toSize(), modo, stato));
}

QPixmap IconaFinestra::pixmap(const QSize& dimensione, QIcon::Mode modo, QIcon::State stato)
{
    // The state changes nothing in the picture, so it stays out of the cache key; the mode does,
    // so it is part of it.
    Q_UNUSED(stato)
    if (dimensione.isEmpty()) {
        return {};
    }
    const QString chiave = QStringLiteral("quorvin-icon-%1x%2-%3")
                               .arg(dimensione.width())
                               .arg(dimensione.height())
                               .arg(static_cast<int>(modo));
    QPixmap immagine;
    if (QPixmapCache::find(chiave, &immagine)) {
        return immagine;
    }
    immagine = disegna(dimensione);
    if (modo != QIcon::Normal) {
        // Disabled and selected looks come from the style, as for any icon.
        QStyleOption opzione;
        opzione.palette = QApplication::palette();
        immagine = QApplication::style()->generatedIconPixmap(modo, immagine, &opzione);
    }
    QPixmapCache::insert(chiave, immagine);
    return immagine;
}

QList<QSize> IconaFinestra::availableSizes(QIcon::Mode modo, QIcon::State stato)
{
    Q_UNUSED(modo)
    Q_UNUSED(stato)
    return {QSize(16, 16), QSize(32, 32)};
}

QIconEngine* IconaFinestra::clone() const
{
    return new IconaFinestra(*this);
}

QString IconaFinestra::key() const
{
    return QStringLiteral("IconaFinestra");
}

} // namespace quorvin
