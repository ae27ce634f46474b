/*
 * Tests the window's two commands, its message box and its static impedance routines, mostly
 * against expected values written out here. Each window test builds its own Form1, whose initial
 * fields compute to iniziali, fills the fields through scrivi where it needs others, presses a
 * button and reads back through caselle, campi and didascalie. A callback given to
 * impostamessaggio usually stands in for the message box and records the texts; realMessageBox
 * installs none, so the real box opens and a timer closes it. The expected lists depend on the
 * fixed order in which those readers return the texts.
 */
#include "form1.h"
#include "impedance.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QAccessible>

// "Calcola", "Azzera" and the message box, clicked as a user clicks them.
// ctest runs this under LC_ALL=C.UTF-8, so the results carry a point.
class Form1CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void calcola_data();
    void calcola();
    void refusalKeepsEarlierResults_data();
    void refusalKeepsEarlierResults();
    void noticeFollowsTheResults();
    void calcolaTwiceWritesTheSameAgain();
    void azzera();
    void calcolaAfterAzzera();
    void keyboardOnly();
    void resultsUseTheSeparatorOfTheUsersLocale();
    void realMessageBox_data();
    void realMessageBox();
    void reciproco_data();
    void reciproco();
    void paralleloimpedenze_data();
    void paralleloimpedenze();
};

namespace {

// Messages are compared character for character, so the blank at the end of this one and the
// differing punctuation of the others are part of what is expected.
const QString dimenticataF = QStringLiteral("Hai dimenticato di scrivere la frequenza f ");
const QString zeroF = QStringLiteral("La frequenza non può essere 0!");
const QString caratteriF = QStringLiteral(
    "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3");
const QString dimenticataRL = QStringLiteral("Hai dimenticato di scrivere la resistenza di carico RL!!");
const QString zeroRL = QStringLiteral("La resistenza di carico RL non può essere 0!");
const QString dimenticataRs = QStringLiteral("Hai dimenticato di scrivere la resistenza interna del generatore Rs!!");
const QString caratteriRs = QStringLiteral(
    "Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali con il punto come separatore "
    "decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3");
const QString fuoriintervallo = QStringLiteral("Valore fuori dall'intervallo dei numeri calcolabili.");
const QString segniopposti = QStringLiteral("RL e Rs devono avere lo stesso segno.");
const QString diretto
    = QStringLiteral("Non occorre rete adattatrice, basta collegare direttamente il generatore al carico");

// f 1, RL 100, Rs 50: L, C, then Re and Im of Zi through either form.
const QStringList iniziali{"112.54E-01", "225.08E+01", "500.00E-01", "433.68E-17", "500.00E-01", "-433.68E-17"};
// Six null strings. Qt compares a null QString equal to an empty one, so this matches boxes that
// hold an empty text.
const QStringList vuote(6);

// Reads the result boxes in the order L, C, then Re and Im of each form of Zi. The label numbers
// have gaps, and the lists of expected values rely on this order.
QStringList caselle(const Form1& form)
{
    return {form.Label3->text(), form.Label4->text(), form.Label7->text(), form.Label11->text(), form.Label14->text(),
        form.Label15->text()};
}

// Order f, RL, Rs, the same that scrivi writes, so a list that was written can be compared
// directly with what is read back.
QStringList campi(const Form1& form)
{
    return {form.Text1->text(), form.Text2->text(), form.Text3->text()};
}

// Captions that no command may touch.
QStringList didascalie(const Form1& form)
{
    QStringList testi;
    for (const QLabel* label : form.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label != form.Label3 && label != form.Label4 && label != form.Label7 && label != form.Label11
            && label != form.Label14 && label != form.Label15) {
            testi << label->objectName() + QLatin1Char('=') + label->text();
        }
    }
    return testi;
}

// value() gives an empty string for a missing entry, so a short list clears the remaining fields
// instead of failing.
void scrivi(Form1& form, const QStringList& testi)
{
    form.Text1->setText(testi.value(0));
    form.Text2->setText(testi.value(1));
    form.Text3->setText(testi.value(2));
}

} // namespace

