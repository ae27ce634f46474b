/*
 * Drives the analysis window from the main window with clicks, keys and accessibility calls, and
 * compares what it shows, copies and writes with what analizza and the text, plot and file writers
 * give when called directly. Many tests start from one of three helpers: apri() opens the window,
 * calcolaEApri() computes a design first, apriEProgetta() computes it with the window already
 * open. Messages of the analysis window land in analizzati, and the question for a file name is
 * answered by a callback that a test installs. The small accessors look widgets up by object name
 * and need the window built.
 */
#include "analizza.h"
#include "csvspazzata.h"
#include "finestraanalisi.h"
#include "graficoanalisi.h"
#include "provafinestra.h"
#include "scrivisvg.h"
#include "spiceanalisi.h"
#include "testianalisiattesi.h"
#include "testoanalisi.h"
#include "touchstoneanalisi.h"
#include "vistagrafico.h"
#include "vistegrafici.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quorvin::prova {

// "Analisi della rete" as a user reaches and uses it from the main window:
// by mouse, by the shortcut, by the menu and through a screen reader;
// following "Calcola", refusals and "Azzera"; by keyboard alone and through a
// screen reader; copying and saving the plot; whole on the screen it opens
// on, at one size, beside the main window where there is room, and readable
// when made small.
class FinestraAnalisiInUso : public ProvaFinestra {
    Q_OBJECT

private slots:
    void nonCostruitaPrimaDiAprirla();
    void disegniDiconoCheSiAprono_data();
    void disegniDiconoCheSiAprono();
    void siApre_data();
    void siApre();
    void ridottaTornaSuClic();
    void primaDiCalcolaNonCeNulla();
    void segueCalcola();
    void unRifiutoLasciaLUltimaRete();
    void opzioneRifiutataLasciaLAnalisi();
    void opzioneRifiutataNonPassaPerAttuale();
    void azzeraLaSvuota();
    void opzioniCambianoIValori_data();
    void opzioniCambianoIValori();
    void ordineDelTab();
    void mnemonici_data();
    void mnemonici();
    void nessunaLetteraDueVolte();
    void soloTastiera();
    void nomiPerLoScreenReader_data();
    void nomiPerLoScreenReader();
    void copiaLAnalisi();
    void salvaIlGrafico_data();
    void salvaIlGrafico();
    void salvaLaSpazzata();
    void salvataggiNominanoIlProgetto();
    void salvataggioAnnullatoOFallito_data();
    void salvataggioAnnullatoOFallito();
    void esportaOgniForma_data();
    void esportaOgniForma();
    void esportaDaTastiera();
    void nienteTagliato();
    void entraNelloSchermo();
    void misuraSceltaUnaVolta();
    void testoLungoNonLaAllarga_data();
    void testoLungoNonLaAllarga();
    void accantoAllaFinestraPrincipale();
    void vistePerPiuGrafici();
    void opzioneRifiutataSpegneOgniVista_data();
    void opzioneRifiutataSpegneOgniVista();
    void graficoLeggibile_data();
    void graficoLeggibile();
    void siChiudeConLaFinestraPrincipale();

private:
    // Null until the window has been opened for the first time. Afterwards it finds the instance
    // under the main window, whether that is on show or closed.
    FinestraAnalisi* analisi() const;
    // Opens the analysis with F3 on the active main window and waits until
    // it is active in turn.
    FinestraAnalisi* apri();
    // "Calcola" on the start values, then apri(), the window on screen.
    FinestraAnalisi* calcolaEApri();
    // apri(), then `campi` in f, RL and Rs and "Calcola", which the analysis follows.
    FinestraAnalisi* apriEProgetta(const QStringList& campi);
    // This accessor and the next two dereference analisi() unchecked, so a test must have opened
    // the window before it calls them. They search again at each call and keep no pointer.
    QTableWidget* tabella() const;
    VistaGrafico* grafico(const QString& nome = QStringLiteral("Grafico")) const;
    QString stato() const;
    // The free area of the screen the analysis is on.
    QRect area() const;
    // The texts of the row whose caption is `voce`, both forms.
    QStringList riga(const QString& voce) const;
    // Messages reported by the analysis window, in order, through the callback that apri()
    // installs; apri() also empties the list, so it holds what came after the last opening.
    // Refusals by the main window are counted apart, through mostrati().
    QStringList analizzati;
};

