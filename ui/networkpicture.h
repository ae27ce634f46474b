#pragma once

#include <QFrame>
#include <QSvgRenderer>

// A network drawing at its natural size inside a single-line frame, 2 pixels
// larger on every side. Drawn from its vector source on every paint, so it
// stays sharp at any scale; read out by a screen reader as an image.
class NetworkPicture : public QFrame {
    Q_OBJECT

public:
    explicit NetworkPicture(const QString& file, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer disegno;
};
