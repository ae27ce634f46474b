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
QPixmap disegna(const QSize& size)
{
    QString sorgente = QStringLiteral(":/quorvin/quorvin.disegno");
    if (size == QSize(16, 16)) {
        sorgente = QStringLiteral(":/quorvin/quorvin-16.disegno");
    } else if (size == QSize(32, 32)) {
        sorgente = QStringLiteral(":/quorvin/quorvin-32.disegno");
    }
    const DisegnoRegistrato registrazione(sorgente);
    const QSize natura = registrazione.dimensione();
    QPixmap immagine(size);
    immagine.fill(Qt::transparent);
    if (natura.isEmpty()) {
        return immagine;
    }
    QPainter pittore(&immagine);
    pittore.scale(qreal(size.width()) / natura.width(), qreal(size.height()) / natura.height());
    registrazione.disegna(pittore);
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