void Form1CommandsTest::calcola_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("messages");

    // L and C come out as a bare 0 when RL equals Rs; the impedance keeps its form of three
    // digits, point, two digits and exponent, so 500.00E-01 is 50.
    const QStringList uguali{"0", "0", "500.00E-01", "000.00E+00", "500.00E-01", "000.00E+00"};
    const QStringList nessuno;
    // f, RL, Rs; then L, C, Re and Im of Zi through either form.
    QTest::newRow("start values") << QStringList{"1", "100", "50"} << iniziali << nessuno;
    QTest::newRow("RL equal to Rs") << QStringList{"1", "50", "50"} << uguali << QStringList{diretto};
    // 5E1 is 50 written differently: equality has to be judged on the numbers, not on the texts.
    QTest::newRow("RL equal to Rs as numbers") << QStringList{"1", "50", "5E1"} << uguali << QStringList{diretto};
    // A difference of 0.0001 is enough to leave the equal case, so L and C are computed:
    // sqrt(50*50.0001)/(2*pi) is 7.9578. Re still shows 500.00E-01, because 50.0001 is rounded to
    // five digits.
    QTest::newRow("RL nearly Rs") << QStringList{"1", "50",
        "50.0001"} << QStringList{"795.78E-02", "318.31E+01", "500.00E-01", "000.00E+00", "500.00E-01", "000.00E+00"}
                                  << nessuno;
    // The sign of f passes to L and C. In a reactance such as 2*pi*f*L the two minus signs cancel,
    // which is why Zi is the same as for f 1.
    QTest::newRow("negative frequency") << QStringList{"-1", "100",
        "50"} << QStringList{"-112.54E-01", "-225.08E+01", "500.00E-01", "433.68E-17", "500.00E-01", "-433.68E-17"}
                                        << nessuno;
    // Two negative resistances are accepted because their signs agree: L and C equal those for 100
    // and 50, and only Re changes sign.
    QTest::newRow("negative resistances")
        << QStringList{"1", "-100", "-50"}
        << QStringList{"112.54E-01", "225.08E+01", "-500.00E-01", "433.68E-17", "-500.00E-01", "-433.68E-17"}
        << nessuno;
    // Reading stops at the second point, so f is 1.5: 11.254/1.5 is 7.5026 and 2250.8/1.5 is
    // 1500.5. The Im values, below 1E-14, are rounding residue.
    QTest::newRow("second point ignored")
        << QStringList{"1.5.7", "100", "50"}
        << QStringList{"750.26E-02", "150.05E+01", "500.00E-01", "867.36E-17", "500.00E-01", "-867.36E-17"} << nessuno;
    QTest::newRow("f empty") << QStringList{"", "100", "50"} << vuote << QStringList{dimenticataF};
    // Only the first bad field is reported: f is checked before RL, and a refusal ends the
    // command.
    QTest::newRow("f and RL empty") << QStringList{"", "", "50"} << vuote << QStringList{dimenticataF};
    QTest::newRow("f zero") << QStringList{"0", "100", "50"} << vuote << QStringList{zeroF};
    QTest::newRow("f reads as zero") << QStringList{"00", "100", "50"} << vuote << QStringList{zeroF};
    // An exponent is allowed, as in the 5E3 of the message, but a plus sign in it is not.
    QTest::newRow("f with a plus sign") << QStringList{"1E+5", "100", "50"} << vuote << QStringList{caratteriF};
    QTest::newRow("f with a leading blank") << QStringList{" 1", "100", "50"} << vuote << QStringList{caratteriF};
    QTest::newRow("f empty, RL zero") << QStringList{"", "0", "50"} << vuote << QStringList{dimenticataF};
    QTest::newRow("RL zero") << QStringList{"1", "0", "50"} << vuote << QStringList{zeroRL};
    QTest::newRow("Rs empty") << QStringList{"1", "100", ""} << vuote << QStringList{dimenticataRs};
    QTest::newRow("Rs with a unit") << QStringList{"1", "100", "50 ohm"} << vuote << QStringList{caratteriRs};
    QTest::newRow("opposite signs") << QStringList{"1", "-100", "50"} << vuote << QStringList{segniopposti};
    // 1E400 is well formed but exceeds the largest double, about 1.8E308, so it gets the range
    // message and not the one about characters.
    QTest::newRow("f beyond double") << QStringList{"1E400", "100", "50"} << vuote << QStringList{fuoriintervallo};
}