namespace {

// Expected both before the first design and after "Azzera": the two states must read the same to
// the user.
const QString nessunarete = QStringLiteral("Nessuna rete da analizzare: premi «Calcola» nella finestra principale.");

// The window writes its numbers with the system locale's decimal sign, so expected texts take it
// from the same place and the tests hold under any locale.
QString separatore()
{
    return QLocale::system().decimalPoint();
}

// Expected texts are written with a point and converted here: with a comma locale "11.254 → 12"
// becomes "11,254 → 12". Every point in the text is replaced, so a text passed in must not hold
// one that is not a decimal sign. The parameter is a copy because replace() works in place.
QString conseparatore(QString testo)
{
    return testo.replace(QLatin1Char('.'), separatore());
}

// Puts a rectangle into a failure message, position first and then size: QRect(100, 116, 789, 386)
// reads "100,116 789×386".
QString descrivi(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The least that a stretch of `lunghezza`, anywhere within [inizio, fine),
// can share with [occupato, finoa).
int menocomune(int lunghezza, int inizio, int fine, int occupato, int finoa)
{
    // The full length is the most that can be shared. It is also the answer when the stretch is
    // longer than the span, since the loop below then does not run at all.
    int minimo = lunghezza;
    // Tries each whole position. With length 400 in [0, 1000) against [300, 700), the start at 0
    // shares 300 to 400 and the start at 600 shares 600 to 700, so the least is 100. Against [100,
    // 500) the start at 500 shares nothing and gives 0. The inner max keeps stretches that do not
    // touch from counting as negative.
    for (int p = inizio; p + lunghezza <= fine; ++p) {
        minimo = std::min(minimo, std::max(0, std::min(p + lunghezza, finoa) - std::max(p, occupato)));
    }
    return minimo;
}

} // namespace

FinestraAnalisi* FinestraAnalisiInUso::analisi() const
{
    return finestra().findChild<FinestraAnalisi*>();
}

// Failure comes back as a null pointer because QVERIFY leaves with a bare return and so does not
// fit a function with a result. Callers must therefore check the pointer with QVERIFY before they
// use it.
FinestraAnalisi* FinestraAnalisiInUso::apri()
{
    if (!attiva()) {
        return nullptr;
    }
    // The key goes to the widget that has the focus, as it would from a real keyboard. That is why
    // attiva() has to succeed first: without an active window there may be no focus widget to send
    // it to.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    FinestraAnalisi* aperta = analisi();
    // Activation reaches the application a little later, as on a desktop.
    if (aperta == nullptr || !QTest::qWaitFor([aperta] { return QApplication::activeWindow() == aperta; })) {
        return nullptr;
    }
    // Can be installed only now, because the first F3 is what builds the window. The list is
    // cleared right after, so that a second opening in the same test starts from no messages.
    aperta->impostamostramessaggio([this](const QString& testo) { analizzati << testo; });
    analizzati.clear();
    return aperta;
}

FinestraAnalisi* FinestraAnalisiInUso::calcolaEApri()
{
    if (!attiva()) {
        return nullptr;
    }
    // The design is computed before the window exists, so these tests see the window open on a
    // result that is already there. The wait for exposure below matters to tests that measure
    // frames or ask whether a widget is visible.
    clicca(QStringLiteral("Command1"));
    FinestraAnalisi* aperta = apri();
    return aperta != nullptr && QTest::qWaitForWindowExposed(aperta) ? aperta : nullptr;
}

// The reverse order of calcolaEApri(): the window opens first and must then follow "Calcola" by
// itself. If opening fails, the fields of the main window stay as they were and the caller gets
// null.
FinestraAnalisi* FinestraAnalisiInUso::apriEProgetta(const QStringList& campi)
{
    FinestraAnalisi* aperta = apri();
    if (aperta != nullptr) {
        scrivicampi(campi);
        clicca(QStringLiteral("Command1"));
    }
    return aperta;
}

QTableWidget* FinestraAnalisiInUso::tabella() const
{
    return analisi()->findChild<QTableWidget*>(QStringLiteral("Tabella"));
}

VistaGrafico* FinestraAnalisiInUso::grafico(const QString& nome) const
{
    return analisi()->findChild<VistaGrafico*>(nome);
}

QString FinestraAnalisiInUso::stato() const
{
    return analisi()->findChild<QLabel*>(QStringLiteral("Stato"))->text();
}

QRect FinestraAnalisiInUso::area() const
{
    return analisi()->screen()->availableGeometry();
}

// Returns the low-pass text first and the high-pass text second, for the first row whose caption
// matches exactly. When no row does, the list is empty, so callers read it with value(0) or
// value(1): a missing row then shows up as a failed comparison with an empty string, not as an
// access out of range.
QStringList FinestraAnalisiInUso::riga(const QString& voce) const
{
    QTableWidget* t = tabella();
    for (int r = 0; r < t->rowCount(); ++r) {
        // A row may have no item in its first column; it is passed over and not dereferenced.
        if (t->item(r, 0) != nullptr && t->item(r, 0)->text() == voce) {
            return {t->item(r, 1)->text(), t->item(r, 2)->text()};
        }
    }
    return {};
}

// Neither "Calcola" nor "Azzera" may build the analysis: it comes into being when it is first
// opened. The search for a table also catches one that was prepared in advance outside a
// FinestraAnalisi.
void FinestraAnalisiInUso::nonCostruitaPrimaDiAprirla()
{
    QVERIFY(attiva());
    clicca(QStringLiteral("Command1"));
    clicca(QStringLiteral("Command2"));
    QVERIFY(analisi() == nullptr);
    QVERIFY(finestra().findChild<QTableWidget*>() == nullptr);
}

void FinestraAnalisiInUso::disegniDiconoCheSiAprono_data()
{
    // The column is the table's current one after opening. Column 0 holds the captions, column 1
    // the low-pass form and column 2 the high-pass form, so each drawing has to lead to its own
    // form.
    QTest::addColumn<QString>("disegno");
    QTest::addColumn<int>("colonna");
    QTest::newRow("Image1") << QStringLiteral("Image1") << 1;
    QTest::newRow("Image2") << QStringLiteral("Image2") << 2;
}

void FinestraAnalisiInUso::disegniDiconoCheSiAprono()
{
    QFETCH(QString, disegno);
    QFETCH(int, colonna);
    QWidget* w = controllo(disegno);
    QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY2(w->toolTip().contains(QStringLiteral("clic")), qPrintable(w->toolTip()));
    QVERIFY2(w->toolTip().contains(QStringLiteral("F3")), qPrintable(w->toolTip()));

    // A screen reader meets the same image, which it can press: the action
    // says what it does and names the key that does it from anywhere.
    QVERIFY(attiva());
    // A design is needed here: before the first one the table has no rows, hence no current cell,
    // and the check of the current column at the end would have nothing to find.
    clicca(QStringLiteral("Command1"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QAccessibleActionInterface* azioni = iface->actionInterface();
    QVERIFY(azioni);
    const QString premi = QAccessibleActionInterface::pressAction();
    QCOMPARE(azioni->actionNames(), QStringList{premi});
    QCOMPARE(azioni->localizedActionDescription(premi), QStringLiteral("Fai clic per analizzare la rete (F3)"));
    QCOMPARE(azioni->keyBindingsForAction(premi), QStringList{QStringLiteral("F3")});
    // The press is made through the accessibility interface alone, without a mouse event, and must
    // open the window at once: the next checks do not wait for it.
    azioni->doAction(premi);
    QVERIFY(analisi());
    QVERIFY(analisi()->isVisible());
    QCOMPARE(tabella()->currentColumn(), colonna);
}

void FinestraAnalisiInUso::siApre_data()
{
    // The text says how to open the window: "Image..." is clicked, "menu X" opens the context menu
    // of label X, and any other name is a control that gets the focus and then F3. From the
    // controls the window opens on the low-pass column; a drawing or a label opens it on the
    // column of its own form.
    QTest::addColumn<QString>("come");
    QTest::addColumn<int>("colonna");
    QTest::newRow("clic su Image1") << QStringLiteral("Image1") << 1;
    QTest::newRow("clic su Image2") << QStringLiteral("Image2") << 2;
    QTest::newRow("F3 da un campo") << QStringLiteral("Text2") << 1;
    QTest::newRow("F3 da un pulsante") << QStringLiteral("Command3") << 1;
    QTest::newRow("menu di Label3") << QStringLiteral("menu Label3") << 1;
    QTest::newRow("menu di Label11") << QStringLiteral("menu Label11") << 1;
    QTest::newRow("menu di Label14") << QStringLiteral("menu Label14") << 2;
    QTest::newRow("menu di Label15") << QStringLiteral("menu Label15") << 2;
}

void FinestraAnalisiInUso::siApre()
{
    QFETCH(QString, come);
    QFETCH(int, colonna);
    QVERIFY(attiva());
    clicca(QStringLiteral("Command1"));
    if (come.startsWith(QLatin1String("Image"))) {
        QTest::mouseClick(controllo(come), Qt::LeftButton);
    } else if (come.startsWith(QLatin1String("menu "))) {
        // mid(5) drops the prefix "menu ", five characters with its space, so "menu Label14"
        // leaves "Label14". The callback returns the entry to take; if the entry is absent or
        // disabled it returns null, the window does not open and the check on analisi() below
        // fails.
        aprimenu(etichetta(come.mid(5)), [](QMenu& menu) -> QAction* {
            for (QAction* voce : menu.actions()) {
                if (voce->text() == QStringLiteral("Analizza la rete…") && voce->isEnabled()) {
                    return voce;
                }
            }
            return nullptr;
        });
    } else {
        controllo(come)->setFocus();
        QTest::keyClick(controllo(come), Qt::Key_F3);
    }
    FinestraAnalisi* aperta = analisi();
    QVERIFY(aperta);
    QVERIFY(aperta->isVisible());
    // The window is found among the main window's children, yet it must be a window of its own and
    // not a panel inside the main one.
    QVERIFY(aperta->isWindow());
    QCOMPARE(aperta->windowTitle(), QStringLiteral("Analisi della rete"));
    // Not modal: the main window still takes input.
    QCOMPARE(aperta->windowModality(), Qt::NonModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(tabella()->currentColumn(), colonna);
    QVERIFY(tabella()->rowCount() > 0);

    // Opened again, it is the same window.
    QTest::keyClick(controllo(QStringLiteral("Text1")), Qt::Key_F3);
    // Counting the instances shows that the second F3 brought back the first window; two would
    // mean that a new one is built at each opening.
    QCOMPARE(finestra().findChildren<FinestraAnalisi*>().size(), 1);
}

void FinestraAnalisiInUso::ridottaTornaSuClic()
{
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    aperta->showMinimized();
    // Minimizing goes through the window system and may take effect later, hence the repeated
    // check. Without it the click could come while the window is still at its normal size and the
    // test would prove nothing.
    QTRY_VERIFY(aperta->isMinimized());
    QVERIFY(attiva());
    QTest::mouseClick(controllo(QStringLiteral("Image2")), Qt::LeftButton);
    QVERIFY(!aperta->isMinimized());
    QVERIFY(aperta->isVisible());
    // Being restored is not enough: the window must also become the active one, and activation can
    // arrive after the click has been handled.
    QTRY_COMPARE(QApplication::activeWindow(), aperta);
}

void FinestraAnalisiInUso::primaDiCalcolaNonCeNulla()
{
    QVERIFY(apri());
    QCOMPARE(stato(), nessunarete);
    QCOMPARE(tabella()->rowCount(), 0);
    // The five buttons that copy, save or export have nothing to work on yet, so they must be
    // disabled and not merely answer with a message.
    for (const char* nome : {"Copia", "SalvaSVG", "SalvaPNG", "SalvaCSV", "Esporta"}) {
        QVERIFY2(!analisi()->findChild<QPushButton*>(QLatin1String(nome))->isEnabled(), nome);
    }
    QVERIFY(analizzati.isEmpty());
}

void FinestraAnalisiInUso::segueCalcola()
{
    QVERIFY(apri());
    clicca(QStringLiteral("Command1"));
    QCOMPARE(stato(), QStringLiteral("Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω."));
    // L = √(RL·Rs)/(2π f) = 11.2538 µH, C = 1/(2π f √(RL·Rs)) = 2250.79 pF;
    // the nearest E12 values on a logarithmic scale are 12 and 2200.
    QCOMPARE(riga(QStringLiteral("L , L1 [µH]")).value(0), conseparatore(QStringLiteral("11.254 → 12 (+6.63\u00a0%)")));
    QCOMPARE(
        riga(QStringLiteral("C , C1 [pF]")).value(1), conseparatore(QStringLiteral("2250.79 → 2200 (-2.26\u00a0%)")));
    // Neither window may have reported anything so far: an accepted design is announced by the
    // status line alone.
    QVERIFY(mostrati().isEmpty());

    // A new design, with the analysis window open all along.
    scrivicampi({QStringLiteral("14.2"), QStringLiteral("50"), QStringLiteral("300")});
    clicca(QStringLiteral("Command1"));
    // The design as numbers, with the locale's separator.
    QCOMPARE(stato(),
        QStringLiteral("Rete dell'ultimo «Calcola»: f = 14") + separatore()
            + QStringLiteral("2 MHz, RL = 50 Ω, Rs = 300 Ω."));
    // L = 122.474/(2π·14.2) = 1.37270 µH, above √(1.2·1.5) = 1.342: 1.5;
    // C = 91.514 pF, above √(82·100) = 90.55: 100.
    QCOMPARE(
        riga(QStringLiteral("L , L1 [µH]")).value(0), conseparatore(QStringLiteral("1.37271 → 1.5 (+9.27\u00a0%)")));
    QCOMPARE(
        riga(QStringLiteral("C , C1 [pF]")).value(0), conseparatore(QStringLiteral("91.5137 → 100 (+9.27\u00a0%)")));
}

void FinestraAnalisiInUso::unRifiutoLasciaLUltimaRete()
{
    QVERIFY(apri());
    clicca(QStringLiteral("Command1"));
    const QString prima = stato();
    const QStringList L = riga(QStringLiteral("L , L1 [µH]"));
    // One bad field at a time, each bad in its own way: letters for f, nothing for RL, a negative
    // Rs. The other two fields stay good, so each refusal is due to that field.
    for (const QStringList& sbagliati :
        {QStringList{"abc", "100", "50"}, QStringList{"1", "", "50"}, QStringList{"1", "100", "-50"}}) {
        scrivicampi(sbagliati);
        clicca(QStringLiteral("Command1"));
        QCOMPARE(stato(), prima);
        QCOMPARE(riga(QStringLiteral("L , L1 [µH]")), L);
    }
    // One message from the main window for each of the three refusals; the analysis window adds
    // none of its own and keeps showing the last accepted design.
    QCOMPARE(mostrati().size(), 3);
    QVERIFY(analizzati.isEmpty());
}

void FinestraAnalisiInUso::opzioneRifiutataLasciaLAnalisi()
{
    QVERIFY(apri());
    clicca(QStringLiteral("Command1"));
    const QString prima = stato();
    const QStringList L = riga(QStringLiteral("L , L1 [µH]"));
    auto* tolleranza = analisi()->findChild<QLineEdit*>(QStringLiteral("Tolleranza"));
    auto* potenza = analisi()->findChild<QLineEdit*>(QStringLiteral("Potenza"));
    // Each field is put back to its good text before the next one is tried. Otherwise the second
    // field would be judged while the first was still refused, and the status line could not tell
    // which of them it was speaking of.
    for (QLineEdit* campo : {tolleranza, potenza}) {
        const QString buono = campo->text();
        // Empty, not a number, negative, and too large: 1e999 is beyond the range of a double,
        // which ends near 1.8e308, so it has to be refused and not taken as infinity.
        for (const char* sbagliato : {"", "abc", "-1", "1e999"}) {
            campo->setText(QLatin1String(sbagliato));
            // The refusal must replace the status line with some text, while the table keeps the
            // values of the last accepted options.
            QVERIFY2(stato() != prima && !stato().isEmpty(), sbagliato);
            QCOMPARE(riga(QStringLiteral("L , L1 [µH]")), L);
        }
        campo->setText(buono);
        QCOMPARE(stato(), prima);
    }
    QVERIFY(analizzati.isEmpty());
}

void FinestraAnalisiInUso::opzioneRifiutataNonPassaPerAttuale()
{
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    auto* tolleranza = aperta->findChild<QLineEdit*>(QStringLiteral("Tolleranza"));
    auto* nota = aperta->findChild<QLabel*>(QStringLiteral("Nota"));
    QVERIFY(nota);
    tolleranza->setFocus();
    // An accepted value other than the start one, so that the note checked further down has to
    // name 6, the value of the analysis in sight, and not the one the window opened with.
    tolleranza->setText(QStringLiteral("6"));
    QVERIFY(!nota->isVisible());
    const QStringList L = riga(QStringLiteral("L , L1 [µH]"));
    QStringList chiesto;
    // Records the title of any question for a file name. The empty answer counts as a cancelled
    // choice, so nothing would be written even if a save did get through.
    aperta->impostachiedifile([&chiesto](const QString& titolo, const QString&, const QString&) {
        chiesto << titolo;
        return QString();
    });
    // A known text on the clipboard: if it is still there after the keys below, nothing was
    // copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));

    // "60" after "6": refused, said in the status line and, for a screen
    // reader, as the field's description, which it reads with the field.
    QTest::keyClick(tolleranza, Qt::Key_0);
    QCOMPARE(tolleranza->text(), QStringLiteral("60"));
    const QString messaggio = qtesto(attesotolleranza);
    QCOMPARE(stato(), messaggio);
    QCOMPARE(QAccessible::queryAccessibleInterface(tolleranza)->text(QAccessible::Description), messaggio);
    // The description belongs to the refused field alone; the power field, whose text is fine,
    // must stay without one.
    QCOMPARE(aperta->findChild<QLineEdit*>(QStringLiteral("Potenza"))->accessibleDescription(), QString());

    // The last analysis stays in sight, greyed, under a note that says
    // whose it is; nothing copies or saves it.
    QVERIFY(nota->isVisible());
    QVERIFY2(nota->text().contains(QStringLiteral("tolleranza 6\u00a0%")), qPrintable(nota->text()));
    // The note speaks of the analysis that stays in sight, so the refused 60 must not appear in
    // it. Checking that 6 is present would not show this alone.
    QVERIFY(!nota->text().contains(QStringLiteral("60")));
    QCOMPARE(riga(QStringLiteral("L , L1 [µH]")), L);
    // Disabling is what greys the table and the plot, and it also lets a screen reader tell that
    // they are not current.
    QVERIFY(!tabella()->isEnabled());
    QVERIFY(!grafico()->isEnabled());
    for (const char* nome : {"Copia", "SalvaSVG", "SalvaPNG", "SalvaCSV", "Esporta"}) {
        QVERIFY2(!aperta->findChild<QPushButton*>(QLatin1String(nome))->isEnabled(), nome);
    }
    // The keyboard has to be as shut as the mouse: among these letters C copies, Z saves the sweep
    // and E opens the export menu.
    for (const Qt::Key lettera : {Qt::Key_C, Qt::Key_V, Qt::Key_N, Qt::Key_Z, Qt::Key_E}) {
        QTest::keyClick(aperta, lettera, Qt::AltModifier);
    }
    QTest::qWait(50);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("prima"));
    QVERIFY(chiesto.isEmpty());

    // Written right again, it is the analysis of what is written.
    QTest::keyClick(tolleranza, Qt::Key_Backspace);
    // Backspace turns "60" into "6" again and the whole state comes back by itself: status line,
    // table, plot, note and the field's description, with no new "Calcola".
    QCOMPARE(stato(), QStringLiteral("Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω."));
    QVERIFY(!nota->isVisible());
    QVERIFY(tabella()->isEnabled());
    QVERIFY(grafico()->isEnabled());
    QCOMPARE(tolleranza->accessibleDescription(), QString());
    QTest::mouseClick(aperta->findChild<QPushButton*>(QStringLiteral("Copia")), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Analisi della rete")));

    // A new design while the option is refused: nothing of the old one.
    tolleranza->setText(QStringLiteral("60"));
    scrivicampi({QStringLiteral("7"), QStringLiteral("50"), QStringLiteral("200")});
    clicca(QStringLiteral("Command1"));
    QCOMPARE(stato(), messaggio);
    // Unlike the case above, the table is emptied here and not greyed. The values in it belonged
    // to the old design, and with a refused tolerance there are none yet for the new one. With
    // nothing in sight, the note has nothing to explain and goes as well.
    QCOMPARE(tabella()->rowCount(), 0);
    QVERIFY(!nota->isVisible());
    QVERIFY(!aperta->findChild<QPushButton*>(QStringLiteral("Copia"))->isEnabled());
    QVERIFY(analizzati.isEmpty());
}

void FinestraAnalisiInUso::azzeraLaSvuota()
{
    QVERIFY(apri());
    clicca(QStringLiteral("Command1"));
    QVERIFY(tabella()->rowCount() > 0);
    clicca(QStringLiteral("Command2"));
    QCOMPARE(stato(), nessunarete);
    QCOMPARE(tabella()->rowCount(), 0);
    QVERIFY(!analisi()->findChild<QPushButton*>(QStringLiteral("Copia"))->isEnabled());
    // A refusal after "Azzera" does not bring the old design back.
    clicca(QStringLiteral("Command1"));
    QCOMPARE(stato(), nessunarete);
    // After "Azzera" the fields hold nothing that "Calcola" accepts, so this one message is the
    // refusal by the main window.
    QCOMPARE(mostrati().size(), 1);
}

void FinestraAnalisiInUso::opzioniCambianoIValori_data()
{
    // The first column is an index into the series combo box, from 0 for E6 to 4 for E96; the
    // texts show the exact value, the standard value chosen and the relative change.
    QTest::addColumn<int>("serie");
    QTest::addColumn<QString>("L");
    QTest::addColumn<QString>("C");
    // L = 11.2538 µH and C = 2250.79 pF (f 1, RL 100, Rs 50).
    QTest::newRow("E6") << 0 << "11.254 → 10 (-11.1\u00a0%)"
                        << "2250.79 → 2200 (-2.26\u00a0%)";
    QTest::newRow("E12") << 1 << "11.254 → 12 (+6.63\u00a0%)"
                         << "2250.79 → 2200 (-2.26\u00a0%)";
    QTest::newRow("E24") << 2 << "11.254 → 11 (-2.26\u00a0%)"
                         << "2250.79 → 2200 (-2.26\u00a0%)";
    QTest::newRow("E48") << 3 << "11.254 → 11.5 (+2.19\u00a0%)"
                         << "2250.79 → 2260 (+0.409\u00a0%)";
    // In E96 the neighbours of 11.2538 are 11.0, 11.3 and 11.5. The logarithmic midpoints are
    // √(11.0·11.3) = 11.149 and √(11.3·11.5) = 11.400, so 11.3 is the nearest, and 11.3 / 11.2538
    // = 1.0041 gives +0.41 %.
    QTest::newRow("E96") << 4 << "11.254 → 11.3 (+0.409\u00a0%)"
                         << "2250.79 → 2260 (+0.409\u00a0%)";
}

void FinestraAnalisiInUso::opzioniCambianoIValori()
{
    QFETCH(int, serie);
    QFETCH(QString, L);
    QFETCH(QString, C);
    QVERIFY(apri());
    clicca(QStringLiteral("Command1"));
    // Choosing the series is enough to change the table; no second "Calcola" is made.
    analisi()->findChild<QComboBox*>(QStringLiteral("Serie"))->setCurrentIndex(serie);
    // Both forms use the same L and the same C, so the two columns must read alike.
    QCOMPARE(riga(QStringLiteral("L , L1 [µH]")), QStringList({conseparatore(L), conseparatore(L)}));
    QCOMPARE(riga(QStringLiteral("C , C1 [pF]")), QStringList({conseparatore(C), conseparatore(C)}));
}

void FinestraAnalisiInUso::ordineDelTab()
{
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    // The table and the plots' tabs, then the plot on show; where the table
    // has no room beside the plots, the tabs and the table on show.
    const QString linguette = aperta->findChild<QTabWidget*>(QStringLiteral("Viste"))->tabBar()->objectName();
    // The window has two layouts, and which one applies depends on the room on the screen. With
    // the table beside the plots both are visible together; otherwise the table is a tab of its
    // own and one of the two is hidden.
    const QStringList ordine = tabella()->isVisible() && grafico()->isVisible()
        ? QStringList{"Serie", "Tolleranza", "Potenza", "QL", "QC", "Tabella", linguette, "Grafico", "Copia",
            "SalvaSVG", "SalvaPNG", "SalvaCSV", "Esporta", "Chiudi"}
        : QStringList{"Serie", "Tolleranza", "Potenza", "QL", "QC", linguette, "Tabella", "Copia", "SalvaSVG",
            "SalvaPNG", "SalvaCSV", "Esporta", "Chiudi"};
    aperta->findChild<QWidget*>(ordine.first())->setFocus();
    QStringList percorso;
    // Notes the focus before each Tab and takes one step more than there are names: with 14 names,
    // 15 entries are gathered. The last must be the first name again, which proves that the chain
    // closes on itself and that no unexpected widget sits in it.
    for (qsizetype k = 0; k <= ordine.size(); ++k) {
        percorso << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(percorso, QStringList(ordine) << ordine.first());
    // Escape closes it, leaving the main window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!aperta->isVisible());
    QVERIFY(finestra().isVisible());
}

void FinestraAnalisiInUso::mnemonici_data()
{
    // The letters must be upper case, because the test turns them straight into key codes and Qt's
    // codes for A to Z equal the upper-case ASCII ones.
    QTest::addColumn<char>("lettera");
    QTest::addColumn<QString>("fuoco");
    QTest::newRow("Alt+S serie") << 'S' << "Serie";
    QTest::newRow("Alt+T tolleranza") << 'T' << "Tolleranza";
    QTest::newRow("Alt+P potenza") << 'P' << "Potenza";
    QTest::newRow("Alt+L QL") << 'L' << "QL";
    QTest::newRow("Alt+Q QC") << 'Q' << "QC";
}

void FinestraAnalisiInUso::mnemonici()
{
    QFETCH(char, lettera);
    QFETCH(QString, fuoco);
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    // Starts from a widget that is none of the expected targets, so the focus has to move for the
    // test to pass.
    aperta->findChild<QWidget*>(QStringLiteral("Chiudi"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(lettera), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
}

void FinestraAnalisiInUso::nessunaLetteraDueVolte()
{
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    // Gathers the texts that can carry a mnemonic: labels, which pass the focus to their field,
    // buttons and tab captions. With two equal letters among them, Alt and that letter would no
    // longer lead to one place.
    QStringList testi;
    for (const QLabel* l : aperta->findChildren<QLabel*>()) {
        testi << l->text();
    }
    for (const QPushButton* p : aperta->findChildren<QPushButton*>()) {
        testi << p->text();
    }
    const QTabWidget* viste = aperta->findChild<QTabWidget*>(QStringLiteral("Viste"));
    for (int k = 0; k < viste->count(); ++k) {
        testi << viste->tabText(k);
    }
    QSet<QChar> lettere;
    int quante = 0;
    for (const QString& t : testi) {
        const qsizetype e = t.indexOf(QLatin1Char('&'));
        // The underlined letter is the one after the ampersand: "S&mith" gives m. A doubled
        // ampersand is a literal one in Qt's captions and does not count, nor does one at the very
        // end, which has no letter after it.
        if (e >= 0 && e + 1 < t.size() && t[e + 1] != QLatin1Char('&')) {
            lettere.insert(t[e + 1].toLower());
            ++quante;
        }
    }
    // A set keeps one copy of each letter while quante counts them all, so equal totals mean no
    // repetition. The lower bound stops the test from passing on 0 = 0, should no mnemonic be
    // found.
    QVERIFY(quante >= 8);
    QCOMPARE(lettere.size(), quante);
}

void FinestraAnalisiInUso::soloTastiera()
{
    // Return on the focused "Calcola", F3, Alt+C copies, Alt+H closes; a
    // button's mnemonic clicks it a moment later, as a press and a release.
    QVERIFY(attiva());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Emptied first, so that the text awaited below can only come from the Alt+C of this test and
    // not from a test that ran before.
    QGuiApplication::clipboard()->clear();
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Analisi della rete")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(!aperta->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &finestra());
    // Closing gives the focus back to the button that had it when F3 was pressed, so a keyboard
    // user goes on from where they left.
    QCOMPARE(QApplication::focusWidget(), controllo(QStringLiteral("Command1")));
    QVERIFY(mostrati().isEmpty());
}

void FinestraAnalisiInUso::nomiPerLoScreenReader_data()
{
    // The tag of each row is also the object name of the widget to look at. An empty "etichetta"
    // means that no label may be tied to the widget.
    QTest::addColumn<QAccessible::Role>("ruolo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("etichetta");
    QTest::newRow("FinestraAnalisi") << QAccessible::Client << "Analisi della rete"
                                     << "";
    // On Linux a combo box reads its value as its name, its caption as its label.
    QTest::newRow("Serie") << QAccessible::ComboBox << "E12"
                           << "Serie";
    QTest::newRow("Tolleranza") << QAccessible::EditableText << "Tolleranza delle parti [%]"
                                << "Tolleranza ±";
    QTest::newRow("Potenza") << QAccessible::EditableText << "Potenza sul carico [W]"
                             << "Potenza sul carico";
    QTest::newRow("QL") << QAccessible::EditableText << "Fattore di merito a vuoto degli induttori"
                        << "QL induttori";
    QTest::newRow("QC") << QAccessible::EditableText << "Fattore di merito a vuoto dei condensatori"
                        << "QC condensatori";
    QTest::newRow("Stato") << QAccessible::StaticText << "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω."
                           << "";
    QTest::newRow("Tabella") << QAccessible::Table << "Analisi delle due forme"
                             << "";
    QTest::newRow("Grafico") << QAccessible::Graphic << "Grafico del ROS in funzione della frequenza"
                             << "";
    QTest::newRow("Smith") << QAccessible::Graphic << "Carta di Smith del coefficiente di riflessione"
                           << "";
    QTest::newRow("Perdita") << QAccessible::Graphic
                             << "Grafico della perdita di inserzione in funzione della frequenza"
                             << "";
    QTest::newRow("Copia") << QAccessible::Button << "Copia l'analisi negli appunti"
                           << "";
    QTest::newRow("SalvaSVG") << QAccessible::Button << "Salva il grafico come SVG"
                              << "";
    QTest::newRow("SalvaPNG") << QAccessible::Button << "Salva il grafico come PNG"
                              << "";
    QTest::newRow("SalvaCSV") << QAccessible::Button << "Salva la spazzata come CSV"
                              << "";
    QTest::newRow("Esporta") << QAccessible::ButtonMenu << "Esporta la rete per altri programmi: Touchstone, SPICE"
                             << "";
    QTest::newRow("Chiudi") << QAccessible::Button << "Chiudi l'analisi"
                            << "";
}

void FinestraAnalisiInUso::nomiPerLoScreenReader()
{
    QFETCH(QAccessible::Role, ruolo);
    QFETCH(QString, nome);
    QFETCH(QString, etichetta);
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    const QString oggetto = QString::fromLatin1(QTest::currentDataTag());
    // findChild searches below the window and does not return the window itself, so the row about
    // the window is told apart by its object name.
    QWidget* w = oggetto == aperta->objectName() ? aperta : aperta->findChild<QWidget*>(oggetto);
    QVERIFY(w);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    QCOMPARE(iface->role(), ruolo);
    QCOMPARE(iface->text(QAccessible::Name), nome);
    QStringList etichette;
    // The relations come as pairs of an interface and its kind. Those asked for here are the
    // labels that describe the widget, and their names are compared as a screen reader speaks
    // them, without the ampersand of the mnemonic.
    for (const auto& [altro, relazione] : iface->relations(QAccessible::Label)) {
        etichette << altro->text(QAccessible::Name);
    }
    QCOMPARE(etichette, etichetta.isEmpty() ? QStringList() : QStringList{etichetta});
    if (ruolo == QAccessible::Table) {
        // A screen reader reads the two forms as columns, each cell by its header.
        QAccessibleTableInterface* t = iface->tableInterface();
        QVERIFY(t);
        QCOMPARE(t->columnCount(), 3);
        // The caption column counts among the three. The bound on the rows makes sure that the
        // table is filled when its headers are read.
        QVERIFY(t->rowCount() > 10);
        QCOMPARE(t->columnDescription(1), QStringLiteral("Passa-basso C-L-C"));
        QCOMPARE(t->columnDescription(2), QStringLiteral("Passa-alto L1-C1-L1"));
    }
    // Holds for the three plots, including the two whose tab is not on show: their descriptions
    // must be ready before the user gets to them.
    if (ruolo == QAccessible::Graphic) {
        // Its description is the plot's own title, which names the design.
        const QString descrizione = iface->text(QAccessible::Description);
        QVERIFY2(descrizione.contains(QStringLiteral("f = 1 MHz, RL = 100 Ω, Rs = 50 Ω, serie E12, QL 100, QC 1000")),
            qPrintable(descrizione));
    }
}

void FinestraAnalisiInUso::copiaLAnalisi()
{
    FinestraAnalisi* aperta = apriEProgetta({QStringLiteral("7.1"), QStringLiteral("600"), QStringLiteral("50")});
    QVERIFY(aperta);
    // Series and power are changed after the design was computed, so the copy has to use the
    // options as they stand when the button is pressed. Index 3 is E48.
    aperta->findChild<QComboBox*>(QStringLiteral("Serie"))->setCurrentIndex(3);
    aperta->findChild<QLineEdit*>(QStringLiteral("Potenza"))->setText(QStringLiteral("1500"));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(aperta->findChild<QPushButton*>(QStringLiteral("Copia")), Qt::LeftButton);

    // Exactly what the command line prints for the same design and options.
    const TestiOpzioni opzioni{"E48", "5", "1500", "401"};
    const EsitoAnalisi atteso = analizza("7.1", "600", "50", opzioni);
    QVERIFY(atteso.analisi);
    // Must stay alive until testoanalisi has run: the string view below points into its bytes and
    // does not copy them.
    const QByteArray punto = separatore().toUtf8();
    const QString testo = qtesto(testoanalisi(*atteso.analisi, std::string_view(punto.constData())));
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), testo);
    // The selection clipboard, pasted with the middle button, exists on X11 and the like;
    // elsewhere there is just the ordinary one. Where both exist, both must hold the text.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), testo);
    }
}

void FinestraAnalisiInUso::salvaIlGrafico_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<int>("vista");
    QTest::addColumn<QString>("nome");
    // Starts with a dash and ends with the point before the extension, so a full name reads
    // "ros-f1MHz-RL100ohm-Rs50ohm-E12-QL100-QC1000.svg".
    const QString progetto = QStringLiteral("-f1MHz-RL100ohm-Rs50ohm-E12-QL100-QC1000.");
    // The number is the position in vistegrafici, which the test uses to find the tab to bring
    // forward and the function that draws the expected plot. Three views by two formats make six
    // rows.
    for (const auto& [vista, radice] : std::vector<std::pair<int, QString>>{
             {0, QStringLiteral("ros")}, {1, QStringLiteral("smith")}, {2, QStringLiteral("perdita")}}) {
        QTest::addRow("SVG %s", qPrintable(radice)) << "SalvaSVG" << vista << radice + progetto + "svg";
        QTest::addRow("PNG %s", qPrintable(radice)) << "SalvaPNG" << vista << radice + progetto + "png";
    }
}

// The plot of the tab on show, as the command line writes it, under a name
// that says which plot of which design.
void FinestraAnalisiInUso::salvaIlGrafico()
{
    QFETCH(QString, pulsante);
    QFETCH(int, vista);
    QFETCH(QString, nome);
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    clicca(QStringLiteral("Command1"));
    const DescrizioneVista& v = vistegrafici[static_cast<std::size_t>(vista)];
    // The save buttons act on the tab on show, so the tab has to be chosen before the click.
    aperta->findChild<QTabWidget*>(QStringLiteral("Viste"))->setCurrentWidget(grafico(qtesto(v.oggetto)));
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // Given without an extension on purpose of the check below: the file is opened under exactly
    // this path, so the window must write where it was told and append nothing.
    const QString percorso = cartella.filePath(QStringLiteral("grafico"));
    QStringList chiesto;
    // Each question adds three strings in a fixed order: title at 0, proposed name at 1, filter at
    // 2. value() is used to read them, so a question that was not asked gives empty strings and a
    // clear failure.
    aperta->impostachiedifile([&](const QString& titolo, const QString& proposto, const QString& filtro) {
        chiesto << titolo << proposto << filtro;
        return percorso;
    });
    QTest::mouseClick(aperta->findChild<QPushButton*>(pulsante), Qt::LeftButton);
    QCOMPARE(chiesto.value(1), nome);
    QVERIFY2(chiesto.value(0).contains(nome.right(3).toUpper()), qPrintable(chiesto.value(0)));
    QVERIFY2(chiesto.value(2).contains(QStringLiteral("*.") + nome.right(3)), qPrintable(chiesto.value(2)));
    QVERIFY(analizzati.isEmpty());

    const EsitoAnalisi atteso = analizza("1", "100", "50", {"E12", "5", "100", "401"});
    QVERIFY(atteso.analisi);
    // Drawn at the view's own width and not at the width it has on screen: the saved plot must not
    // depend on how large the window happens to be.
    const Grafico g = v.disegna(*atteso.analisi, v.larghezza);
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray byte = file.readAll();
    if (pulsante == QLatin1String("SalvaSVG")) {
        // The very document the command line writes, and one Qt can draw.
        QCOMPARE(byte.toStdString(), scrivisvg(g));
        QVERIFY(QSvgRenderer(byte).isValid());
    } else {
        QImage immagine;
        QVERIFY(immagine.loadFromData(byte, "PNG"));
        // The PNG has twice the plot's size, and the size is rounded up before doubling: a width
        // of 640.5 would give 2 · 641 = 1282 pixels.
        QCOMPARE(immagine.width(), 2 * qCeil(g.larghezza));
        QCOMPARE(immagine.height(), 2 * qCeil(g.altezza));
        // Drawn, not a blank page: the curves' colours are there.
        int colorati = 0;
        // Looks at every second pixel both ways, a quarter of the image. White, black and grey
        // have saturation 0, so paper, axes and text in those shades do not count; strongly
        // coloured pixels, above 100 out of 255, do.
        for (int y = 0; y < immagine.height(); y += 2) {
            for (int x = 0; x < immagine.width(); x += 2) {
                const QColor c = immagine.pixelColor(x, y);
                colorati += c.saturation() > 100 ? 1 : 0;
            }
        }
        QVERIFY2(colorati > 500, qPrintable(QString::number(colorati)));
    }
}

// The sweep as CSV, byte for byte what --csv writes, whichever tab is on show.
void FinestraAnalisiInUso::salvaLaSpazzata()
{
    FinestraAnalisi* aperta = apriEProgetta({QStringLiteral("14.2"), QStringLiteral("50"), QStringLiteral("300")});
    QVERIFY(aperta);
    // A QC other than the start value, to see that it reaches both the proposed name and the
    // losses in the written rows.
    aperta->findChild<QLineEdit*>(QStringLiteral("QC"))->setText(QStringLiteral("2500"));
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("spazzata.csv"));
    QStringList chiesto;
    aperta->impostachiedifile([&](const QString& titolo, const QString& proposto, const QString& filtro) {
        chiesto << titolo << proposto << filtro;
        return percorso;
    });
    QTest::keyClick(aperta, Qt::Key_Z, Qt::AltModifier);
    // The click of a mnemonic comes a moment after the key, so the name is awaited. The question
    // and the writing belong to the same click, hence the file can be read as soon as this check
    // has passed.
    QTRY_COMPARE(chiesto.value(1), QStringLiteral("spazzata-f14.2MHz-RL50ohm-Rs300ohm-E12-QL100-QC2500.csv"));
    QCOMPARE(chiesto.value(0), QStringLiteral("Salva la spazzata come CSV"));
    QVERIFY2(chiesto.value(2).contains(QStringLiteral("*.csv")), qPrintable(chiesto.value(2)));
    // The last two texts are QL and QC: 100 is the start value and 2500 the one typed above.
    // Comparing the whole file leaves no room for a different separator or number format.
    const EsitoAnalisi atteso = analizza("14.2", "50", "300", {"E12", "5", "100", "401", "100", "2500"});
    QVERIFY(atteso.analisi);
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), csvspazzata(*atteso.analisi));
    QVERIFY(analizzati.isEmpty());
}

// Every save proposes the name of the design on show, with the options
// that change what it holds.
void FinestraAnalisiInUso::salvataggiNominanoIlProgetto()
{
    FinestraAnalisi* aperta
        = apriEProgetta({QStringLiteral("1.2345678901234567"), QStringLiteral("1e-3"), QStringLiteral("600")});
    QVERIFY(aperta);
    aperta->findChild<QComboBox*>(QStringLiteral("Serie"))->setCurrentIndex(2);
    aperta->findChild<QLineEdit*>(QStringLiteral("QL"))->setText(QStringLiteral("2.5e2"));
    QStringList proposti;
    aperta->impostachiedifile([&](const QString&, const QString& proposto, const QString&) {
        proposti << proposto;
        // An empty answer cancels each save; the test needs the proposed names and no files.
        return QString();
    });
    for (const char* nome : {"SalvaSVG", "SalvaPNG", "SalvaCSV"}) {
        QTest::mouseClick(aperta->findChild<QPushButton*>(QLatin1String(nome)), Qt::LeftButton);
    }
    // The names are built from the numbers and not from the typed text: "1e-3" gives 0.001 and
    // "2.5e2" gives 250. The decimal sign is a point in any locale, unlike in the texts on the
    // window.
    const QString progetto = QStringLiteral("-f1.2345678901234567MHz-RL0.001ohm-Rs600ohm-E24-QL250-QC1000.");
    QCOMPARE(proposti,
        QStringList({QStringLiteral("ros") + progetto + "svg", QStringLiteral("ros") + progetto + "png",
            QStringLiteral("spazzata") + progetto + "csv"}));
}

// Each save and export, by its button or its menu's entry.
void FinestraAnalisiInUso::salvataggioAnnullatoOFallito_data()
{
    // The object name of a button for the saves and of a menu entry for the exports; the test
    // finds out which of the two it is.
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("cosa");
    const QString grafico = QStringLiteral("Il grafico non è stato salvato");
    QTest::newRow("SVG") << "SalvaSVG" << grafico;
    QTest::newRow("PNG") << "SalvaPNG" << grafico;
    QTest::newRow("CSV") << "SalvaCSV"
                         << "La spazzata non è stata salvata";
    QTest::newRow("Touchstone") << "EsportaTouchstonepassaalto"
                                << "Il file non è stato salvato";
    QTest::newRow("SPICE") << "EsportaSPICEpassabasso"
                           << "Il file non è stato salvato";
}

void FinestraAnalisiInUso::salvataggioAnnullatoOFallito()
{
    QFETCH(QString, comando);
    QFETCH(QString, cosa);
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    clicca(QStringLiteral("Command1"));
    QTemporaryDir cartella;
    QString risposta;
    // The answer is captured by reference, so one callback serves both halves of the test: empty
    // at first, which cancels, then a path that cannot be written.
    aperta->impostachiedifile([&risposta](const QString&, const QString&, const QString&) { return risposta; });
    // The two lookups use the same name with different types, and one of them is expected to find
    // something. The check after them stops the test if the name matches neither, before esegui
    // would use a null pointer.
    auto* pulsante = aperta->findChild<QPushButton*>(comando);
    auto* voce = aperta->findChild<QAction*>(comando);
    QVERIFY(pulsante != nullptr || voce != nullptr);
    const auto esegui = [&] {
        if (pulsante != nullptr) {
            QTest::mouseClick(pulsante, Qt::LeftButton);
        } else {
            voce->trigger();
        }
    };
    // Cancelled: nothing written, nothing said.
    esegui();
    QVERIFY(analizzati.isEmpty());
    // A folder that does not exist: said in Italian, with the path.
    risposta = cartella.filePath(QStringLiteral("manca/file"));
    esegui();
    QCOMPARE(analizzati, QStringList{cosa + QStringLiteral(": impossibile scrivere «%1».").arg(risposta)});
    QVERIFY(!QFile::exists(risposta));
    // The folder must be empty afterwards: a failed save may leave behind neither the missing
    // subfolder nor a temporary or half-written file.
    QCOMPARE(QDir(cartella.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void FinestraAnalisiInUso::esportaOgniForma_data()
{
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QString>("titolo");
    QTest::newRow("Touchstone passa-basso") << "EsportaTouchstonepassabasso"
                                            << "passabasso-f14.2MHz-RL50ohm-Rs300ohm-E24-QL100-QC1000.s2p"
                                            << "File Touchstone (*.s2p)"
                                            << "Esporta i parametri S in un file Touchstone";
    QTest::newRow("Touchstone passa-alto") << "EsportaTouchstonepassaalto"
                                           << "passaalto-f14.2MHz-RL50ohm-Rs300ohm-E24-QL100-QC1000.s2p"
                                           << "File Touchstone (*.s2p)"
                                           << "Esporta i parametri S in un file Touchstone";
    QTest::newRow("SPICE passa-basso") << "EsportaSPICEpassabasso"
                                       << "passabasso-f14.2MHz-RL50ohm-Rs300ohm-E24-QL100-QC1000.cir"
                                       << "Netlist SPICE (*.cir)"
                                       << "Esporta la rete come netlist SPICE";
    QTest::newRow("SPICE passa-alto") << "EsportaSPICEpassaalto"
                                      << "passaalto-f14.2MHz-RL50ohm-Rs300ohm-E24-QL100-QC1000.cir"
                                      << "Netlist SPICE (*.cir)"
                                      << "Esporta la rete come netlist SPICE";
}

// Each button's menu offers both forms; each writes what the command line
// writes for the design and the options on show.
void FinestraAnalisiInUso::esportaOgniForma()
{
    QFETCH(QString, voce);
    QFETCH(QString, nome);
    QFETCH(QString, filtro);
    QFETCH(QString, titolo);
    FinestraAnalisi* aperta = apriEProgetta({QStringLiteral("14.2"), QStringLiteral("50"), QStringLiteral("300")});
    QVERIFY(aperta);
    aperta->findChild<QComboBox*>(QStringLiteral("Serie"))->setCurrentIndex(2);
    // The power enters the expected analysis further down but not the proposed name, which carries
    // the series, QL and QC and no power.
    aperta->findChild<QLineEdit*>(QStringLiteral("Potenza"))->setText(QStringLiteral("400"));
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString percorso = cartella.filePath(QStringLiteral("rete"));
    QStringList chiesto;
    aperta->impostachiedifile([&](const QString& t, const QString& proposto, const QString& f) {
        chiesto << t << proposto << f;
        return percorso;
    });
    QAction* azione = aperta->findChild<QAction*>(voce);
    QVERIFY(azione);
    const auto* pulsante = aperta->findChild<QPushButton*>(QStringLiteral("Esporta"));
    QVERIFY(pulsante->isEnabled());
    QVERIFY(pulsante->menu()->actions().contains(azione));
    // Two formats by two forms make four entries, with no separator or other entry among them.
    QCOMPARE(pulsante->menu()->actions().size(), 4);
    // Triggered directly, without opening the menu; reaching the entries by keyboard has a test of
    // its own.
    azione->trigger();
    QCOMPARE(chiesto, QStringList({titolo, nome, filtro}));
    QVERIFY(analizzati.isEmpty());

    const EsitoAnalisi atteso = analizza("14.2", "50", "300", {"E24", "5", "400", "401"});
    QVERIFY(atteso.analisi);
    // The expected form and writer are worked out from the proposed name, so name and content are
    // tied together: a file called "passaalto...cir" must hold the SPICE text of the high-pass
    // form.
    const Forma forma = nome.startsWith(QLatin1String("passabasso")) ? passabasso : passaalto;
    const std::string scritto = nome.endsWith(QLatin1String(".s2p")) ? touchstoneanalisi(*atteso.analisi, forma)
                                                                     : spiceanalisi(*atteso.analisi, forma);
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), scritto);
}

// Alt with the underlined letter opens the menu; Down and Return take an entry.
void FinestraAnalisiInUso::esportaDaTastiera()
{
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    QStringList proposti;
    aperta->impostachiedifile([&proposti](const QString&, const QString& proposto, const QString&) {
        proposti << proposto;
        return QString();
    });
    // Each proposed under a name that says the design.
    for (const auto& [giu, nome] :
        {std::pair{1, QStringLiteral("passabasso-f1MHz-RL100ohm-Rs50ohm-E12-QL100-QC1000.s2p")},
            std::pair{3, QStringLiteral("passabasso-f1MHz-RL100ohm-Rs50ohm-E12-QL100-QC1000.cir")}}) {
        // Emptied for each turn, so that the comparison at the end sees the name proposed by this
        // menu choice alone.
        proposti.clear();
        // The menu runs its own event loop until it closes: the keys are
        // sent from there, once it shows.
        bool scelto = false;
        // A std::function and not a plain lambda, because it has to name itself in order to be
        // scheduled again. It captures by reference, so it must have finished before this turn of
        // the loop ends; the wait on scelto sees to that.
        std::function<void()> scegli = [&] {
            // As long as no popup is open, or it is not a menu, the attempt is repeated every 10
            // ms.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                QTimer::singleShot(10, scegli);
                return;
            }
            // The first Down selects the first entry, so one press takes entry 1, the low-pass
            // Touchstone, and three presses take entry 3, the low-pass SPICE netlist.
            for (int k = 0; k < giu; ++k) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
            scelto = true;
        };
        // Scheduled before the key is sent: once the menu is open its own loop is in control, and
        // just a timer already running can still act.
        QTimer::singleShot(10, scegli);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(scelto);
        QTRY_COMPARE(proposti, QStringList{nome});
        // A mnemonic's click lasts a moment (the button's own animation)
        // and takes no other until it ends: the next press waits it out.
        QTest::qWait(500);
    }
    QVERIFY(analizzati.isEmpty());
}

void FinestraAnalisiInUso::nienteTagliato()
{
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    clicca(QStringLiteral("Command1"));
    QVERIFY(QTest::qWaitForWindowExposed(aperta));
    // The whole window on the screen, whatever its size and scale.
    QVERIFY2(area().contains(aperta->frameGeometry()),
        qPrintable(descrivi(aperta->frameGeometry()) + QStringLiteral(" in ") + descrivi(area())));
    // Every cell wholly inside its column, and every row and column within
    // reach of the scroll bars where they are not all on show.
    QTableWidget* t = tabella();
    QVERIFY(t->isVisible());
    // The view lays its rows out a moment later, as on a desktop.
    QCoreApplication::processEvents();
    const int ultima = t->rowCount() - 1;
    // Scrolled to the very end, the lower edge of the last row must fall inside the viewport; if
    // it did not, part of the table could not be reached at all. The same is done for the columns
    // below.
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    QVERIFY(t->rowViewportPosition(ultima) + t->rowHeight(ultima) <= t->viewport()->height());
    // Taken before the horizontal scroll, while the first column is at the left edge: position
    // plus width of the last column is then the full width of all the columns.
    const int colonne = t->columnViewportPosition(t->columnCount() - 1) + t->columnWidth(t->columnCount() - 1);
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    QVERIFY(t->columnViewportPosition(t->columnCount() - 1) + t->columnWidth(t->columnCount() - 1)
        <= t->viewport()->width());
    // Back to the start, because the positions of rows and columns follow the scroll bars and the
    // last block reads the position of the last row as the height of the whole table.
    t->scrollToTop();
    t->horizontalScrollBar()->setValue(0);
    for (int r = 0; r < t->rowCount(); ++r) {
        for (int c = 0; c < t->columnCount(); ++c) {
            const QTableWidgetItem* cella = t->item(r, c);
            // A cell that spans several columns has more room than the first of them, so measuring
            // it against that one column would fail it wrongly. Cells without an item have no text
            // to measure.
            if (cella == nullptr || t->columnSpan(r, c) > 1) {
                continue;
            }
            // Width of the text in the table's font, compared with the column as it is laid out
            // and not with what the column would like to have.
            const int serve = t->fontMetrics().horizontalAdvance(cella->text());
            QVERIFY2(serve <= t->columnWidth(c), qPrintable(cella->text()));
        }
    }
    // On a screen with room for it all (1280 × 1024 at least: ctest runs
    // this at scale 2 as well, on a screen twice as large in pixels), nothing
    // to scroll: every row and column on show, beside the plot at no less
    // than its own size.
    if (area().width() >= 1280 && area().height() >= 1024) {
        // With the table scrolled to the top, the lower edge of the last row equals the height of
        // all the rows, so this holds just when no vertical scrolling is needed.
        QVERIFY(t->viewport()->height() >= t->rowViewportPosition(ultima) + t->rowHeight(ultima));
        QVERIFY(t->viewport()->width() >= colonne);
        VistaGrafico* g = grafico();
        QVERIFY(g->isVisible());
        QVERIFY(g->width() >= g->sizeHint().width());
        QVERIFY(g->height() >= g->sizeHint().height());
    }
}

void FinestraAnalisiInUso::entraNelloSchermo()
{
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    QVERIFY2(area().contains(aperta->frameGeometry()),
        qPrintable(descrivi(aperta->frameGeometry()) + QStringLiteral(" in ") + descrivi(area())));
    // The minimum size has to fit too: a window whose minimum is larger than the screen could not
    // be made to fit it by the user either.
    QVERIFY(aperta->minimumSize().width() <= area().width());
    QVERIFY(aperta->minimumSize().height() <= area().height());
    // Every caption, field and button whole within the window, its text too:
    // none pushed past an edge, none cut short.
    int contati = 0;
    for (QWidget* w : aperta->findChildren<QWidget*>()) {
        const bool controllo = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QPushButton*>(w);
        // Limited to visible widgets placed directly in the window. What lies inside the tabs or
        // the table may scroll and so may rightly reach past an edge.
        if (!controllo || !w->isVisible() || w->parentWidget() != aperta) {
            continue;
        }
        ++contati;
        // Position in the window's own coordinates, so that it can be compared with the window's
        // rectangle, whose corner is 0, 0.
        const QRect posto(w->mapTo(aperta, QPoint(0, 0)), w->size());
        const QString nome = w->objectName() + QLatin1Char(' ') + descrivi(posto);
        QVERIFY2(aperta->rect().contains(posto), qPrintable(nome));
        auto* scritta = qobject_cast<QLabel*>(w);
        // For a label that wraps, the height needed depends on the width it was given, so the two
        // are checked together. For the other widgets the minimum size hint already tells the room
        // that their text needs.
        if (scritta != nullptr && scritta->wordWrap()) {
            QVERIFY2(scritta->heightForWidth(scritta->width()) <= scritta->height(), qPrintable(nome));
        } else {
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(nome));
            QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(nome));
        }
    }
    // Three options with a caption each, two units, the status line, four buttons.
    QVERIFY2(contati >= 13, qPrintable(QString::number(contati)));
}

