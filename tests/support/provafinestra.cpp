/*
 * Gives each window test a fresh Form1 and ways to drive it: init builds the window and diverts
 * its messages into a list, the helpers find controls by name to read, fill or click them, and
 * cleanup destroys it all.
 */
#include "provafinestra.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

namespace quorvin::prova {

QString qtesto(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

ProvaFinestra::ProvaFinestra() = default;
ProvaFinestra::~ProvaFinestra() = default;

void ProvaFinestra::init()
{
    visti.clear();
    corrente = std::make_unique<Form1>();
    corrente->impostamostramessaggio([this](const QString& testo) { visti << testo; });
}

void ProvaFinestra::cleanup()
{
    sondamenu.reset();
    corrente.reset();
}

Form1& ProvaFinestra::finestra() const
{
    return *corrente;
}

const QStringList& ProvaFinestra::mostrati() const
{
    return visti;
}

// The new window gets no capturing callback, so mostrati() no longer grows. Control pointers taken
// earlier dangle. Resetting first keeps two windows from existing at once.
void ProvaFinestra::mostraveri()
{
    corrente.reset();
    corrente = std::make_unique<Form1>();
}

bool ProvaFinestra::attiva()
{
    corrente->show();
    corrente->activateWindow();
    return QTest::qWaitForWindowActive(corrente.get());
}

QLabel* ProvaFinestra::etichetta(const QString& nome) const
{
    return controllo<QLabel>(nome);
}

QLineEdit* ProvaFinestra::campo(const QString& nome) const
{
    return controllo<QLineEdit>(nome);
}

QPushButton* ProvaFinestra::pulsante(const QString& nome) const
{
    return controllo<QPushButton>(nome);
}

// Each name must belong to a QLabel directly under the window: a failed lookup gives null, which
// is dereferenced here.
QStringList ProvaFinestra::testicaselle() const
{
    QStringList testi;
    for (const QString& nome : nomicaselle) {
        testi << etichetta(nome)->text();
    }
    return testi;
}

QStringList ProvaFinestra::testicampi() const
{
    QStringList testi;
    for (const QString& nome : nomicampi) {
        testi << campo(nome)->text();
    }
    return testi;
}

void ProvaFinestra::scrivicampi(const QStringList& testi)
{
    for (qsizetype k = 0; k < nomicampi.size(); ++k) {
        // value() gives an empty string past the end, so a short list clears the remaining fields.
        campo(nomicampi[k])->setText(testi.value(k));
    }
}

void ProvaFinestra::clicca(const QString& nome)
{
    QTest::mouseClick(pulsante(nome), Qt::LeftButton);
}

// The timer is started before the event is sent, because a menu that runs its own event loop holds
// sendEvent until it closes; the timer then fires inside that loop.
void ProvaFinestra::aprimenu(QWidget* controllo, std::function<QAction*(QMenu&)> guarda)
{
    // Owned here, so that it never fires in a later test.
    sondamenu = std::make_unique<QTimer>();
    sondamenu->setSingleShot(true);
    connect(sondamenu.get(), &QTimer::timeout, this, [guarda = std::move(guarda)] {
        auto* aperto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without an open menu guarda is not called, and nothing here reports it.
        if (aperto == nullptr) {
            return;
        }
        QAction* scelta = guarda(*aperto);
        // Closed before the entry is triggered, so the action does not run under an open popup.
        aperto->close();
        if (scelta != nullptr) {
            scelta->trigger();
        }
    });
    sondamenu->start(0);
    const QPoint dove = controllo->rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, dove, controllo->mapToGlobal(dove));
    QApplication::sendEvent(controllo, &clic);
}

} // namespace quorvin::prova
