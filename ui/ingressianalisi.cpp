#include "ingressianalisi.h"

#include "catalogo.h"

#include <QEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace quorvin {

IngressiAnalisi::IngressiAnalisi(QWidget* finestraprincipale, const std::array<QWidget*, numeroforme>& tutti)
    : QObject(finestraprincipale)
    , principale(finestraprincipale)
    , disegni(tutti)
{
    for (QWidget* disegno : disegni) {
        disegno->setCursor(Qt::PointingHandCursor);
        disegno->setToolTip(QString::fromUtf8(testifinestraanalisi.suggerimento.data(),
            static_cast<qsizetype>(testifinestraanalisi.suggerimento.size())));
        disegno->installEventFilter(this);
    }
    principale->installEventFilter(this);
    auto* scorciatoia = new QShortcut(QKeySequence(tasto), principale);
    connect(scorciatoia, &QShortcut::activated, this, [this] { apri(passabasso); });
}

void IngressiAnalisi::segui(const CampiRete& nuovi)
{
    campi = nuovi;
    if (finestra != nullptr) {
        finestra->impostacampi(campi);
    }
}

void IngressiAnalisi::azzera()
{
    campi.reset();
    if (finestra != nullptr) {
        finestra->impostacampi(campi);
    }
}

void IngressiAnalisi::apri(Forma forma)
{
    if (finestra == nullptr) {
        finestra = new FinestraAnalisi(principale);
        finestra->impostacampi(campi);
    }
    finestra->evidenzia(forma);
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

void IngressiAnalisi::apridacasella(Casella casella)
{
    apri(casella == casellaRe2 || casella == casellaIm2 ? passaalto : passabasso);
}

bool IngressiAnalisi::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == principale) {
        if (evento->type() == QEvent::Close && finestra != nullptr) {
            finestra->close();
        }
        return false;
    }
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        const auto disegno = std::find(disegni.begin(), disegni.end(), oggetto);
        if (disegno != disegni.end()) {
            apri(static_cast<Forma>(disegno - disegni.begin()));
            return true;
        }
    }
    return false;
}

} // namespace quorvin
