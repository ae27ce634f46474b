#include "provafinestra.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace quorvin::prova {

// Both ways out end the program, "Esci" and closing the window: each runs the
// real event loop and expects it to return.
class Form1Uscita : public ProvaFinestra {
    Q_OBJECT

private slots:
    void esciTerminaIlProgramma();
    void chiudereLaFinestraTerminaIlProgramma();

private:
    void termina(const std::function<void()>& azione);
};

void Form1Uscita::termina(const std::function<void()>& azione)
{
    finestra().show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra()));
    QSignalSpy uscita(qApp, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, &finestra(), azione);
    // Only a program that failed to end ever gets here.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(uscita.count(), 1);
    QVERIFY(!finestra().isVisible());
    QVERIFY(mostrati().isEmpty());
}

void Form1Uscita::esciTerminaIlProgramma()
{
    termina([this] { clicca(QStringLiteral("Command3")); });
}

void Form1Uscita::chiudereLaFinestraTerminaIlProgramma()
{
    termina([this] { finestra().windowHandle()->close(); });
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::Form1Uscita)
#include "form1_uscita_prova.moc"