void FinestraAnalisiInUso::misuraSceltaUnaVolta()
{
    // Opened before the first "Calcola", it takes the size it keeps through
    // the first design, another series, a refused option and "Azzera".
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    QVERIFY(QTest::qWaitForWindowExposed(aperta));
    // Taken once the window is exposed, and compared whole: position as well as size must stay the
    // same through the steps that follow.
    const QRect posto = aperta->frameGeometry();
    QVERIFY2(area().contains(posto), qPrintable(descrivi(posto) + QStringLiteral(" in ") + descrivi(area())));
    // Handles pending events first, because a change of layout asked for by new texts would resize
    // the window only then. If the frame is unchanged the result is true at once; otherwise the
    // comma expression logs both rectangles with the name of the step and gives false.
    const auto invariata = [&](const char* dopo) {
        QCoreApplication::processEvents();
        return aperta->frameGeometry() == posto
            || (qWarning("%s: %s, then %s", dopo, qPrintable(descrivi(posto)),
                    qPrintable(descrivi(aperta->frameGeometry()))),
                false);
    };
    clicca(QStringLiteral("Command1"));
    QVERIFY(tabella()->rowCount() > 0);
    QVERIFY(invariata("Calcola"));
    aperta->findChild<QComboBox*>(QStringLiteral("Serie"))->setCurrentIndex(4);
    QVERIFY(invariata("E96"));
    // The refusal brings up a longer status line and the note, the texts most likely to push the
    // window wider or higher.
    aperta->findChild<QLineEdit*>(QStringLiteral("Potenza"))->setText(QStringLiteral("abc"));
    QVERIFY(invariata("potenza rifiutata"));
    clicca(QStringLiteral("Command2"));
    QVERIFY(invariata("Azzera"));
}

