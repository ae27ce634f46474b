// How long "Analisi della rete" takes to open: from a click on the low-pass
// drawing of a window that has just run "Calcola" until the analysis window's
// first frame is on the X server. The window is made on that click, so each
// run makes a new main window; the first run also pages in the code and the
// fonts, and is printed on its own.
//
//   misura_apertura [runs, default 30]

#include "form1.h"
#include "istantens.h"
#include "primoquadro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorvin::prova {

namespace {

// Notes when the first window named FinestraAnalisi has been painted and its
// frame has reached the server.
class OsservaAnalisi : public QObject {
public:
    bool arrivato() const
    {
        return fine != 0;
    }
    std::int64_t istante() const
    {
        return fine;
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && !visto && oggetto->objectName() == QLatin1String("FinestraAnalisi")) {
            visto = true;
            // Its children are painted and the frame flushed within this
            // event; a queued call runs once all of that has returned.
            QTimer::singleShot(0, this, [this] {
                attendiserver();
                fine = istantens();
            });
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    bool visto = false;
    std::int64_t fine = 0;
};

template <class Tipo> Tipo* controllo(const Form1& finestra, const char* nome)
{
    auto* c = finestra.findChild<Tipo*>(QLatin1String(nome));
    if (c == nullptr) {
        std::fprintf(stderr, "misura_apertura: the window has no %s\n", nome);
        std::exit(1);
    }
    return c;
}

// Milliseconds from the click to the frame, or a negative number on failure.
double apri()
{
    Form1 w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "misura_apertura: the window was never exposed (is DISPLAY set?)\n");
        return -1;
    }
    QTest::mouseClick(controllo<QPushButton>(w, "Command1"), Qt::LeftButton);
    QWidget* disegno = controllo<QWidget>(w, "Image1");
    QTest::qWait(20);
    attendiserver();

    OsservaAnalisi osservatore;
    qApp->installEventFilter(&osservatore);
    QElapsedTimer limite;
    limite.start();
    const std::int64_t inizio = istantens();
    QTest::mouseClick(disegno, Qt::LeftButton);
    while (!osservatore.arrivato()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (limite.elapsed() > 5000) {
            std::fprintf(stderr, "misura_apertura: the analysis window was not painted within 5 s\n");
            return -1;
        }
    }
    qApp->removeEventFilter(&osservatore);
    return static_cast<double>(osservatore.istante() - inizio) / 1e6;
}

} // namespace

} // namespace quorvin::prova

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int volte = argc > 1 ? std::atoi(argv[1]) : 30;
    if (volte < 2) {
        std::fprintf(stderr, "misura_apertura: at least two runs\n");
        return 2;
    }
    const double prima = quorvin::prova::apri();
    std::vector<double> poi;
    for (int i = 1; i < volte && prima >= 0; ++i) {
        poi.push_back(quorvin::prova::apri());
        if (poi.back() < 0) {
            return 1;
        }
    }
    if (prima < 0) {
        return 1;
    }
    std::sort(poi.begin(), poi.end());
    const auto quantile
        = [&](double q) { return poi[static_cast<std::size_t>(q * static_cast<double>(poi.size() - 1) + 0.5)]; };
    std::printf("Click on the low-pass drawing to the first frame of Analisi della rete on the X server\n");
    std::printf("  first in the process %.1f ms; then, each with a new main window, %zu runs:\n", prima, poi.size());
    std::printf("  median %.1f ms, p90 %.1f ms, min %.1f ms, max %.1f ms\n", quantile(0.5), quantile(0.9), poi.front(),
        poi.back());
    return 0;
}
