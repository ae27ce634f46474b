#pragma once

#include "calcola.h"
#include "finestraanalisi.h"

#include <QObject>

#include <array>
#include <optional>

class QWidget;

namespace quorvin {

// The ways into "Analisi della rete" from the main window: a click on either
// drawing (for that form), F3 anywhere in the window, and the result boxes'
// context menu; each drawing shows a pointing hand and a tooltip that names
// the key, and offers a screen reader the click as its action, with the key.
// The analysis window is made on the first of these, follows the design of
// every "Calcola" that was not refused, and closes with the main window; a
// way in brings it back if minimised.
class IngressiAnalisi : public QObject {
    Q_OBJECT

public:
    // The key that opens the analysis from anywhere in the main window.
    static constexpr Qt::Key tasto = Qt::Key_F3;

    // disegni: the drawings of the low-pass and of the high-pass form.
    IngressiAnalisi(QWidget* principale, const std::array<QWidget*, numeroforme>& disegni);

    // After a "Calcola" that wrote the results, with the texts it read.
    void segui(const CampiRete& campi);
    // After "Azzera": nothing to analyse.
    void azzera();
    // Opens the window, or raises it, with the current cell on that form.
    void apri(Forma forma);
    // The form of a drawing, or none for any other widget.
    std::optional<Forma> forma(const QObject* disegno) const;
    void apridacasella(Casella casella);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* principale;
    std::array<QWidget*, numeroforme> disegni;
    std::optional<CampiRete> campi;
    FinestraAnalisi* finestra = nullptr;
};

} // namespace quorvin
