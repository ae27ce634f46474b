#include "form1.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Both ways out end the program, "Esci" and closing the window: each runs the
// real event loop and expects it to return.
class Form1QuitTest : public QObject {
    Q_OBJECT

private slots:
    void esciEndsTheProgram();
    void closingTheWindowEndsTheProgram();

private:
    void ends(Form1& form, const std::function<void()>& action);
};

void Form1QuitTest::ends(Form1& form, const std::function<void()>& action)
{
    form.impostamessaggio([](const QString& testo) { QFAIL(qPrintable(testo)); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, &form, action);
    // Only a program that failed to end ever gets here.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!form.isVisible());
}

void Form1QuitTest::esciEndsTheProgram()
{
    Form1 form;
    ends(form, [&] { QTest::mouseClick(form.Command3, Qt::LeftButton); });
}

void Form1QuitTest::closingTheWindowEndsTheProgram()
{
    Form1 form;
    ends(form, [&] { form.windowHandle()->close(); });
}

QTEST_MAIN(Form1QuitTest)
#include "form1_quit_test.moc"