void FinestraAnalisiInUso::testoLungoNonLaAllarga_data()
{
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("tolleranza");
    // Two characters and 32765 zeros make 32767, the longest text that a QLineEdit takes by
    // default. The value is still exactly 1, so "Calcola" accepts it. The empty second column
    // skips the part about the tolerance.
    QTest::newRow("f di 32767 caratteri") << QStringLiteral("1.") + QString(32765, QLatin1Char('0')) << QString();
    QString cifre = QStringLiteral("3.");
    // Grows by ten digits a turn from the two characters of "3.", so it stops at exactly 2 + 200 ·
    // 10 = 2002. Unlike the zeros of the row above, these digits cannot be dropped without
    // changing the written number.
    while (cifre.size() < 2002) {
        cifre += QStringLiteral("1415926535");
    }
    QTest::newRow("f di 2002 caratteri") << cifre.left(2002) << QString();
    // Accepted at its longest, then left in the note over a refused power.
    QTest::newRow("tolleranza di 32 caratteri")
        << QStringLiteral("1") << QStringLiteral("5.") + QString(30, QLatin1Char('0'));
}

void FinestraAnalisiInUso::testoLungoNonLaAllarga()
{
    QFETCH(QString, f);
    QFETCH(QString, tolleranza);
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    const QRect posto = aperta->frameGeometry();
    scrivicampi({f, QStringLiteral("100"), QStringLiteral("50")});
    clicca(QStringLiteral("Command1"));
    QVERIFY(mostrati().isEmpty());
    QVERIFY2(stato().startsWith(QStringLiteral("Rete dell'ultimo «Calcola»: f = ")), qPrintable(stato().left(80)));
    // The status line must show f as a number of sensible length and not echo the thousands of
    // characters typed.
    QVERIFY(stato().size() < 100);
    if (!tolleranza.isEmpty()) {
        // The order matters: the tolerance is accepted first, and the power is refused after it.
        // The note then describes the last accepted options and so has to carry the tolerance at
        // its full 32 characters.
        aperta->findChild<QLineEdit*>(QStringLiteral("Tolleranza"))->setText(tolleranza);
        aperta->findChild<QLineEdit*>(QStringLiteral("Potenza"))->setText(QStringLiteral("x"));
        QVERIFY(aperta->findChild<QLabel*>(QStringLiteral("Nota"))->text().contains(tolleranza));
    }
    QCoreApplication::processEvents();
    // Neither the long status line nor the long note may have moved or resized the window, once
    // pending layout work is done.
    QCOMPARE(aperta->frameGeometry(), posto);
    QVERIFY(aperta->minimumSize().width() <= area().width());
    QVERIFY(aperta->minimumSize().height() <= area().height());
}