// The lambda records instead of opening a box, which would block the click until someone closed
// it. Fields and captions are compared as well, because the command may write only the six boxes.
void Form1CommandsTest::calcola()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, messages);

    Form1 form;
    QStringList shown;
    form.impostamessaggio([&](const QString& testo) { shown << testo; });
    scrivi(form, fields);
    const QStringList prima = didascalie(form);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(caselle(form), boxes);
    QCOMPARE(shown, messages);
    QCOMPARE(campi(form), fields);
    QCOMPARE(didascalie(form), prima);
}

void Form1CommandsTest::refusalKeepsEarlierResults_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");

    QTest::newRow("f zero") << QStringList{"0", "100", "50"} << zeroF;
    QTest::newRow("RL empty") << QStringList{"1", "", "50"} << dimenticataRL;
    QTest::newRow("Rs letters") << QStringList{"1", "100", "abc"} << caratteriRs;
    QTest::newRow("f beyond double") << QStringList{"1E400", "100", "50"} << fuoriintervallo;
    QTest::newRow("opposite signs") << QStringList{"1", "100", "-50"} << segniopposti;
}

// A first good run fills the boxes, so that keeping old results can be told from never having
// written any. The expected list has a single message, which also proves the first run silent.
void Form1CommandsTest::refusalKeepsEarlierResults()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);

    Form1 form;
    QStringList shown;
    form.impostamessaggio([&](const QString& testo) { shown << testo; });
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(caselle(form), iniziali);
    scrivi(form, fields);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(shown, QStringList{message});
    QCOMPARE(caselle(form), iniziali);
    QCOMPARE(campi(form), fields);
}

// The callback reads the boxes at the moment the message is given; without a call duringNotice
// stays empty and the comparison fails.
void Form1CommandsTest::noticeFollowsTheResults()
{
    Form1 form;
    QStringList duringNotice;
    form.impostamessaggio([&](const QString&) { duringNotice = caselle(form); });
    scrivi(form, {"1", "50", "50"});
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // While the notice is up, the window already shows everything.
    QCOMPARE(duringNotice, (QStringList{"0", "0", "500.00E-01", "000.00E+00", "500.00E-01", "000.00E+00"}));
}

void Form1CommandsTest::calcolaTwiceWritesTheSameAgain()
{
    Form1 form;
    QStringList shown;
    form.impostamessaggio([&](const QString& testo) { shown << testo; });
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(caselle(form), iniziali);
    QVERIFY(shown.isEmpty());
}

void Form1CommandsTest::azzera()
{
    Form1 form;
    QStringList shown;
    form.impostamessaggio([&](const QString& testo) { shown << testo; });
    form.show();
    form.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // check below needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(caselle(form), iniziali);
    const QStringList prima = didascalie(form);

    form.Text2->setFocus();
    // click() presses the button without a mouse event, which could move the focus by itself;
    // Text2 must therefore still have it unless the command takes it away.
    form.Command2->click();
    QCOMPARE(campi(form), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(caselle(form), vuote);
    QCOMPARE(didascalie(form), prima);
    QVERIFY(shown.isEmpty());
    QCOMPARE(QApplication::focusWidget(), form.Text2);
    QVERIFY(form.isVisible());
}

// After clearing, all three fields are empty, yet only the message for f comes, and the refused
// command leaves the boxes empty.
void Form1CommandsTest::calcolaAfterAzzera()
{
    Form1 form;
    QStringList shown;
    form.impostamessaggio([&](const QString& testo) { shown << testo; });
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(shown, QStringList{dimenticataF});
    QCOMPARE(caselle(form), vuote);
}

// Most keys go to whatever widget has the focus, so the tab order itself is under test: one Tab
// leads from Calcola to f, four lead from Calcola to Azzera.
void Form1CommandsTest::keyboardOnly()
{
    Form1 form;
    QStringList shown;
    form.impostamessaggio([&](const QString& testo) { shown << testo; });
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Focus starts on Calcola: Space runs it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(caselle(form), iniziali);
    // Tab to f, type a new value, then back to Calcola and run it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Text1);
    QTest::keyClick(form.Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.Text1, QStringLiteral("2"));
    QTest::keyClick(form.Text1, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.Command1);
    QTest::keyClick(form.Command1, Qt::Key_Space);
    QCOMPARE(form.Label3->text(), QStringLiteral("562.70E-02"));
    QCOMPARE(form.Label4->text(), QStringLiteral("112.54E+01"));
    // Tab on to Azzera and clear.
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), form.Command2);
    QTest::keyClick(form.Command2, Qt::Key_Space);
    QCOMPARE(caselle(form), vuote);
    QVERIFY(shown.isEmpty());
}

