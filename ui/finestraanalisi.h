#pragma once

#include "analizzarete.h"
#include "catalogo.h"
#include "forma.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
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
// tolerance, the stress, the losses and the harmonics of the last design,
// both forms side by side, and the plots of the analysis in tabs of their own
// (the SWR, the Smith chart, the insertion loss), for the options chosen in
// its controls, one for each option of the catalogue that has a caption. A
// window of its own,
// never modal, that takes its size and place once, when first shown: as
// large as its contents want within the screen, and beside the main window
// where there is room. It only shows what the analysis returns.
class FinestraAnalisi : public QWidget {
    Q_OBJECT

public:
    // A window over `principale`, which it closes with, for a design or none.
    FinestraAnalisi(QWidget* principale, const std::optional<CampiRete>& campi);
    ~FinestraAnalisi() override;

    // The design to analyse, or none (nothing calculated yet, or cleared).
    void impostacampi(const std::optional<CampiRete>& campi);
    // Puts the current cell on the first figure of that form, and the table
    // on show.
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
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void disponi(const Analisi& tipica);
    void colloca();
    void aggiorna();
    void mostraanalisi(const Analisi& analisi);
    void riempitabella(const Analisi& analisi);
    void superata(const QString& messaggio);
    void posanota();
    void svuota(const QString& stato);
    void mostracomeattuale(bool attuale);
    void segnarifiuto(const QString& messaggio);
    std::size_t vistasalvata() const;
    // Asks where to save a file named for the design on show; empty when
    // cancelled or when nothing current is on show.
    QString chiedidove(
        std::string_view titolo, std::string_view radice, std::string_view estensione, const QString& filtro);
    void copia();
    void salvasvg();
    void salvapng();
    void salvacsv();
    void esporta(std::size_t genere, Forma forma);

    // Each option's control, in the catalogue's order; none for those the
    // window does not offer. The last one made, before the table on the way
    // round by Tab.
    std::array<QWidget*, numeroopzioni> controlli{};
    QWidget* ultimaopzione = nullptr;
    QLabel* stato;
    QLabel* nota;
    QTableWidget* tabella;
    QTabWidget* schede;
    QSplitter* divisore = nullptr; // only where the table has room beside the plots
    QWidget* contenuto = nullptr; // the splitter, or the tabs alone
    std::vector<VistaGrafico*> grafici; // one for each view, in the views' order
    QPushButton* pulsantecopia;
    QPushButton* pulsantesvg;
    QPushButton* pulsantepng;
    QPushButton* pulsantecsv;
    QPushButton* pulsanteesporta; // with a menu of each kind of file for each form

    std::optional<CampiRete> campi;
    std::optional<Analisi> mostrata;
    // Whether `mostrata` is the analysis of the options as written, and the
    // options it was made with.
    bool attuale = false;
    std::array<std::string, numeroopzioni> accettate;
    // A typical design, for the room the window takes before the first.
    std::optional<Analisi> tipica;
    bool collocata = false;
    MostraMessaggio mostra;
    ChiediFile chiedifile;
};

} // namespace quorvin