void FinestraAnalisiInUso::accantoAllaFinestraPrincipale()
{
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    // It covers no more of the main window than a window of its size must,
    // wherever it were put on the screen: none where there is room beside.
    // Scaled, Qt's screen and frames may be a pixel larger than the real
    // ones, rounded, and the window may keep two pixels clear.
    const QRect principale = finestra().frameGeometry();
    const QRect propria = aperta->frameGeometry();
    const QRect comune = propria.intersected(principale);
    // The overlap as an area in pixels, computed in 64 bits. Windows that do not touch have an
    // empty intersection and count as 0.
    const qint64 coperta = comune.isEmpty() ? 0 : qint64(comune.width()) * comune.height();
    // The least area that a window of this size must cover within the area a. Across and down can
    // be chosen independently, so it is the product of the least shared lengths: 100 across and 50
    // down give 5000, and 0 either way gives 0. Ends are written as start plus length because
    // QRect::right() lies one pixel before that.
    const auto dovuta = [&](const QRect& a) {
        return qint64(menocomune(propria.width(), a.left(), a.left() + a.width(), principale.left(),
                   principale.left() + principale.width()))
            * menocomune(propria.height(), a.top(), a.top() + a.height(), principale.top(),
                principale.top() + principale.height());
    };
    const bool scalato = aperta->devicePixelRatio() != 1;
    // Equality and not "at most": covering less than the least possible cannot happen, and
    // covering more means a better place was missed.
    bool giusta = coperta == dovuta(area());
    // Runs just when the display is scaled, and tries the area with one and then two pixels taken
    // off on the right and at the bottom. At scale 1 the first comparison alone decides.
    for (int margine = 1; scalato && margine <= 2; ++margine) {
        giusta = giusta || coperta == dovuta(area().adjusted(0, 0, -margine, -margine));
    }
    QVERIFY2(giusta,
        qPrintable(descrivi(propria) + QStringLiteral(" covers ") + QString::number(coperta) + QStringLiteral(" of ")
            + descrivi(principale) + QStringLiteral(", not ") + QString::number(dovuta(area()))));
}

