#include "apriapplicazione.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace quorvin {

namespace {

constexpr const char* senzaschermo
    = "quorvin: impossibile aprire la finestra: serve una sessione grafica (X11 o Wayland)\n";

// Qt reports a missing display as warnings followed by a fatal message that
// aborts. While the application is being created, the messages are held
// back: a fatal one becomes the one line above and a plain exit, the others
// are passed on once the application stands.
struct Trattenuto {
    QtMsgType tipo;
    QByteArray categoria;
    QString testo;
};

std::mutex guardia;
std::vector<Trattenuto> trattenuti;

void trattieni(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
{
    if (tipo == QtFatalMsg) {
        std::fputs(senzaschermo, stderr);
        // Not exit(): the half-made application must not be torn down.
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> chiuso(guardia);
    trattenuti.push_back({tipo, QByteArray(contesto.category), testo});
}

} // namespace

std::unique_ptr<QApplication> apriapplicazione(int& argc, char** argv)
{
    const QtMessageHandler precedente = qInstallMessageHandler(trattieni);
    auto applicazione = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(precedente);

    std::vector<Trattenuto> dapassare;
    {
        const std::lock_guard<std::mutex> chiuso(guardia);
        dapassare.swap(trattenuti);
    }
    for (const Trattenuto& messaggio : dapassare) {
        const char* categoria = messaggio.categoria.isEmpty() ? nullptr : messaggio.categoria.constData();
        const QMessageLogContext contesto(nullptr, 0, nullptr, categoria);
        precedente(messaggio.tipo, contesto, messaggio.testo);
    }

    // Lets Wayland desktops match the window to its installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvin.Quorvin"));
    return applicazione;
}

} // namespace quorvin
