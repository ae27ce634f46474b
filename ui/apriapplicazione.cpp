#include "apriapplicazione.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace quorvin {

namespace {

constexpr const char* prefisso = "quorvin: impossibile aprire la finestra: ";

// The scale factors that still give a window a person can use: at a quarter
// the text is three pixels high, at sixteen the window is some 12,600 pixels
// wide, within what X11 can make even on a screen that doubles it again.
constexpr double scalaminima = 0.25;
constexpr double scalamassima = 16;

// Qt reports a missing display or platform as warnings followed by a fatal
// message that aborts. While the application is being created, the messages
// are held back: a fatal one becomes one line that names what failed and a
// plain exit, the others are passed on once the application stands.
struct Trattenuto {
    QtMsgType tipo;
    QByteArray categoria;
    QString testo;
};

std::mutex guardia;
std::vector<Trattenuto> trattenuti;
// The platform the user named (-platform, or QT_QPA_PLATFORM), if any.
QString chiesta;

// The text between the first two double quotes after `dopo` in testo.
QString tracitazioni(const QString& testo, QLatin1String dopo)
{
    const qsizetype inizio = testo.indexOf(dopo);
    if (inizio < 0) {
        return {};
    }
    const qsizetype apre = testo.indexOf(QLatin1Char('"'), inizio + dopo.size());
    const qsizetype chiude = apre < 0 ? -1 : testo.indexOf(QLatin1Char('"'), apre + 1);
    return chiude < 0 ? QString() : testo.mid(apre + 1, chiude - apre - 1);
}

QString causa(const QString& fatale)
{
    // Only Qt's own English can tell the causes apart; what it does not
    // match falls to the general line.
    QString mancante;
    QString display;
    bool connessionemancata = false;
    for (const Trattenuto& messaggio : trattenuti) {
        const QString nome = tracitazioni(messaggio.testo, QLatin1String("Could not find the Qt platform plugin"));
        if (!nome.isEmpty()) {
            // QT_QPA_PLATFORM may name several, tried in turn.
            mancante += (mancante.isEmpty() ? QString() : QStringLiteral(";")) + nome;
        }
        const QLatin1String connessione("could not connect to display");
        if (messaggio.testo.startsWith(connessione)) {
            connessionemancata = true;
            display = messaggio.testo.mid(connessione.size()).trimmed();
        }
    }
    if (connessionemancata && !display.isEmpty()) {
        return QStringLiteral("il display %1 non è raggiungibile").arg(display);
    }
    if (connessionemancata) {
        return QStringLiteral("serve una sessione grafica (X11 o Wayland)");
    }
    if (!mancante.isEmpty()) {
        QString riga = QStringLiteral("la piattaforma grafica \"%1\" non è installata").arg(mancante);
        const QLatin1String disponibili("Available platform plugins are: ");
        const qsizetype elenco = fatale.indexOf(disponibili);
        if (elenco >= 0) {
            QString nomi = fatale.mid(elenco + disponibili.size()).trimmed();
            if (nomi.endsWith(QLatin1Char('.'))) {
                nomi.chop(1);
            }
            riga += QStringLiteral(" (disponibili: %1)").arg(nomi);
        }
        return riga;
    }
    if (!chiesta.isEmpty()) {
        return QStringLiteral("la piattaforma grafica \"%1\" non si è avviata").arg(chiesta);
    }
    return QStringLiteral("serve una sessione grafica (X11 o Wayland)");
}

[[noreturn]] void esci(const QString& riga)
{
    std::fputs(prefisso, stderr);
    std::fputs(riga.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    // Not exit(): a half-made application must not be torn down.
    std::_Exit(1);
}

void trattieni(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
{
    const std::lock_guard<std::mutex> chiuso(guardia);
    if (tipo == QtFatalMsg) {
        esci(causa(testo));
    }
    trattenuti.push_back({tipo, QByteArray(contesto.category), testo});
}

// -platform NAME on the command line wins over QT_QPA_PLATFORM, as in Qt;
// what follows a colon is the platform's options, not its name.
QString piattaformachiesta(int argc, char** argv)
{
    QString nome = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            nome = QString::fromLocal8Bit(argv[++i]);
        }
    }
    return nome.section(QLatin1Char(':'), 0, 0);
}

// A scale factor that cannot give a usable window is set aside with one
// line, as Qt sets aside the values of its other variables that it cannot
// use: the window opens at the screen's own scale.
void controllascala()
{
    const QByteArray valore = qgetenv("QT_SCALE_FACTOR");
    if (valore.isEmpty()) {
        return;
    }
    bool numero = false;
    // Read as Qt reads it.
    const double scala = valore.toDouble(&numero);
    if (numero && std::isfinite(scala) && scala >= scalaminima && scala <= scalamassima) {
        return;
    }
    std::fprintf(
        stderr, "quorvin: si ignora QT_SCALE_FACTOR=%s: il fattore di scala va da 0.25 a 16\n", valore.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace

std::unique_ptr<QApplication> apriapplicazione(int& argc, char** argv)
{
    controllascala();
    chiesta = piattaformachiesta(argc, argv);
    const QtMessageHandler precedente = qInstallMessageHandler(trattieni);
    auto applicazione = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(precedente);

    // A platform can stand with no screen at all (linuxfb with no frame
    // buffer), and Qt would abort at the first window.
    if (QGuiApplication::primaryScreen() == nullptr) {
        esci(QStringLiteral("la piattaforma grafica \"%1\" non ha schermi").arg(QGuiApplication::platformName()));
    }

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
