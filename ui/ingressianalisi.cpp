/*
 * Gives the main window's drawings, its result boxes, a key and screen readers one way into the
 * analysis window: each route ends in apri() with the Forma to highlight. The fields last accepted
 * are kept here, so a window first made at opening starts from the current design, and segui() and
 * azzera() pass later changes on to it. An event filter catches clicks on the drawings and the
 * closing of the main window.
 */
#include "ingressianalisi.h"

#include "catalogo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace quorvin {

namespace {

QString suggerimento()
{
    // A string_view need not end in a null, so its size goes with it.
    const std::string_view testo = testifinestraanalisi.suggerimento;
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// A drawing as a screen reader meets it: the image it was, with the click
// that opens the analysis as its one action, described by the tooltip and
// bound to the key.
class DisegnoApribile : public QAccessibleWidget {
public:
    DisegnoApribile(QWidget* disegno, IngressiAnalisi* da, Forma sua)
        : QAccessibleWidget(disegno, QAccessible::Graphic)
        , ingressi(da)
        , forma(sua)
    {
    }

    QStringList actionNames() const override
    {
        return {pressAction()};
    }
    QString localizedActionDescription(const QString& azione) const override
    {
        return azione == pressAction() ? suggerimento() : QString();
    }
    QStringList keyBindingsForAction(const QString& azione) const override
    {
        if (azione != pressAction()) {
            return {};
        }
        return {QKeySequence(IngressiAnalisi::tasto).toString(QKeySequence::NativeText)};
    }
    void doAction(const QString& azione) override
    {
        if (azione == pressAction() && ingressi != nullptr) {
            ingressi->apri(forma);
        }
    }

private:
    // A screen reader may hold this interface after its IngressiAnalisi is gone; the pointer then
    // turns null and doAction() does nothing.
    QPointer<IngressiAnalisi> ingressi;
    Forma forma;
};

// Asked once an object, for its own class, before Qt's own factories.
QAccessibleInterface* comedisegnoapribile(const QString& classe, QObject* oggetto)
{
    if (!oggetto->isWidgetType() || classe != QLatin1String(oggetto->metaObject()->className())) {
        return nullptr;
    }
    auto* disegno = static_cast<QWidget*>(oggetto);
    const QWidget* finestra = disegno->window();
    // Relies on the drawing's top-level window being the parent given to IngressiAnalisi. A null
    // result leaves the widget to the other factories.
    for (IngressiAnalisi* ingressi : finestra->findChildren<IngressiAnalisi*>(Qt::FindDirectChildrenOnly)) {
        if (const std::optional<Forma> f = ingressi->forma(disegno)) {
            return new DisegnoApribile(disegno, ingressi, *f);
        }
    }
    return nullptr;
}

} // namespace

IngressiAnalisi::IngressiAnalisi(QWidget* finestraprincipale, const std::array<QWidget*, numeroforme>& tutti)
    : QObject(finestraprincipale)
    , principale(finestraprincipale)
    , disegni(tutti)
{
    // The static makes the installation happen once per process, and it must come before the loop,
    // so that an interface dropped there is rebuilt by this factory.
    static const bool registrato = (QAccessible::installFactory(comedisegnoapribile), true);
    Q_UNUSED(registrato)
    for (QWidget* disegno : disegni) {
        disegno->setCursor(Qt::PointingHandCursor);
        disegno->setToolTip(suggerimento());
        disegno->installEventFilter(this);
        // Qt may have made the drawing's plain interface while the window
        // was set up; dropped, it is made again as the one above.
        if (QAccessibleInterface* fatta = QAccessible::queryAccessibleInterface(disegno);
            fatta != nullptr && dynamic_cast<DisegnoApribile*>(fatta) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(fatta));
        }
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
        finestra = new FinestraAnalisi(principale, campi);
    }
    // Set before showing, so the window appears with the right cell current.
    finestra->evidenzia(forma);
    if (finestra->isMinimized()) {
        // Clears only the minimised bit, so a maximised window comes back maximised.
        finestra->setWindowState(finestra->windowState() & ~Qt::WindowMinimized);
    }
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

std::optional<Forma> IngressiAnalisi::forma(const QObject* disegno) const
{
    const auto trovato = std::find(disegni.begin(), disegni.end(), disegno);
    if (trovato == disegni.end()) {
        return std::nullopt;
    }
    // The position is the Forma itself, so the array given to the constructor must follow the
    // enum's order: the drawing at index 1 yields the Forma of value 1.
    return static_cast<Forma>(trovato - disegni.begin());
}

void IngressiAnalisi::apridacasella(Casella casella)
{
    // The two boxes named here belong to passaalto; any other falls to passabasso.
    apri(casella == casellaRe2 || casella == casellaIm2 ? passaalto : passabasso);
}

bool IngressiAnalisi::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == principale) {
        // The filter runs before the main window handles its own close, and returning false lets
        // that close go on.
        if (evento->type() == QEvent::Close && finestra != nullptr) {
            finestra->close();
        }
        return false;
    }
    // The type is tested first because the cast is valid only for a mouse event.
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (const std::optional<Forma> f = forma(oggetto)) {
            apri(*f);
            return true;
        }
    }
    return false;
}

} // namespace quorvin
