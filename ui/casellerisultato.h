#pragma once

#include "calcola.h"

#include <QObject>

#include <array>
#include <functional>

class QLabel;

namespace quorvin {

// What the mouse does on the six result boxes: a right-click offers "Copia"
// (the box's value as shown), "Copia tutti i risultati" (all six with their
// captions and units) and "Analizza la rete…"; a double-click selects the
// whole value; and a selection in one box clears those in the others. The
// boxes never take the keyboard focus.
class CaselleRisultato : public QObject {
public:
    // Opens the analysis of the network, from the box that was clicked.
    using Analizza = std::function<void(Casella casella)>;

    // The boxes in the order of quorvin::Casella.
    CaselleRisultato(const std::array<QLabel*, numerocaselle>& caselle, Analizza analizza, QObject* genitore);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void menu(QLabel* casella, const QPoint& dove);
    void selezionatutto(QLabel* casella);
    void deselezionaaltre(const QLabel* casella);

    std::array<QLabel*, numerocaselle> caselle;
    Analizza analizza;
};

} // namespace quorvin