void Form1CommandsTest::resultsUseTheSeparatorOfTheUsersLocale()
{
    // The separator follows what the environment names, as POSIX ranks it.
    QByteArray locale = qgetenv("LC_ALL");
    if (locale.isEmpty()) {
        locale = qgetenv("LC_NUMERIC");
    }
    if (locale.isEmpty()) {
        locale = qgetenv("LANG");
    }
    const QHash<QByteArray, QChar> separatori{{"C", u'.'}, {"C.UTF-8", u'.'}, {"POSIX", u'.'}, {"en_US.UTF-8", u'.'},
        {"it_IT.UTF-8", u','}, {"de_DE.UTF-8", u','}, {"fr_FR.UTF-8", u','}};
    if (!separatori.contains(locale)) {
        QSKIP("no expectation for this locale");
    }
    const QChar separatore = separatori.value(locale);

    Form1 form;
    QStringList shown;
    form.impostamessaggio([&](const QString& testo) { shown << testo; });
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QStringList attese = iniziali;
    attese.replaceInStrings(QStringLiteral("."), QString(separatore));
    QCOMPARE(caselle(form), attese);
    QVERIFY(shown.isEmpty());

    // The fields are read with the point whatever the locale.
    scrivi(form, {"14.2", "50", "300"});
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(form.Label3->text(), QStringLiteral("137.27E-02").replace(u'.', separatore));
    QCOMPARE(form.Label4->text(), QStringLiteral("915.14E-01").replace(u'.', separatore));
    QCOMPARE(form.Label7->text(), QStringLiteral("300.00E+00").replace(u'.', separatore));
    QVERIFY(shown.isEmpty());
}

