/*
 * Drives the window's three-field form through its buttons and keyboard and compares the six
 * result boxes, the messages and the captions with expected texts. Most slots read messages back
 * through mostrati(); one installs its own message function to look at the boxes in mid-command,
 * and another lets a real QMessageBox open and answers it from a timer. Several slots press
 * Command1 without writing the fields first, so they need a window that still holds the start
 * values. The last slot leaves the widgets aside and calls the arithmetic of Form1 directly.
 */
#include "casi.h"
#include "casiimpedenze.h"
#include "provafinestra.h"
#include "testiattesi.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace quorvin::prova {

// "Calcola", "Azzera" and the message box, used as a user uses them. ctest
// runs this under LC_ALL=C.UTF-8, so the results carry a point.
class Form1Comandi : public ProvaFinestra {
    Q_OBJECT

private slots:
    void calcola_data();
    void calcola();
    void rifiutoLasciaIRisultati_data();
    void rifiutoLasciaIRisultati();
    void avvisoDopoIRisultati();
    void calcolaDueVolte();
    void azzera();
    void calcolaDopoAzzera();
    void soloTastiera();
    void separatoreDellaLinguaDellUtente();
    void finestraDiMessaggioVera_data();
    void finestraDiMessaggioVera();
    void aritmeticaDelleImpedenze();

private:
    // Captions that no command may touch.
    QStringList didascalie() const;
};

namespace {

// What "Calcola" shows on the start values: L, C, then Re and Im of Zi
// through either form.
const QStringList iniziali = qtesti(valoriiniziali.caselle);
// Expected boxes when RL and Rs are both 50: no L or C, and Zi equal to 50 + j0 through either
// form, as 500.00E-01 is 500 × 0.1 = 50.
const QStringList uguali{"0", "0", "500.00E-01", "000.00E+00", "500.00E-01", "000.00E+00"};
// Six null strings, which compare equal to the empty text of a cleared box.
const QStringList vuote(6);

} // namespace

// Collects the labels that sit directly in the window, minus the result boxes, as "name=text".
// Keeping the name in each entry means that two captions swapping their texts would also show up
// as a difference.
QStringList Form1Comandi::didascalie() const
{
    QStringList testi;
    for (const QLabel* scritta : finestra().findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!nomicaselle.contains(scritta->objectName())) {
            testi << scritta->objectName() + QLatin1Char('=') + scritta->text();
        }
    }
    return testi;
}

void Form1Comandi::calcola_data()
{
    QTest::addColumn<QStringList>("campi");
    QTest::addColumn<QStringList>("caselle");
    QTest::addColumn<QStringList>("messaggi");

    // The same table the command's, the module's and the page's tests read.
    for (const Caso& caso : casi) {
        QStringList messaggi;
        // An empty text means that no such message is expected, so a case with neither yields an
        // empty list, and calcola then requires that nothing was shown.
        for (const std::string_view messaggio : {caso.rifiuto, caso.avviso}) {
            if (!messaggio.empty()) {
                messaggi << qtesto(messaggio);
            }
        }
        QTest::newRow(std::string(caso.nome).c_str()) << qtesti(caso.campi) << qtesti(caso.caselle) << messaggi;
    }
}

void Form1Comandi::calcola()
{
    QFETCH(QStringList, campi);
    QFETCH(QStringList, caselle);
    QFETCH(QStringList, messaggi);

    scrivicampi(campi);
    const QStringList prima = didascalie();
    clicca(QStringLiteral("Command1"));
    QCOMPARE(testicaselle(), caselle);
    QCOMPARE(mostrati(), messaggi);
    QCOMPARE(testicampi(), campi);
    QCOMPARE(didascalie(), prima);
}

