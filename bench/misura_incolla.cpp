// What a long paste costs the window, again and again: f clicked, then
// Ctrl+A and Ctrl+V with 32,767 characters on the clipboard, N times. Prints
// the peak resident memory before and after, the growth per paste and the
// time per paste.
//
//   misura_incolla [pastes, default 1000]

#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double piccomib()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    const int volte = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (volte < 1) {
        std::fprintf(stderr, "usage: misura_incolla [pastes]\n");
        return 2;
    }
    quorvin::Form1 finestra;
    finestra.show();
    if (!QTest::qWaitForWindowExposed(&finestra)) {
        std::fprintf(stderr, "misura_incolla: the window did not show\n");
        return 1;
    }
    auto* f = finestra.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QTest::mouseClick(f, Qt::LeftButton);
    QApplication::clipboard()->setText(QString(32767, QLatin1Char('7')));

    const auto incolla = [f] {
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    };
    incolla();
    const double prima = piccomib();
    QElapsedTimer tempo;
    tempo.start();
    for (int i = 0; i < volte; ++i) {
        incolla();
    }
    const double millisecondi = static_cast<double>(tempo.nsecsElapsed()) / 1e6;
    const double dopo = piccomib();
    std::printf("Ctrl+A Ctrl+V of 32,767 characters in f, %d times, after one first paste\n", volte);
    std::printf("  peak RSS after the first paste  %10.2f MiB\n", prima);
    std::printf("  peak RSS after the last paste   %10.2f MiB\n", dopo);
    std::printf("  growth per paste                %10.2f KiB\n", (dopo - prima) * 1024.0 / volte);
    std::printf("  time per paste                  %10.3f ms\n", millisecondi / volte);
    return 0;
}
