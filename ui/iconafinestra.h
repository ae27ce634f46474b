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

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
};

} // namespace quorvin