void Form1Comandi::rifiutoLasciaIRisultati_data()
{
    QTest::addColumn<QStringList>("campi");
    QTest::addColumn<QString>("messaggio");

    QTest::newRow("f zero") << QStringList{"0", "100", "50"} << qtesto(attesif.zero);
    QTest::newRow("RL vuota") << QStringList{"1", "", "50"} << qtesto(attesiRL.vuoto);
    QTest::newRow("Rs in lettere") << QStringList{"1", "100", "abc"} << qtesto(attesiRs.caratteri);
    // 1E400 is well-formed as a number but exceeds the largest double, about 1.8E308, so it
    // expects the out-of-range message and not the one for wrong characters.
    QTest::newRow("f oltre i double") << QStringList{"1E400", "100", "50"} << qtesto(attesofuoriintervallo);
    QTest::newRow("segni opposti") << QStringList{"1", "100", "-50"} << qtesto(attesosegniopposti);
}

void Form1Comandi::rifiutoLasciaIRisultati()
{
    QFETCH(QStringList, campi);
    QFETCH(QString, messaggio);

    // Fills the boxes with known results first; without them, a refusal that wrongly cleared the
    // boxes could not be told from one that left them alone.
    clicca(QStringLiteral("Command1"));
    QCOMPARE(testicaselle(), iniziali);
    scrivicampi(campi);
    clicca(QStringLiteral("Command1"));
    QCOMPARE(mostrati(), QStringList{messaggio});
    QCOMPARE(testicaselle(), iniziali);
    QCOMPARE(testicampi(), campi);
}

void Form1Comandi::avvisoDopoIRisultati()
{
    QStringList durante;
    // Takes the place of the message display and records the boxes at the moment the notice is
    // raised. If no notice came, durante would stay an empty list and the comparison with six
    // texts would fail.
    finestra().impostamostramessaggio([&](const QString&) { durante = testicaselle(); });
    scrivicampi({"1", "50", "50"});
    clicca(QStringLiteral("Command1"));
    // While the notice is up, the window already shows everything.
    QCOMPARE(durante, uguali);
}

void Form1Comandi::calcolaDueVolte()
{
    clicca(QStringLiteral("Command1"));
    // Boxes blanked behind the window's back: only a second command that
    // writes all six again brings them back.
    for (const QString& nome : nomicaselle) {
        etichetta(nome)->clear();
    }
    clicca(QStringLiteral("Command1"));
    QCOMPARE(testicaselle(), iniziali);
    QVERIFY(mostrati().isEmpty());
}

