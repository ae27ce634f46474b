#pragma once

#include "graficoanalisi.h"

#include <QWidget>

namespace quorvin {

// The plot of the analysis at its natural size or larger, its proportions
// kept; read out by a screen reader as an image with the name it is given.
class VistaGrafico : public QWidget {
    Q_OBJECT

public:
    explicit VistaGrafico(QWidget* genitore = nullptr);

    void impostagrafico(Grafico nuovo);
    const Grafico& grafico() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Grafico attuale;
};

} // namespace quorvin
