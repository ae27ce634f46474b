#pragma once

#include "graficoanalisi.h"

#include <QAbstractScrollArea>

#include <functional>

namespace quorvin {

// A plot of the analysis, drawn for the room it has: at the width of that
// room between the narrowest its description allows and its own width, and
// past its own size scaled up with its proportions kept. It is never drawn
// smaller: where the room is short it scrolls, by mouse and by the arrow keys,
// so that its text stays as large as on the page. Greyed while disabled. Read
// out by a screen reader as an image with the name it is given.
class VistaGrafico : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The description of the plot at a width, in its own pixels.
    using Disegna = std::function<Grafico(double larghezza)>;

    explicit VistaGrafico(QWidget* genitore = nullptr);

    // What to draw: at `larghezza` where there is room, down to `minima`.
    void impostadisegno(Disegna nuovo, double larghezza, double minima);
    // Nothing to draw.
    void svuota();

    // The description as drawn now, and the screen's pixels for each of its
    // own, never fewer than one.
    const Grafico& grafico() const;
    qreal scala() const;

    // The plot at its own width, whole.
    QSize sizeHint() const override;
    // The narrowest plot, a few lines of it high.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void adatta();
    void disegnaper(double larghezza);
    QPointF origine() const;

    Disegna disegna;
    double propria = 0;
    double minima = 0;
    // The description's height at its own width, for the size hint.
    double altezzapropria = 0;
    Grafico attuale;
    qreal ingrandimento = 1;
};

} // namespace quorvin
