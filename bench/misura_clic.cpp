// How long a click on "Calcola" takes to reach the screen: from the press of
// the mouse on Command1 until the six result boxes have been repainted and
// the server has the new frame.
//
//   misura_clic [clicks, default 200]

#include "form1.h"
#include "istantens.h"
#include "primoquadro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorvin::prova {

namespace {

// Which of the watched labels have been painted since the last reset.
class ContaDipinte : public QObject {
public:
    explicit ContaDipinte(std::array<QLabel*, 6> osservate)
        : caselle(osservate)
    {
        for (QLabel* c : caselle) {
            c->installEventFilter(this);
        }
    }
    void azzera()
    {
        dipinte.fill(false);
    }
    bool tutte() const
    {
        return std::all_of(dipinte.begin(), dipinte.end(), [](bool b) { return b; });
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            const auto k = std::find(caselle.begin(), caselle.end(), oggetto);
            if (k != caselle.end()) {
                dipinte[static_cast<std::size_t>(k - caselle.begin())] = true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::array<QLabel*, 6> caselle;
    std::array<bool, 6> dipinte{};
};

// Two inputs whose six results all differ, so every box changes at every
// click (a label given its own text again does not repaint); neither has
// RL = Rs, which would open a message box.
constexpr std::array<std::array<const char*, 3>, 2> dati{{{"1", "100", "50"}, {"14.2", "50", "300"}}};

template <class Tipo> Tipo* controllo(const Form1& finestra, const char* nome)
{
    auto* c = finestra.findChild<Tipo*>(QLatin1String(nome));
    if (c == nullptr) {
        std::fprintf(stderr, "misura_clic: the window has no %s\n", nome);
        std::exit(1);
    }
    return c;
}

int misura(int clic)
{
    Form1 w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "misura_clic: the window was never exposed (is DISPLAY set?)\n");
        return 1;
    }

    ContaDipinte contatore(
        {controllo<QLabel>(w, "Label3"), controllo<QLabel>(w, "Label4"), controllo<QLabel>(w, "Label7"),
            controllo<QLabel>(w, "Label11"), controllo<QLabel>(w, "Label14"), controllo<QLabel>(w, "Label15")});
    const std::array<QLineEdit*, 3> campi{
        controllo<QLineEdit>(w, "Text1"), controllo<QLineEdit>(w, "Text2"), controllo<QLineEdit>(w, "Text3")};
    QPushButton* const calcola = controllo<QPushButton>(w, "Command1");

    std::vector<double> microsecondi;
    microsecondi.reserve(static_cast<std::size_t>(clic));
    for (int i = 0; i < clic; ++i) {
        const auto& d = dati[static_cast<std::size_t>(i % 2)];
        for (std::size_t k = 0; k < campi.size(); ++k) {
            campi[k]->setText(QString::fromLatin1(d[k]));
        }
        // Let the fields repaint and everything settle outside the measure.
        QTest::qWait(5);
        attendiserver();

        contatore.azzera();
        QElapsedTimer limite;
        limite.start();
        const std::int64_t inizio = istantens();
        QTest::mouseClick(calcola, Qt::LeftButton);
        // Each paint happens inside an event whose handler also flushes the
        // frame, so once all six are counted the frame has been sent.
        while (!contatore.tutte()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (limite.elapsed() > 5000) {
                std::fprintf(stderr, "misura_clic: the result boxes were not repainted within 5 s\n");
                return 1;
            }
        }
        attendiserver();
        const std::int64_t fine = istantens();
        microsecondi.push_back(static_cast<double>(fine - inizio) / 1e3);
    }

    std::sort(microsecondi.begin(), microsecondi.end());
    const auto quantile = [&](double q) {
        const auto k = static_cast<std::size_t>(q * static_cast<double>(microsecondi.size() - 1) + 0.5);
        return microsecondi[k];
    };
    std::printf("Click on Calcola to the six result boxes repainted on the X server, %d clicks\n", clic);
    std::printf("  median %.1f us, p90 %.1f us, min %.1f us, max %.1f us\n", quantile(0.5), quantile(0.9),
        microsecondi.front(), microsecondi.back());
    return 0;
}

} // namespace

} // namespace quorvin::prova

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int clic = argc > 1 ? std::atoi(argv[1]) : 200;
    if (clic < 1) {
        std::fprintf(stderr, "misura_clic: the number of clicks must be positive\n");
        return 2;
    }
    return quorvin::prova::misura(clic);
}