void Form1Comandi::azzera()
{
    // The focus check below needs an active window, since QApplication::focusWidget() is null
    // without one.
    QVERIFY(attiva());
    clicca(QStringLiteral("Command1"));
    QCOMPARE(testicaselle(), iniziali);
    const QStringList prima = didascalie();

    campo(QStringLiteral("Text2"))->setFocus();
    // click() emits the button's signals without moving the focus, so if the focus leaves Text2 it
    // is the command that moved it.
    pulsante(QStringLiteral("Command2"))->click();
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    QCOMPARE(testicampi(), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(testicaselle(), vuote);
    QCOMPARE(didascalie(), prima);
    QVERIFY(mostrati().isEmpty());
    QCOMPARE(QApplication::focusWidget(), campo(QStringLiteral("Text2")));
    QVERIFY(finestra().isVisible());

    // Once more on an empty window: nothing changes, nothing is said.
    pulsante(QStringLiteral("Command2"))->click();
    QCOMPARE(testicampi(), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(testicaselle(), vuote);
    QVERIFY(mostrati().isEmpty());
}

void Form1Comandi::calcolaDopoAzzera()
{
    clicca(QStringLiteral("Command2"));
    clicca(QStringLiteral("Command1"));
    // All three fields are empty, yet exactly one message is expected, the one for f: the checks
    // must stop at the first field that fails.
    QCOMPARE(mostrati(), QStringList{qtesto(attesif.vuoto)});
    QCOMPARE(testicaselle(), vuote);
}

void Form1Comandi::soloTastiera()
{
    QVERIFY(attiva());
    QLineEdit* f = campo(QStringLiteral("Text1"));

    // Focus starts on Calcola: Space runs it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(testicaselle(), iniziali);
    // Tab to f, type a new value, then back to Calcola and run it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f);
    // Ctrl+A selects the old text so that the typed 2 replaces it; otherwise the digit would be
    // added to what the field already holds.
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f, QStringLiteral("2"));
    QTest::keyClick(f, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), pulsante(QStringLiteral("Command1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // 5.627 uH and 1125.4 pF at 2 MHz: both have a reactance of about 70.7 ohm, from 2π × 2 ×
    // 5.627 for the first and 1 / (2π × 2E6 × 1125.4E-12) for the second.
    QCOMPARE(etichetta(QStringLiteral("Label3"))->text(), QStringLiteral("562.70E-02"));
    QCOMPARE(etichetta(QStringLiteral("Label4"))->text(), QStringLiteral("112.54E+01"));
    // Tab on to Azzera and clear.
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), pulsante(QStringLiteral("Command2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(testicaselle(), vuote);
    QVERIFY(mostrati().isEmpty());
}

// Adapts its expected texts to the locale, so it can also run under a comma locale. The other
// slots that check filled boxes expect a point and would fail there.
void Form1Comandi::separatoreDellaLinguaDellUtente()
{
    // The separator follows what the environment names, as POSIX ranks it.
    QByteArray locale = qgetenv("LC_ALL");
    // An empty variable counts as unset, as in POSIX. If all three are empty, the empty name is
    // not in the table and the test is skipped.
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

    clicca(QStringLiteral("Command1"));
    QStringList attese = iniziali;
    // Turns 500.00E-01 into 500,00E-01 under a comma locale and changes nothing under a point
    // locale.
    attese.replaceInStrings(QStringLiteral("."), QString(separatore));
    QCOMPARE(testicaselle(), attese);
    QVERIFY(mostrati().isEmpty());

    // The fields are read with the point whatever the locale.
    scrivicampi({"14.2", "50", "300"});
    clicca(QStringLiteral("Command1"));
    // 1.3727 uH and 91.514 pF at 14.2 MHz both have a reactance of about 122.47 ohm, the square
    // root of 50 × 300, and Re(Zi) comes out equal to Rs, 300.
    QCOMPARE(etichetta(QStringLiteral("Label3"))->text(), QStringLiteral("137.27E-02").replace(u'.', separatore));
    QCOMPARE(etichetta(QStringLiteral("Label4"))->text(), QStringLiteral("915.14E-01").replace(u'.', separatore));
    QCOMPARE(etichetta(QStringLiteral("Label7"))->text(), QStringLiteral("300.00E+00").replace(u'.', separatore));
    QVERIFY(mostrati().isEmpty());
}

void Form1Comandi::finestraDiMessaggioVera_data()
{
    QTest::addColumn<QString>("RL");
    QTest::addColumn<QString>("Rs");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QStringList>("caselleintanto");

    QTest::newRow("rifiuto") << QString() << QStringLiteral("50") << qtesto(attesiRL.vuoto) << vuote;
    QTest::newRow("avviso") << QStringLiteral("50") << QStringLiteral("50") << qtesto(attesocollegamentodiretto)
                            << uguali;
}

void Form1Comandi::finestraDiMessaggioVera()
{
    QFETCH(QString, RL);
    QFETCH(QString, Rs);
    QFETCH(QString, messaggio);
    QFETCH(QStringList, caselleintanto);

    mostraveri();
    finestra().show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra()));
    scrivicampi({QStringLiteral("1"), RL, Rs});

    // What the probe saw while the box was open. The defaults differ from the expected values, for
    // instance an Information icon where NoIcon is wanted, so a property that was not read fails
    // its check.
    struct Visto {
        bool mostrata = false;
        bool clictornato = false;
        QString titolo;
        QString testo;
        QMessageBox::Icon icona = QMessageBox::Information;
        Qt::TextFormat formato = Qt::AutoText;
        Qt::WindowModality modalita = Qt::NonModal;
        QList<QMessageBox::StandardButton> pulsanti;
        bool okhaicona = true;
        QString letto;
        QAccessible::Role ruolo = QAccessible::NoRole;
        QStringList caselle;
    } visto;
    bool clictornato = false;

    // Looks for the box while exec() holds the click, then presses its OK.
    QTimer sonda;
    sonda.setInterval(10);
    connect(&sonda, &QTimer::timeout, this, [&] {
        auto* riquadro = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks before the box appears do nothing, and once it has been seen later ticks do
        // nothing either, so the first readings stand and OK is pressed once.
        if (!riquadro || visto.mostrata) {
            return;
        }
        visto.mostrata = true;
        // Copies the outer flag, which turns true only after clicca returns. A false here shows
        // that the command was still waiting on the box.
        visto.clictornato = clictornato;
        visto.titolo = riquadro->windowTitle();
        visto.testo = riquadro->text();
        visto.icona = riquadro->icon();
        visto.formato = riquadro->textFormat();
        visto.modalita = riquadro->windowModality();
        for (QAbstractButton* bottone : riquadro->buttons()) {
            visto.pulsanti << riquadro->standardButton(bottone);
        }
        visto.okhaicona = !riquadro->button(QMessageBox::Ok)->icon().isNull();
        // This is the object name QMessageBox gives its text label. If the label is not found,
        // letto stays empty and the comparison with the message fails.
        if (auto* scritta = riquadro->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            visto.letto = QAccessible::queryAccessibleInterface(scritta)->text(QAccessible::Name);
        }
        visto.ruolo = QAccessible::queryAccessibleInterface(riquadro)->role();
        visto.caselle = testicaselle();
        // Has to come last: it closes the box, ends exec() and lets the blocked click return.
        QTest::mouseClick(riquadro->button(QMessageBox::Ok), Qt::LeftButton);
    });
    sonda.start();
    clicca(QStringLiteral("Command1"));
    clictornato = true;
    sonda.stop();

    // The checks wait until here because a failing QVERIFY returns only from the function it is
    // in; inside the lambda it would skip the click on OK and leave the box open.
    QVERIFY(visto.mostrata);
    QVERIFY(!visto.clictornato);
    QCOMPARE(visto.titolo, QStringLiteral("Quorvin"));
    QCOMPARE(visto.testo, messaggio);
    QCOMPARE(visto.icona, QMessageBox::NoIcon);
    QCOMPARE(visto.formato, Qt::PlainText);
    QVERIFY(visto.modalita != Qt::NonModal);
    QCOMPARE(visto.pulsanti, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(!visto.okhaicona);
    QCOMPARE(visto.letto, messaggio);
    QCOMPARE(visto.ruolo, QAccessible::AlertMessage);
    QCOMPARE(visto.caselle, caselleintanto);
    // Dismissed: the command has ended and changed nothing more.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(testicaselle(), caselleintanto);
}

// The window's own procedures, on the cases of the impedance arithmetic.
// QCOMPARE would forgive the last digits of a double; these must be exact.
void Form1Comandi::aritmeticaDelleImpedenze()
{
    // 17 significant digits are enough to tell any two doubles apart, so the failure text shows
    // even a difference in the last bit.
    const auto ottenuto = [](const char* nome, double valore) {
        return QByteArray(nome) + " gives " + QByteArray::number(valore, 'g', 17);
    };
    for (const CasoReciproco& c : casireciproco) {
        // Both outputs start at 7 so that one the procedure never writes stands out. The
        // comparison with == is exact, although it takes 0 and -0 as equal, and a NaN would match
        // nothing.
        double reale = 7;
        double immaginaria = 7;
        Form1::reciproco(c.x, c.y, reale, immaginaria);
        QVERIFY2(reale == c.Reale1, ottenuto(c.nome, reale).constData());
        // The first mismatch ends the whole slot, later cases and the second loop included. As
        // there are no data rows, the message has to carry the case's name.
        QVERIFY2(immaginaria == c.Immaginaria1, ottenuto(c.nome, immaginaria).constData());
    }
    for (const CasoParallelo& c : casiparallelo) {
        double reale = 7;
        double immaginaria = 7;
        Form1::paralleloimpedenze(c.a, c.b, c.c, c.d, reale, immaginaria);
        QVERIFY2(reale == c.Reale, ottenuto(c.nome, reale).constData());
        QVERIFY2(immaginaria == c.Immaginaria, ottenuto(c.nome, immaginaria).constData());
    }
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::Form1Comandi)
#include "form1_comandi_prova.moc"
