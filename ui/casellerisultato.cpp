/*
 * Acts as a Qt event filter on the result labels, so plain QLabels gain a context menu,
 * whole-value selection and a single shared selection. The constructor installs the filter;
 * eventFilter then sees each label's events first and hands them to the menu or the selection
 * helpers. The array of labels is the shared state: its order gives the Casella passed to the
 * analysis callback.
 */
#include "casellerisultato.h"

#include "catalogo.h"
#include "copiaappunti.h"
#include "testorisultati.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quorvin {

CaselleRisultato::CaselleRisultato(
    const std::array<QLabel*, numerocaselle>& tutte, Analizza analizzarete, QObject* genitore)
    : QObject(genitore)
    , caselle(tutte)
    , analizza(std::move(analizzarete))
{
    for (QLabel* casella : caselle) {
        casella->setContextMenuPolicy(Qt::DefaultContextMenu);
        // QLabel::setTextInteractionFlags sets the focus policy again, so flags changed after this
        // point would undo it.
        casella->setFocusPolicy(Qt::NoFocus);
        casella->installEventFilter(this);
    }
}

// Returning true ends the event here; false lets the label handle it too.
bool CaselleRisultato::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Not a QLabel any more while its destructor runs.
    auto* casella = qobject_cast<QLabel*>(oggetto);
    if (casella == nullptr) {
        return false;
    }
    switch (evento->type()) {
    case QEvent::ContextMenu:
        menu(casella, static_cast<QContextMenuEvent*>(evento)->globalPos());
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            selezionatutto(casella);
            return true;
        }
        return false;
    // The other boxes are cleared first, then the label gets the press and can start its own
    // selection by dragging.
    case QEvent::MouseButtonPress:
        deselezionaaltre(casella);
        return false;
    default:
        return false;
    }
}

void CaselleRisultato::menu(QLabel* casella, const QPoint& dove)
{
    // Texts are copied before the menu opens, so "Copia" gives what was shown at the click even if
    // the boxes change while exec waits.
    std::array<std::string, numerocaselle> testi;
    std::transform(
        caselle.begin(), caselle.end(), testi.begin(), [](const QLabel* c) { return c->text().toStdString(); });
    const bool tuttevuote = std::all_of(testi.begin(), testi.end(), [](const std::string& t) { return t.empty(); });
    const QString valore = casella->text();
    const std::string tutti = testorisultati(testi);

    QMenu scelte(casella);
    QAction* uno = scelte.addAction(QStringLiteral("Copia"), [valore] { copiaappunti(valore); });
    uno->setEnabled(!valore.isEmpty());
    QAction* sei = scelte.addAction(
        QStringLiteral("Copia tutti i risultati"), [tutti] { copiaappunti(QString::fromStdString(tutti)); });
    sei->setEnabled(!tuttevuote);
    scelte.addSeparator();
    // The position in the array is the Casella value: the third label, index 2, gives casellaRe1.
    const auto quale = static_cast<Casella>(std::find(caselle.begin(), caselle.end(), casella) - caselle.begin());
    const std::string_view voce = testifinestraanalisi.analizzarete;
    QAction* analisi = scelte.addAction(
        QString::fromUtf8(voce.data(), static_cast<qsizetype>(voce.size())), [this, quale] { analizza(quale); });
    // The key that opens it from anywhere in the window, shown where it is learnt.
    analisi->setShortcut(QKeySequence(Qt::Key_F3));
    analisi->setShortcutVisibleInContextMenu(true);
    scelte.exec(dove);
}

void CaselleRisultato::selezionatutto(QLabel* casella)
{
    deselezionaaltre(casella);
    casella->setSelection(0, static_cast<int>(casella->text().size()));
    // As a selection made by dragging would.
    QClipboard* appunti = QGuiApplication::clipboard();
    // Only some platforms, such as X11, have this second clipboard. An empty box must not wipe
    // what it holds.
    if (appunti->supportsSelection() && !casella->text().isEmpty()) {
        appunti->setText(casella->text(), QClipboard::Selection);
    }
}

void CaselleRisultato::deselezionaaltre(const QLabel* casella)
{
    for (QLabel* altra : caselle) {
        if (altra != casella && altra->hasSelectedText()) {
            altra->setSelection(0, 0);
        }
    }
}

} // namespace quorvin
