/*
 * Sends key events to the window and checks what they set off, where the focus goes and how its
 * ring looks. The two Enter tests share their rows: righeinvio() gives one row for Return and one
 * for the keypad's Enter per control, and the tests turn the integers back into key and modifiers.
 * The ring is judged from a picture of the window, by the contrast of its colour with the
 * background and with the control. Each test starts with attiva(), since it reads or relies on the
 * keyboard focus.
 */
#include "casi.h"
#include "provafinestra.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace quorvin::prova {

// Enter on the buttons and in the fields, and a focus the eye can find.
class Form1Tastiera : public ProvaFinestra {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, in order; a slot ending in _data fills the table
    // for the one it is named after, which then runs once per row.
    void invioPremeIlPulsante_data();
    void invioPremeIlPulsante();
    void invioInUnCampoNonPremeNulla_data();
    void invioInUnCampoNonPremeNulla();
    void invioTenutoPremeUnaVolta();
    void fuocoVisibileDopoOgniTab();
    void anelloFuoriDallAlberoAccessibile();
};

namespace {

const QStringList nomipulsanti{QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command3")};
const QColor teal(0, 128, 128);

// WCAG's relative luminance and contrast ratio.
double luminanza(const QColor& colore)
{
    // Undoes the sRGB curve for a channel from 0 to 1. Teal's 128/255 is 0.502 and becomes about
    // 0.216, so its luminance is (0.7152 + 0.0722) * 0.216, about 0.17.
    const auto lineare = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(colore.redF()) + 0.7152 * lineare(colore.greenF()) + 0.0722 * lineare(colore.blueF());
}

double contrasto(const QColor& a, const QColor& b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // The larger goes on top, so the order of the arguments does not matter and the ratio is at
    // least 1. Black on white gives 1.05 / 0.05 = 21; the 0.05 also keeps black from dividing by
    // zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each control of `nomi` with Enter and with the keypad's Enter.
void righeinvio(const QStringList& nomi)
{
    // The values streamed into a row must follow the order and types of these columns.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    for (const QString& nome : nomi) {
        QTest::newRow(qPrintable(nome + QStringLiteral(" Invio"))) << nome << int(Qt::Key_Return) << 0;
        QTest::newRow(qPrintable(nome + QStringLiteral(" Invio del tastierino")))
            << nome << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

} // namespace

void Form1Tastiera::invioPremeIlPulsante_data()
{
    righeinvio(nomipulsanti);
}

void Form1Tastiera::invioPremeIlPulsante()
{
    QFETCH(QString, nome);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QVERIFY(attiva());
    QPushButton* pulsante = this->pulsante(nome);
    pulsante->setFocus();
    QCOMPARE(QApplication::focusWidget(), pulsante);
    QSignalSpy premuto(pulsante, &QPushButton::clicked);

    QTest::keyClick(pulsante, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    QCOMPARE(premuto.count(), 1);
    // And the button's own command ran.
    if (nome == QLatin1String("Command1")) {
        QCOMPARE(testicaselle(), qtesti(valoriiniziali.caselle));
    } else if (nome == QLatin1String("Command2")) {
        QCOMPARE(testicampi(), (QStringList{QString(), QString(), QString()}));
    } else {
        // Only Command3 is left here, and its command closes the window.
        QVERIFY(!finestra().isVisible());
    }
}

void Form1Tastiera::invioInUnCampoNonPremeNulla_data()
{
    righeinvio(nomicampi);
}

void Form1Tastiera::invioInUnCampoNonPremeNulla()
{
    QFETCH(QString, nome);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QVERIFY(attiva());
    // On the heap because a QSignalSpy is a QObject and cannot be copied into a list; qDeleteAll()
    // below frees them. The list runs parallel to nomipulsanti, so index k names the button that
    // was pressed.
    QList<QSignalSpy*> premuti;
    for (const QString& p : nomipulsanti) {
        QVERIFY(!pulsante(p)->isDefault());
        premuti << new QSignalSpy(pulsante(p), &QPushButton::clicked);
    }
    QLineEdit* campo = this->campo(nome);
    campo->setFocus();

    QTest::keyClick(campo, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    for (qsizetype k = 0; k < premuti.size(); ++k) {
        QVERIFY2(premuti[k]->isEmpty(), qPrintable(nomipulsanti[k]));
    }
    qDeleteAll(premuti);
    // Six empty strings: no box was filled, so the calculation did not run by some way other than
    // a click.
    QCOMPARE(testicaselle(), QStringList(6));
    QCOMPARE(testicampi(), qtesti(valoriiniziali.campi));
    QVERIFY(mostrati().isEmpty());
    QVERIFY(finestra().isVisible());
    QCOMPARE(QApplication::focusWidget(), campo);
}

void Form1Tastiera::invioTenutoPremeUnaVolta()
{
    QVERIFY(attiva());
    QPushButton* calcola = pulsante(QStringLiteral("Command1"));
    QSignalSpy premuto(calcola, &QPushButton::clicked);
    // Built by hand because keyClick() also sends the release and cannot mark a press as a repeat.
    // The last argument is the auto-repeat flag: false here, true for the three that follow.
    QKeyEvent primo(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(QLatin1Char('\r')), false);
    QApplication::sendEvent(calcola, &primo);
    for (int k = 0; k < 3; ++k) {
        QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(QLatin1Char('\r')), true);
        QApplication::sendEvent(calcola, &ripetuto);
    }
    QCOMPARE(premuto.count(), 1);
}

void Form1Tastiera::fuocoVisibileDopoOgniTab()
{
    QVERIFY(attiva());
    const QStringList ordine{"Command1", "Text1", "Text2", "Text3", "Command2", "Command3"};
    // One step more than there are controls: step 6 takes 6 % 6 = 0 and expects Command1 again, so
    // Tab must come round.
    for (qsizetype passo = 0; passo <= ordine.size(); ++passo) {
        const QString nome = ordine[passo % ordine.size()];
        QWidget* controllo = this->controllo(nome);
        QCOMPARE(QApplication::focusWidget(), controllo);

        const QImage quadro = finestra().grab().toImage();
        const qreal scala = quadro.devicePixelRatio();
        // In the window's own units, at any scale: the device pixel under a point.
        const auto colore = [&](double x, double y) {
            return quadro.pixelColor(int(std::floor(x * scala)), int(std::floor(y * scala)));
        };
        const QRect r = controllo->geometry();
        const double mezzox = r.center().x() + 0.5;
        const double mezzoy = r.center().y() + 0.5;
        // The middle of the band just outside the control on every side, then
        // the background beyond and the control's face within.
        const QColor anello = colore(mezzox, r.top() - 1.0);
        // QRect's bottom() and right() are the last pixel inside, one short of the edge. For a top
        // of 10 and a height of 20, bottom() is 29 and the edge 30, so 31 mirrors the 9 sampled
        // above the control.
        for (const QColor& lato :
            {colore(mezzox, r.bottom() + 2.0), colore(r.left() - 1.0, mezzoy), colore(r.right() + 2.0, mezzoy)}) {
            QCOMPARE(lato, anello);
        }
        const QColor sfondo = colore(mezzox, r.top() - 3.5);
        const QColor faccia = colore(mezzox, r.top() + 4.5);
        QCOMPARE(sfondo, teal);
        const QByteArray dove = nome.toLatin1();
        // 3 to 1 is what WCAG asks of the visible parts of a control. The ring has to reach it on
        // both its sides.
        QVERIFY2(contrasto(anello, sfondo) >= 3.0, dove.constData());
        QVERIFY2(contrasto(anello, faccia) >= 3.0, dove.constData());

        QTest::keyClick(controllo, Qt::Key_Tab);
    }
}

void Form1Tastiera::anelloFuoriDallAlberoAccessibile()
{
    // A screen reader meets the window's controls and nothing drawn for the eye.
    QVERIFY(attiva());
    QAccessibleInterface* albero = QAccessible::queryAccessibleInterface(&finestra());
    QStringList figli;
    for (int k = 0; k < albero->childCount(); ++k) {
        figli << albero->child(k)->object()->objectName();
    }
    QStringList controlli;
    // The ring is a child widget like the others, so it is left out by name; were it in the
    // accessible tree, `figli` would hold one name more. Both lists are sorted, as only the names
    // matter and not their order.
    for (const QWidget* w : finestra().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->objectName() != QLatin1String("CorniceFuoco")) {
            controlli << w->objectName();
        }
    }
    figli.sort();
    controlli.sort();
    QCOMPARE(figli, controlli);
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::Form1Tastiera)
#include "form1_tastiera_prova.moc"
