#include "casi.h"
#include "provafinestra.h"
#include "testiattesi.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <functional>

namespace quorvin::prova {

// Copying the results with the mouse, through the real clipboard: ctest runs
// this on the offscreen platform and on X (where the selection is checked
// too, and read back by another program), under C and Italian settings.
class Form1Copia : public ProvaFinestra {
    Q_OBJECT

private slots:
    void copiaUnaCasella_data();
    void copiaUnaCasella();
    void copiaTuttiIRisultati();
    void caselleVuoteNonCopianoNulla();
    void doppioClicSelezionaTuttoIlValore();
    void unaSelezioneTogliLeAltre();
    void caselleFuoriDallOrdineDelTab();

private:
    // Right-clicks the box and returns the menu's entries and whether each is
    // enabled, after triggering the one named scelta (if any).
    QStringList menu(const QString& casella, const QString& scelta);
    QStringList risultati() const;
};

namespace {

// On the start values, with a point; risultati() puts in the locale's separator.
const QStringList iniziali = qtesti(valoriiniziali.caselle);

bool suX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What another program on the display reads from the clipboard or the
// selection. The event loop keeps running meanwhile: this program owns the
// data and must answer the request.
QString lettodaltri(const QString& quale)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), quale});
    if (!xclip.waitForStarted(5000)) {
        return QStringLiteral("<xclip non parte>");
    }
    QElapsedTimer tempo;
    tempo.start();
    while (xclip.state() != QProcess::NotRunning && tempo.elapsed() < 10000) {
        QTest::qWait(20);
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

void verificaappunti(const QString& atteso)
{
    QClipboard* appunti = QGuiApplication::clipboard();
    QCOMPARE(appunti->text(QClipboard::Clipboard), atteso);
    if (suX()) {
        QCOMPARE(appunti->text(QClipboard::Selection), atteso);
        QCOMPARE(lettodaltri(QStringLiteral("clipboard")), atteso);
        QCOMPARE(lettodaltri(QStringLiteral("primary")), atteso);
    }
}

} // namespace

QStringList Form1Copia::risultati() const
{
    const QString separatore = QLocale::system().decimalPoint();
    QStringList testi;
    for (QString testo : iniziali) {
        testi << testo.replace(QLatin1Char('.'), separatore);
    }
    return testi;
}

QStringList Form1Copia::menu(const QString& casella, const QString& scelta)
{
    QStringList voci;
    aprimenu(etichetta(casella), [&voci, scelta](QMenu& aperto) {
        QAction* dascegliere = nullptr;
        for (QAction* voce : aperto.actions()) {
            if (!voce->isSeparator()) {
                const bool tasto = !voce->shortcut().isEmpty() && voce->isShortcutVisibleInContextMenu();
                voci << voce->text() + (tasto ? " [" + voce->shortcut().toString() + "]" : QString())
                        + (voce->isEnabled() ? QString() : QStringLiteral(" (spenta)"));
                if (voce->text() == scelta && voce->isEnabled()) {
                    dascegliere = voce;
                }
            }
        }
        return dascegliere;
    });
    return voci;
}

void Form1Copia::copiaUnaCasella_data()
{
    QTest::addColumn<int>("indice");
    for (int k = 0; k < int(nomicaselle.size()); ++k) {
        QTest::newRow(qPrintable(nomicaselle[k])) << k;
    }
}

void Form1Copia::copiaUnaCasella()
{
    QFETCH(int, indice);
    QVERIFY(attiva());
    clicca(QStringLiteral("Command1"));
    QCOMPARE(testicaselle(), risultati());
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));

    const QStringList voci = menu(nomicaselle[indice], QStringLiteral("Copia"));
    QCOMPARE(voci, (QStringList{"Copia", "Copia tutti i risultati", "Analizza la rete… [F3]"}));
    verificaappunti(risultati()[indice]);
}

void Form1Copia::copiaTuttiIRisultati()
{
    QVERIFY(attiva());
    clicca(QStringLiteral("Command1"));
    const QStringList r = risultati();
    QStringList righe;
    for (qsizetype k = 0; k < r.size(); ++k) {
        righe << qtesto(attesecopiate[static_cast<std::size_t>(k)]).arg(r[k]);
    }
    const QString attesi = righe.join(QLatin1Char('\n'));
    // From any box, the same six lines.
    for (const QString& casella : {QStringLiteral("Label4"), QStringLiteral("Label15")}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
        menu(casella, QStringLiteral("Copia tutti i risultati"));
        verificaappunti(attesi);
    }
}

void Form1Copia::caselleVuoteNonCopianoNulla()
{
    QVERIFY(attiva());
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
    const QStringList voci = menu(QStringLiteral("Label3"), QStringLiteral("Copia"));
    QCOMPARE(voci, (QStringList{"Copia (spenta)", "Copia tutti i risultati (spenta)", "Analizza la rete… [F3]"}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("prima"));
}

void Form1Copia::doppioClicSelezionaTuttoIlValore()
{
    QVERIFY(attiva());
    clicca(QStringLiteral("Command1"));
    for (qsizetype k = 0; k < nomicaselle.size(); ++k) {
        QLabel* casella = etichetta(nomicaselle[k]);
        // On the middle of the value, where a word selection would stop at
        // the separator or the E.
        QTest::mouseDClick(casella, Qt::LeftButton, Qt::NoModifier, casella->rect().center());
        QCOMPARE(casella->selectedText(), risultati()[k]);
        if (suX()) {
            QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), risultati()[k]);
        }
    }
}

void Form1Copia::unaSelezioneTogliLeAltre()
{
    QVERIFY(attiva());
    clicca(QStringLiteral("Command1"));
    QLabel* L = etichetta(QStringLiteral("Label3"));
    QLabel* C = etichetta(QStringLiteral("Label4"));
    QLabel* Re = etichetta(QStringLiteral("Label7"));
    QTest::mouseDClick(L, Qt::LeftButton, Qt::NoModifier, L->rect().center());
    QVERIFY(L->hasSelectedText());

    QTest::mouseDClick(C, Qt::LeftButton, Qt::NoModifier, C->rect().center());
    QVERIFY(C->hasSelectedText());
    QVERIFY(!L->hasSelectedText());

    // Dragging over part of another box clears it as well.
    QTest::mousePress(Re, Qt::LeftButton, Qt::NoModifier, Re->rect().center());
    QTest::mouseMove(Re, QPoint(Re->width() - 4, Re->height() / 2));
    QTest::mouseRelease(Re, Qt::LeftButton, Qt::NoModifier, QPoint(Re->width() - 4, Re->height() / 2));
    QVERIFY(!C->hasSelectedText());
    QVERIFY(!L->hasSelectedText());
}

void Form1Copia::caselleFuoriDallOrdineDelTab()
{
    QVERIFY(attiva());
    clicca(QStringLiteral("Command1"));
    // A click or a selection in a box leaves the focus where it was.
    pulsante(QStringLiteral("Command1"))->setFocus();
    QLabel* L = etichetta(QStringLiteral("Label3"));
    QTest::mouseDClick(L, Qt::LeftButton, Qt::NoModifier, L->rect().center());
    QCOMPARE(QApplication::focusWidget(), pulsante(QStringLiteral("Command1")));
    for (int k = 0; k < 12; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(!nomicaselle.contains(QApplication::focusWidget()->objectName()),
            qPrintable(QApplication::focusWidget()->objectName()));
    }
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::Form1Copia)
#include "form1_copia_prova.moc"
