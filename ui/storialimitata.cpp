#include "storialimitata.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace quorvin {

StoriaLimitata::StoriaLimitata(QLineEdit* seguito)
    : QObject(seguito)
    , campo(seguito)
    , precedente(seguito->text())
{
    connect(seguito, &QLineEdit::textChanged, this, &StoriaLimitata::cambiato);
}

void StoriaLimitata::cambiato(const QString& testo)
{
    const QString prima = std::exchange(precedente, testo);
    // setText() empties the history itself; an undo records nothing.
    if (!campo->isUndoAvailable()) {
        registrati = 0;
        return;
    }
    if (campo->isRedoAvailable()) {
        return;
    }
    // Qt cannot have recorded more than the characters removed plus those
    // inserted, and those are at most the text before plus the text after:
    // the same text pasted over itself records both and changes nothing.
    const qsizetype massimo = prima.size() + testo.size();
    if (registrati + massimo <= limite) {
        registrati += massimo;
        return;
    }

    // The span the change replaced: what lies between the common head and
    // the common tail of the two texts.
    const qsizetype corto = std::min(prima.size(), testo.size());
    qsizetype testa = 0;
    while (testa < corto && prima[testa] == testo[testa]) {
        ++testa;
    }
    qsizetype coda = 0;
    while (coda < corto - testa && prima[prima.size() - 1 - coda] == testo[testo.size() - 1 - coda]) {
        ++coda;
    }
    const qsizetype tolti = prima.size() - testa - coda;
    const QString messi = testo.mid(testa, testo.size() - testa - coda);

    const int cursore = campo->cursorPosition();
    const int inizio = campo->selectionStart();
    const qsizetype selezionati = campo->selectedText().size();
    {
        // Whoever watches the field has seen the change once already.
        const QSignalBlocker muto(campo);
        campo->setText(prima);
        campo->setSelection(static_cast<int>(testa), static_cast<int>(tolti));
        campo->insert(messi);
        // Where the change left the cursor and the selection, not where the
        // insert does.
        const int lunghezza = static_cast<int>(selezionati);
        if (lunghezza > 0 && cursore == inizio) {
            campo->setSelection(inizio + lunghezza, -lunghezza);
        } else if (lunghezza > 0) {
            campo->setSelection(inizio, lunghezza);
        } else {
            campo->setCursorPosition(cursore);
        }
    }
    registrati = tolti + messi.size();
}

} // namespace quorvin
