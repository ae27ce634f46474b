#pragma once

#include "disegnoregistrato.h"

#include <QFrame>

namespace quorvin {

// A network drawing at its natural size inside a single-line frame, 2 pixels
// larger on every side. Replayed from the painter calls recorded from its SVG
// source on every paint, so it stays sharp at any scale; read out by a screen
// reader as an image.
class DisegnoRete : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString disegno READ disegno WRITE setDisegno)

public:
    explicit DisegnoRete(QWidget* genitore = nullptr);

    // The drawing as recorded at build time from its SVG file, a resource path.
    QString disegno() const;
    void setDisegno(const QString& file);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString file;
    DisegnoRegistrato registrazione;
};

} // namespace quorvin