void Form1CommandsTest::realMessageBox_data()
{
    QTest::addColumn<QString>("RL");
    QTest::addColumn<QString>("Rs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("boxesWhileShown");

    QTest::newRow("refusal") << QString() << QStringLiteral("50") << dimenticataRL << vuote;
    QTest::newRow("notice") << QStringLiteral("50") << QStringLiteral("50") << diretto
                            << QStringList{"0", "0", "500.00E-01", "000.00E+00", "500.00E-01", "000.00E+00"};
}

// The click stays inside the message box's own event loop until OK is pressed, so a timer running
// in that loop has to read the box and close it. It stores what it sees, and the comparisons wait
// until the click has returned.
void Form1CommandsTest::realMessageBox()
{
    QFETCH(QString, RL);
    QFETCH(QString, Rs);
    QFETCH(QString, message);
    QFETCH(QStringList, boxesWhileShown);

    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    scrivi(form, {QStringLiteral("1"), RL, Rs});

    // Most members start at a value the checks below reject, for example NonModal or okHasIcon
    // true, so a reading that was skipped shows up as a failure.
    struct Seen {
        bool shown = false;
        bool clickReturned = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::Information;
        Qt::TextFormat format = Qt::AutoText;
        Qt::WindowModality modality = Qt::NonModal;
        QList<QMessageBox::StandardButton> buttons;
        bool okHasIcon = true;
        QString readOut;
        QAccessible::Role role = QAccessible::NoRole;
        QStringList boxes;
    } seen;
    bool clickReturned = false;

    // Looks for the box while exec() holds the click, then presses its OK.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box yet means waiting for the next tick. After the first reading the flag
        // keeps further ticks from overwriting it or pressing OK again.
        if (!box || seen.shown) {
            return;
        }
        seen.shown = true;
        seen.clickReturned = clickReturned;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        seen.modality = box->windowModality();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << box->standardButton(button);
        }
        seen.okHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        // Qt names the text label of its message box qt_msgbox_label. The accessible name read
        // from it is what a screen reader would announce.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.readOut = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
        seen.role = QAccessible::queryAccessibleInterface(box)->role();
        seen.boxes = caselle(form);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start();
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    clickReturned = true;
    poll.stop();

    QVERIFY(seen.shown);
    QVERIFY(!seen.clickReturned);
    QCOMPARE(seen.title, QStringLiteral("Quorvin"));
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.format, Qt::PlainText);
    QVERIFY(seen.modality != Qt::NonModal);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(!seen.okHasIcon);
    QCOMPARE(seen.readOut, message);
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.boxes, boxesWhileShown);
    // Dismissed: the command has ended and changed nothing more.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(caselle(form), boxesWhileShown);
}

// QCOMPARE would forgive the last digits of a double; these must be exact.
void Form1CommandsTest::reciproco_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("Reale1");
    QTest::addColumn<double>("Immaginaria1");

    // 1/(3 + j4) is (3 - j4)/25, that is 0.12 - j0.16.
    QTest::newRow("3 + j4") << 3.0 << 4.0 << 0.12 << -0.16;
    QTest::newRow("2") << 2.0 << 0.0 << 0.5 << 0.0;
    // A zero real part: 1/(-j10) is j0.1. The comparison with == takes 0.0 and -0.0 as equal.
    QTest::newRow("-j10") << 0.0 << -10.0 << 0.0 << 0.1;
}

void Form1CommandsTest::reciproco()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, Reale1);
    QFETCH(double, Immaginaria1);

    // No row expects 7, so an output left unwritten fails the check.
    double reale = 7;
    double immaginaria = 7;
    Form1::reciproco(x, y, reale, immaginaria);
    QVERIFY2(reale == Reale1, qPrintable(QString::number(reale, 'g', 17)));
    QVERIFY2(immaginaria == Immaginaria1, qPrintable(QString::number(immaginaria, 'g', 17)));
}

// Rows hold only inputs; the expected values come from quorvin::paralleloimpedenze at run time.
// Worked by hand, the three results are 1, 50 - j50 and 2 + j1.5.
void Form1CommandsTest::paralleloimpedenze_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");

    QTest::newRow("2 || 2") << 2.0 << 0.0 << 2.0 << 0.0;
    QTest::newRow("100 || -j100") << 100.0 << 0.0 << 0.0 << -100.0;
    // No two inputs alike, so that any mix-up of them shows.
    QTest::newRow("1 + j2 || 3 - j4") << 1.0 << 2.0 << 3.0 << -4.0;
}

void Form1CommandsTest::paralleloimpedenze()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);

    double reale = 7;
    double immaginaria = 7;
    Form1::paralleloimpedenze(a, b, c, d, reale, immaginaria);
    double attesareale = 0;
    double attesaimmaginaria = 0;
    // The qualified name reaches the free function; unqualified, it would mean this test slot. The
    // window's static routine must give exactly the same doubles.
    quorvin::paralleloimpedenze(a, b, c, d, attesareale, attesaimmaginaria);
    QVERIFY2(reale == attesareale, qPrintable(QString::number(reale, 'g', 17)));
    QVERIFY2(immaginaria == attesaimmaginaria, qPrintable(QString::number(immaginaria, 'g', 17)));
}

QTEST_MAIN(Form1CommandsTest)
#include "form1_commands_test.moc"
