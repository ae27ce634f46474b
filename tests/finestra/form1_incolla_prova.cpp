#include "provafinestra.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <sys/resource.h>

namespace quorvin::prova {

// Long texts pasted into a field again and again: the memory stays bounded,
// while undo, the length limit and the cursor behave as a user expects.
class Form1Incolla : public ProvaFinestra {
    Q_OBJECT

private slots:
    void milleIncollatureNonFannoCrescereLaMemoria();
    void annullaDopoOgniIncollatura_data();
    void annullaDopoOgniIncollatura();
    void digitazioneLungaTieneCursoreEAnnulla();

private:
    // Clicks f, then Ctrl+A and Ctrl+V with testo on the clipboard.
    QLineEdit* incolla(const QString& testo);
};

namespace {

// Qt's own length limit of a line edit, which the fields keep.
constexpr qsizetype massimo = 32767;

long piccorss()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

void premi(QWidget* dove, Qt::Key tasto)
{
    QTest::keyClick(dove, tasto, Qt::ControlModifier);
}

} // namespace

QLineEdit* Form1Incolla::incolla(const QString& testo)
{
    QLineEdit* f = campo(QStringLiteral("Text1"));
    if (QApplication::focusWidget() != f) {
        QTest::mouseClick(f, Qt::LeftButton);
    }
    QApplication::clipboard()->setText(testo);
    premi(f, Qt::Key_A);
    premi(f, Qt::Key_V);
    return f;
}

void Form1Incolla::milleIncollatureNonFannoCrescereLaMemoria()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer holds freed memory back: the resident size says nothing here");
#endif
    QVERIFY(attiva());
    const QString lungo(massimo, QLatin1Char('7'));
    QLineEdit* f = incolla(lungo);
    QCOMPARE(f->text(), lungo);
    const long allinizio = piccorss();
    for (int i = 0; i < 1000; ++i) {
        premi(f, Qt::Key_A);
        premi(f, Qt::Key_V);
    }
    QCOMPARE(f->text(), lungo);
    const long allafine = piccorss();
    qInfo("peak RSS %ld KiB after the first paste, %ld KiB after 1,000 more", allinizio, allafine);
    QVERIFY2(allafine <= 2 * allinizio, qPrintable(QStringLiteral("%1 KiB > 2 x %2 KiB").arg(allafine).arg(allinizio)));
}

void Form1Incolla::annullaDopoOgniIncollatura_data()
{
    // What each Ctrl+Z leaves, as the number of pastes it shows: 0 is the
    // field's text before the first.
    QTest::addColumn<QStringList>("incollati");
    QTest::addColumn<int>("dopoilprimoannulla");
    QTest::addColumn<int>("dopoilsecondoannulla");
    const QString a(massimo, QLatin1Char('1'));
    const QString b(massimo, QLatin1Char('2'));
    const QString c(massimo, QLatin1Char('3'));
    // Short pastes keep the whole history, as in any line edit.
    QTest::newRow("brevi") << QStringList{"2", "3e5", "4.5"} << 2 << 1;
    // A long paste is undone; the history before it goes once it is long.
    QTest::newRow("uno lungo") << QStringList{a} << 0 << 0;
    QTest::newRow("tre lunghi") << QStringList{a, b, c} << 2 << 2;
    QTest::newRow("lo stesso tre volte") << QStringList{a, a, a} << 2 << 2;
    QTest::newRow("breve dopo lunghi") << QStringList{a, b, "5"} << 2 << 2;
    // What passes the limit is cut there, and undone whole.
    QTest::newRow("oltre il limite") << QStringList{QString(massimo + 100, QLatin1Char('4'))} << 0 << 0;
}

void Form1Incolla::annullaDopoOgniIncollatura()
{
    QFETCH(QStringList, incollati);
    QFETCH(int, dopoilprimoannulla);
    QFETCH(int, dopoilsecondoannulla);
    QVERIFY(attiva());
    QStringList tenuti{campo(QStringLiteral("Text1"))->text()};
    QLineEdit* f = nullptr;
    for (const QString& testo : incollati) {
        f = incolla(testo);
        tenuti << testo.left(massimo);
        QCOMPARE(f->text(), tenuti.back());
        QCOMPARE(f->cursorPosition(), f->text().size());
    }
    premi(f, Qt::Key_Z);
    QCOMPARE(f->text(), tenuti[dopoilprimoannulla]);
    premi(f, Qt::Key_Z);
    QCOMPARE(f->text(), tenuti[dopoilsecondoannulla]);
}

void Form1Incolla::digitazioneLungaTieneCursoreEAnnulla()
{
    QVERIFY(attiva());
    // A long text and a hundred keystrokes at its start: the history is
    // dropped on the way, and neither the cursor nor the text notice.
    const QString lungo(2000, QLatin1Char('5'));
    QLineEdit* f = incolla(lungo);
    QTest::keyClick(f, Qt::Key_Home);
    QString atteso = lungo;
    for (int i = 0; i < 100; ++i) {
        // A digit like the text's own, half the time, where only the cursor
        // says where it went in.
        const QChar cifra = QLatin1Char(i % 2 == 0 ? '8' : '5');
        QTest::keyClick(f, cifra.toLatin1());
        atteso.insert(i, cifra);
        QCOMPARE(f->cursorPosition(), i + 1);
    }
    QCOMPARE(f->text(), atteso);
    // Undo takes back the last keystrokes, never the long text.
    premi(f, Qt::Key_Z);
    QVERIFY(f->text().size() < atteso.size());
    QVERIFY(f->text().endsWith(lungo));
    QVERIFY(atteso.startsWith(f->text().left(f->text().size() - lungo.size())));
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::Form1Incolla)
#include "form1_incolla_prova.moc"
