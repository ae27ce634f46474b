#include "iconafinestra.h"

#include "disegnoregistrato.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace quorvin {

namespace {

// Told the format outright, Qt does not load every image plugin to ask
// which of them reads the file.
QPixmap png(const QString& percorso)
{
    QImageReader lettore(percorso, "png");
    lettore.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lettore.read());
}

QPixmap disegna(const QSize& size)
{
    if (size == QSize(16, 16)) {
        return png(QStringLiteral(":/quorvin/quorvin-16.png"));
    }
    if (size == QSize(32, 32)) {
        return png(QStringLiteral(":/quorvin/quorvin-32.png"));
    }
    const DisegnoRegistrato vettoriale(QStringLiteral(":/quorvin/quorvin.disegno"));
    const QSize natura = vettoriale.dimensione();
    QPixmap immagine(size);
    immagine.fill(Qt::transparent);
    if (natura.isEmpty()) {
        return immagine;
    }
    QPainter pittore(&immagine);
    pittore.scale(qreal(size.width()) / natura.width(), qreal(size.height()) / natura.height());
    vettoriale.disegna(pittore);
    return immagine;
}

} // namespace

void IconaFinestra::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scala = painter->device()->devicePixelRatioF();
    painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * scala).toSize(), mode, state));
}

QPixmap IconaFinestra::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(state)
    if (size.isEmpty()) {
        return {};
    }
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
    QPixmapCache::insert(chiave, immagine);
    return immagine;
}

QList<QSize> IconaFinestra::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(mode)
    Q_UNUSED(state)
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