void FinestraAnalisiInUso::vistePerPiuGrafici()
{
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    // The plots in tabs of their own, the SWR, the Smith chart and the
    // insertion loss, in this order; each reached by Alt and the underlined
    // letter.
    auto* viste = aperta->findChild<QTabWidget*>(QStringLiteral("Viste"));
    QVERIFY(viste);
    VistaGrafico* g = grafico();
    QVERIFY(g);
    // Not assumed to be 0: on a small screen the table has a tab of its own. The other plots are
    // found by their distance from this one, and the count of ros + 3 says that no tab follows
    // them.
    const int ros = viste->indexOf(g);
    QVERIFY(ros >= 0);
    QCOMPARE(viste->tabText(ros), QStringLiteral("&ROS"));
    QCOMPARE(viste->tabText(ros + 1), QStringLiteral("S&mith"));
    QCOMPARE(viste->tabText(ros + 2), QStringLiteral("Per&dita"));
    QCOMPARE(viste->widget(ros + 1), grafico(QStringLiteral("Smith")));
    QCOMPARE(viste->widget(ros + 2), grafico(QStringLiteral("Perdita")));
    QCOMPARE(viste->count(), ros + 3);
    QCOMPARE(QAccessible::queryAccessibleInterface(g)->role(), QAccessible::Graphic);
    for (const auto& [lettera, nome] : std::vector<std::pair<Qt::Key, QString>>{
             {Qt::Key_M, QStringLiteral("Smith")}, {Qt::Key_D, QStringLiteral("Perdita")}}) {
        // The focus goes back outside the tabs before each key, so the letter has to work from the
        // option fields and not just from within the plots.
        aperta->findChild<QWidget*>(QStringLiteral("Serie"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), lettera, Qt::AltModifier);
        QCOMPARE(viste->currentWidget(), grafico(nome));
        QVERIFY(grafico(nome)->isVisible());
        QVERIFY(grafico(nome)->grafico().larghezza >= 280);
    }
    // A screen reader finds the tabs by name, each by its caption.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(viste)->text(QAccessible::Name), QStringLiteral("Viste dell'analisi"));
    QAccessibleInterface* linguette = QAccessible::queryAccessibleInterface(viste->tabBar());
    QCOMPARE(linguette->role(), QAccessible::PageTabList);
    // (Its two scroll buttons come after the tabs.)
    QVERIFY(linguette->childCount() >= viste->count());
    QCOMPARE(linguette->child(ros)->role(), QAccessible::PageTab);
    // The name a screen reader hears has no ampersand, while tabText() above returns the caption
    // with it.
    QCOMPARE(linguette->child(ros)->text(QAccessible::Name), QStringLiteral("ROS"));
    aperta->findChild<QWidget*>(QStringLiteral("Serie"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(viste->currentIndex(), ros);
    QVERIFY(g->isVisible());
    // Where the table has no room beside them, it is a tab of its own.
    if (viste->indexOf(tabella()) >= 0) {
        QCOMPARE(viste->tabText(viste->indexOf(tabella())), QStringLiteral("T&abella"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QVERIFY(tabella()->isVisible());
        QVERIFY(!g->isVisible());
        // Returns to the SWR plot, which the scrolling checks below need to be the visible one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    }

    // Made small, the plot keeps its size and scrolls, by the keys as well.
    aperta->resize(aperta->minimumSize());
    // The layout follows the resize a little later. A scroll range above 0 shows that the plot
    // kept its size and was not squeezed into the smaller room.
    QTRY_VERIFY(g->verticalScrollBar()->maximum() > 0);
    g->setFocus();
    QCOMPARE(QApplication::focusWidget(), g);
    const int prima = g->verticalScrollBar()->value();
    QTest::keyClick(g, Qt::Key_PageDown);
    QVERIFY(g->verticalScrollBar()->value() > prima);
    QTest::keyClick(g, Qt::Key_Up);
    QVERIFY(g->verticalScrollBar()->value() < g->verticalScrollBar()->maximum() || prima == 0);
    // The sideways check applies just where the plot is wider than its viewport; otherwise there
    // is nothing to scroll and the key has no effect to see.
    if (g->horizontalScrollBar()->maximum() > 0) {
        QTest::keyClick(g, Qt::Key_Right);
        QVERIFY(g->horizontalScrollBar()->value() > 0);
    }
}

void FinestraAnalisiInUso::opzioneRifiutataSpegneOgniVista_data()
{
    // One value refused for being too small and one for being too large, each with the message
    // that belongs to its field.
    QTest::addColumn<QString>("opzione");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("QL 0") << "QL"
                          << "0" << qtesto(attesoQL);
    QTest::newRow("QC 2e6") << "QC"
                            << "2e6" << qtesto(attesoQC);
}

// A refused Q leaves the last analysis greyed in every view, its note
// naming the Q's accepted, and the saves wait; a screen reader hears the
// refusal with the field.
void FinestraAnalisiInUso::opzioneRifiutataSpegneOgniVista()
{
    QFETCH(QString, opzione);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    auto* campo = aperta->findChild<QLineEdit*>(opzione);
    QVERIFY(campo);
    auto* nota = aperta->findChild<QLabel*>(QStringLiteral("Nota"));
    // The insertion loss is the row to watch here, since it depends on QL and QC; it must hold
    // while the text is refused and change when a new Q is accepted.
    const QStringList perdita = riga(QStringLiteral("Perdita di inserzione [dB]"));
    QVERIFY(!perdita.isEmpty());
    campo->setText(testo);
    QCOMPARE(stato(), messaggio);
    QCOMPARE(campo->accessibleDescription(), messaggio);
    QVERIFY(nota->isVisible());
    QVERIFY2(nota->text().contains(QStringLiteral("QL 100, QC 1000")), qPrintable(nota->text()));
    QCOMPARE(riga(QStringLiteral("Perdita di inserzione [dB]")), perdita);
    // Goes through all the views and not just the one on show, so that a change of tab cannot
    // bring up a plot that still looks current.
    for (const DescrizioneVista& v : vistegrafici) {
        QVERIFY2(!grafico(qtesto(v.oggetto))->isEnabled(), v.file.data());
    }
    for (const char* nome : {"Copia", "SalvaSVG", "SalvaPNG", "SalvaCSV"}) {
        QVERIFY2(!aperta->findChild<QPushButton*>(QLatin1String(nome))->isEnabled(), nome);
    }
    // Another Q takes effect, and the losses change with it.
    campo->setText(QStringLiteral("10"));
    QVERIFY(!nota->isVisible());
    QCOMPARE(campo->accessibleDescription(), QString());
    QVERIFY(riga(QStringLiteral("Perdita di inserzione [dB]")) != perdita);
    for (const DescrizioneVista& v : vistegrafici) {
        QVERIFY2(grafico(qtesto(v.oggetto))->isEnabled(), v.file.data());
    }
}

void FinestraAnalisiInUso::graficoLeggibile_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<QString>("vista");
    for (const DescrizioneVista& v : vistegrafici) {
        const QString nome = qtesto(v.oggetto);
        // A default QSize is invalid, which the test reads as "do not resize". The 1 × 1 of the
        // last row is valid but tiny, and is raised to the window's minimum size.
        QTest::addRow("%s come si apre", qPrintable(nome)) << QSize() << nome;
        QTest::addRow("%s 800 × 450", qPrintable(nome)) << QSize(800, 450) << nome;
        QTest::addRow("%s la più piccola", qPrintable(nome)) << QSize(1, 1) << nome;
    }
}

void FinestraAnalisiInUso::graficoLeggibile()
{
    QFETCH(QSize, dimensione);
    QFETCH(QString, vista);
    FinestraAnalisi* aperta = calcolaEApri();
    QVERIFY(aperta);
    if (dimensione.isValid()) {
        // The larger of the two for width and height separately: with a minimum of 900 × 400,
        // asking for 800 × 450 would give 900 × 450.
        aperta->resize(dimensione.expandedTo(aperta->minimumSize()));
    }
    auto* viste = aperta->findChild<QTabWidget*>(QStringLiteral("Viste"));
    VistaGrafico* g = grafico(vista);
    viste->setCurrentWidget(g);
    QTRY_VERIFY(g->isVisible());
    // The plot is drawn anew for the size of its viewport, so pending layout work has to be done
    // before the drawing is read below.
    QCoreApplication::processEvents();
    // Never drawn smaller than its own pixels, nor narrower than the page's
    // narrowest, whose text is 12 px: what does not fit scrolls.
    const Grafico& disegno = g->grafico();
    QVERIFY2(g->scala() >= 1, qPrintable(QString::number(g->scala())));
    QVERIFY2(disegno.larghezza >= 280, qPrintable(QString::number(disegno.larghezza)));
    // The size of each text on screen is its size in the drawing times the scale, and no text may
    // fall below 12 pixels. The text itself serves as the failure message.
    for (const Scritta& scritta : disegno.scritte) {
        QVERIFY2(scritta.corpo * g->scala() >= 12, scritta.testo.c_str());
    }
    // The painted size, rounded up so that a fraction of a pixel at the edge counts as one to be
    // reached.
    const QSize dipinto(qCeil(disegno.larghezza * g->scala()), qCeil(disegno.altezza * g->scala()));
    // The scroll range plus the visible part is how far the user can get; it has to cover the
    // whole painted plot in both directions.
    QVERIFY(g->horizontalScrollBar()->maximum() + g->viewport()->width() >= dipinto.width());
    QVERIFY(g->verticalScrollBar()->maximum() + g->viewport()->height() >= dipinto.height());
    // Drawn for the room it has, up to its own width.
    const double propria = std::find_if(vistegrafici.begin(), vistegrafici.end(), [&](const DescrizioneVista& v) {
        // A match is certain to exist, because the names in the rows were taken from this same
        // table; that is why the result is dereferenced without comparing it to end().
        return qtesto(v.oggetto) == vista;
    })->larghezza;
    // With 500 pixels of room and an own width of 700 the drawing must be at least 500 wide; with
    // 900 of room, 700 is enough.
    QVERIFY2(disegno.larghezza >= std::min(g->viewport()->width(), static_cast<int>(propria)),
        qPrintable(
            QString::number(disegno.larghezza) + QStringLiteral(" in ") + QString::number(g->viewport()->width())));
    // Its size still the one it was given: nothing grew it back.
    if (dimensione.isValid()) {
        QCOMPARE(aperta->size(), dimensione.expandedTo(aperta->minimumSize()));
    }
}

void FinestraAnalisiInUso::siChiudeConLaFinestraPrincipale()
{
    FinestraAnalisi* aperta = apri();
    QVERIFY(aperta);
    QVERIFY(aperta->isVisible());
    // Closing the main window by its button must take the analysis with it; left open, it would
    // keep the application running with nothing to control it.
    clicca(QStringLiteral("Command3"));
    QVERIFY(!finestra().isVisible());
    QVERIFY(!aperta->isVisible());
}

} // namespace quorvin::prova

// Creates a QApplication, which widgets, clipboard and accessibility need, and then runs the slots
// in the order they are declared.
QTEST_MAIN(quorvin::prova::FinestraAnalisiInUso)
#include "finestraanalisi_prova.moc"
