#pragma once

#include <QIconEngine>

namespace quorvin {

// The window's icon: the hand-drawn 16-colour pictures at 16 and 32 pixels,
// the vector drawing at every other size. Only the two pictures are offered to
// the window manager, so nothing is drawn at start-up; nothing is read until
// asked for.
class IconaFinestra : public QIconEngine {
public:
    IconaFinestra() = default;

    void paint(QPainter* pittore, const QRect& rettangolo, QIcon::Mode modo, QIcon::State stato) override;
    QPixmap pixmap(const QSize& dimensione, QIcon::Mode modo, QIcon::State stato) override;
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State stato) override;
    QIconEngine* clone() const override;
    QString key() const override;
};

} // namespace quorvin
