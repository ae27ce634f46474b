#pragma once

#include "analizzarete.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quorvin {

class VistaGrafico;

// The three field texts of a "Calcola" that was not refused.
struct CampiRete {
    QString f;
    QString RL;
    QString Rs;
};

// "Analisi della rete": the standard parts, the match, the bandwidth, the
// tolerance and the stress of the last design, both forms side by side
// beside the plot of their SWR, for the series, tolerance and power chosen
// in its controls. A window of its own, never modal; it only shows what the
// analysis returns.
class FinestraAnalisi : public QWidget {
    Q_OBJECT

public:
    // A window over `principale`, which it closes with.
    explicit FinestraAnalisi(QWidget* principale);
    ~FinestraAnalisi() override;

    // The design to analyse, or none (nothing calculated yet, or cleared).
    void impostacampi(const std::optional<CampiRete>& campi);
    // Puts the current cell on the first figure of that form.
    void evidenzia(Forma forma);

    // Shows one message and returns once it is dismissed; a modal box
    // unless replaced, e.g. by a test.
    using MostraMessaggio = std::function<void(const QString& testo)>;
    void impostamostramessaggio(MostraMessaggio nuovo);
    // Asks for the path to save to, given the dialog's title, the proposed
    // name and the file type; empty when cancelled. The save dialog unless
    // replaced, e.g. by a test.
    using ChiediFile = std::function<QString(const QString& titolo, const QString& nome, const QString& filtro)>;
    void impostachiedifile(ChiediFile nuovo);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void aggiorna();
    void mostraanalisi(const Analisi& analisi);
    void svuota(const QString& stato);
    void copia();
    void salvasvg();
    void salvapng();

    QComboBox* serie;
    QLineEdit* tolleranza;
    QLineEdit* potenza;
    QLabel* stato;
    QTableWidget* tabella;
    VistaGrafico* grafico;
    QPushButton* pulsantecopia;
    QPushButton* pulsantesvg;
    QPushButton* pulsantepng;

    std::optional<CampiRete> campi;
    std::optional<Analisi> mostrata;
    MostraMessaggio mostra;
    ChiediFile chiedifile;
};

} // namespace quorvin
