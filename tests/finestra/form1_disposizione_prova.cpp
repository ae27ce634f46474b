/*
 * Holds the live window against a JSON table read from the path in QUORVIN_DISPOSIZIONE, so that
 * most expected values come from data and not from the form's own code. Where a slot has a _data()
 * partner, that partner makes the test rows; those drawn from the table are tagged with the
 * control's name, and the slot finds the widget again by that tag. The other slots look at the
 * window directly: fonts, captions measured against their boxes, the icon, and how keyboard and
 * mouse move focus or select text. A table that can't be read looks like an empty one, which
 * finestraIntera() turns into a failure.
 */
#include "provafinestra.h"
#include "versione.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTest>

namespace quorvin::prova {

// The window as it comes up: every control at its place, with its caption,
// border, colours and fonts, as the window's table in tests/support has
// them; the captions whole in their boxes, and the keyboard order.
class Form1Disposizione : public ProvaFinestra {
    Q_OBJECT

private slots:
    // QTest runs the slots in the order they are declared and pairs each with the _data() slot of
    // the same name. With this one first, a missing or incomplete table is reported before the
    // slots that loop over its rows.
    void finestraIntera();
    void posizioni_data();
    void posizioni();
    void testiIniziali_data();
    void testiIniziali();
    void bordiEAllineamenti_data();
    void bordiEAllineamenti();
    void caratteri();
    void didascalieIntere();
    void risultatiInteri_data();
    void risultatiInteri();
    void colori_data();
    void colori();
    void disegni_data();
    void disegni();
    void icona();
    void ordineDiTabulazione();
    void fuocoSoloACampiEPulsanti();
    void nessunPulsantePredefinito();
    void risultatiSelezionabiliColMouse();
};

namespace {

// Tries the text-bearing classes in turn. Any other widget gives a null QString, which compares
// equal to an empty one.
QString testodi(const QWidget* w)
{
    if (const auto* scritta = qobject_cast<const QLabel*>(w)) {
        return scritta->text();
    }
    if (const auto* dato = qobject_cast<const QLineEdit*>(w)) {
        return dato->text();
    }
    if (const auto* bottone = qobject_cast<const QPushButton*>(w)) {
        return bottone->text();
    }
    return {};
}

// Where a label lays out its text: inside frame and margin, and after the
// indent on the side it is aligned to.
QRect areatesto(const QLabel* scritta)
{
    // contentsRect() already leaves out the frame, so only the margin comes off here. A label of
    // 100 by 20 with a 1 pixel frame and a margin of 2 has a contents rectangle of 98 by 18 and a
    // text area of 94 by 14.
    QRect r = scritta->contentsRect().adjusted(
        scritta->margin(), scritta->margin(), -scritta->margin(), -scritta->margin());
    // A negative indent tells Qt to choose one itself: nothing without a frame, some pixels beside
    // one. It counts as zero here, which is right only for frameless labels; didascalieIntere()
    // therefore refuses a negative indent on framed ones.
    const int rientro = scritta->indent() > 0 ? scritta->indent() : 0;
    if (scritta->alignment() & Qt::AlignLeft) {
        r.setLeft(r.left() + rientro);
    }
    // Centred text matches neither the left nor the right test, so the indent leaves its area
    // alone on that axis.
    if (scritta->alignment() & Qt::AlignRight) {
        r.setRight(r.right() - rientro);
    }
    if (scritta->alignment() & Qt::AlignTop) {
        r.setTop(r.top() + rientro);
    }
    if (scritta->alignment() & Qt::AlignBottom) {
        r.setBottom(r.bottom() - rientro);
    }
    return r;
}

// Gives an empty string when testo fits and otherwise a full description of the misfit, so that
// callers can test isEmpty() and hand the same string to QVERIFY2.
QString contiene(const QLabel* scritta, const QString& testo)
{
    const QRect area = areatesto(scritta);
    // The label's own alignment and wrapping go into the measurement, so lines break and sit as
    // they do on screen. A wrapped text with one line too many then reaches past the top or bottom
    // of the area, and a single word that is too long past its sides.
    const int modo = int(scritta->alignment()) | (scritta->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect disegnato = scritta->fontMetrics().boundingRect(area, modo, testo);
    if (area.contains(disegnato)) {
        return {};
    }
    QString s;
    // The temporary QDebug writes into s and is destroyed at the end of this statement, so s is
    // complete when it is returned.
    QDebug(&s) << scritta->objectName() << testo << "needs" << disegnato << "but has" << area
               << QFontInfo(scritta->font()).family();
    return s;
}

// Takes p in the window's logical coordinates, while a grabbed image counts in device pixels. At a
// ratio of 2, point (10, 5) is read at (20, 10).
QColor pixel(const QImage& immagine, QPoint p)
{
    return immagine.pixelColor((QPointF(p) * immagine.devicePixelRatio()).toPoint());
}

const QColor nero(0, 0, 0);

// The window as measured, written apart from the form.
const QJsonObject& disposizione()
{
    // Loaded on the first call and kept for the whole run. A file that won't open or doesn't hold
    // a JSON object leaves an empty table, and lookups in it yield empty or zero values instead of
    // an error.
    static const QJsonObject tabella = [] {
        QFile file(QStringLiteral(QUORVIN_DISPOSIZIONE));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    return tabella;
}

QJsonArray controlli()
{
    return disposizione().value(QLatin1String("controlli")).toArray();
}

// Expects [x, y, width, height]. Missing entries read as 0, because going past the end of a const
// QJsonArray gives an undefined value; a number with a fraction also reads as 0.
QRect rettangolo(const QJsonValue& valore)
{
    const QJsonArray r = valore.toArray();
    return {r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
}

// Expects [red, green, blue] from 0 to 255. A missing value comes out as black, not as an invalid
// colour.
QColor colore(const QJsonValue& valore)
{
    const QJsonArray c = valore.toArray();
    return {c[0].toInt(), c[1].toInt(), c[2].toInt()};
}

// The table writes {versione} where a caption carries the program's version, so a new version
// needs no change to the table.
QString testoatteso(const QJsonObject& riga)
{
    return riga.value(QLatin1String("testo")).toString().replace(QLatin1String("{versione}"), QLatin1String(versione));
}

} // namespace

void Form1Disposizione::finestraIntera()
{
    const QJsonObject form = disposizione().value(QLatin1String("finestra")).toObject();
    // Checked before anything else, with the table's path as the message, since the comparisons
    // below would otherwise fail with puzzling empty values.
    QVERIFY2(!controlli().isEmpty(), QUORVIN_DISPOSIZIONE);
    QCOMPARE(finestra().objectName(), form.value(QLatin1String("nome")).toString());
    QCOMPARE(finestra().windowTitle(), form.value(QLatin1String("titolo")).toString());
    // The stored place and size; the size is that of the client area, and
    // fixed.
    const QRect posto = rettangolo(form.value(QLatin1String("pixel")));
    QCOMPARE(finestra().geometry(), posto);
    QCOMPARE(finestra().minimumSize(), posto.size());
    QCOMPARE(finestra().maximumSize(), posto.size());
    // The table names every control there is (the focus ring is none), and
    // nothing lies beyond them.
    QStringList nomi;
    // Starts as a null rectangle, which |= ignores, so the union covers just the widgets added to
    // it. The focus ring is left out of the names only: its geometry still joins the union and
    // must not reach beyond the table's bounds.
    QRect tutti;
    for (const QWidget* w : finestra().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->inherits("QFocusFrame")) {
            nomi << w->objectName();
        }
        tutti |= w->geometry();
    }
    QStringList attesi;
    QRect attesa;
    for (const QJsonValue riga : controlli()) {
        attesi << riga[QLatin1String("nome")].toString();
        attesa |= rettangolo(riga[QLatin1String("pixel")]);
    }
    // Children come in the order the window holds them, which need not be the table's. Sorting
    // keeps duplicates, so a name used twice on one side alone still fails.
    nomi.sort();
    attesi.sort();
    QCOMPARE(nomi, attesi);
    QCOMPARE(tutti, attesa);
}

void Form1Disposizione::posizioni_data()
{
    QTest::addColumn<QString>("genere");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("inpixel");

    for (const QJsonValue riga : controlli()) {
        QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString()))
            << riga[QLatin1String("tipo")].toString() << rettangolo(riga[QLatin1String("twips")])
            << rettangolo(riga[QLatin1String("pixel")]);
    }
}

void Form1Disposizione::posizioni()
{
    QFETCH(QString, genere);
    QFETCH(QRect, twips);
    QFETCH(QRect, inpixel);

    QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    // Maps the table's kinds to class names for inherits(), which also accepts subclasses. A class
    // inside a namespace must be given with its full name.
    const QHash<QString, const char*> classi{{QStringLiteral("label"), "QLabel"},
        {QStringLiteral("text box"), "QLineEdit"}, {QStringLiteral("push button"), "QPushButton"},
        {QStringLiteral("picture"), "quorvin::DisegnoRete"}};
    QVERIFY(w->inherits(classi.value(genere)));
    // 15 twips to the pixel.
    QCOMPARE(QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15), inpixel);
    // The check above ties the table's two units to each other, and this one ties the widget to
    // the table. Integer division drops any remainder: 1500 twips and 1510 twips both count as 100
    // pixels.
    QCOMPARE(w->geometry(), inpixel);
}

void Form1Disposizione::testiIniziali_data()
{
    QTest::addColumn<QString>("testo");

    for (const QJsonValue riga : controlli()) {
        // A row without a text is skipped, while one with an empty string is kept and demands an
        // empty control.
        if (riga[QLatin1String("testo")].isString()) {
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString())) << testoatteso(riga.toObject());
        }
    }
}

void Form1Disposizione::testiIniziali()
{
    QFETCH(QString, testo);

    const QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    QCOMPARE(testodi(w), testo);
}

void Form1Disposizione::bordiEAllineamenti_data()
{
    QTest::addColumn<bool>("bordo");
    QTest::addColumn<int>("allineamento");
    QTest::addColumn<int>("verticale");

    // Turns the table's words into Qt's flags; a missing or unknown word gives 0. The flags travel
    // as int because the test columns are declared that way.
    const QHash<QString, int> allineamenti{{QStringLiteral("sinistra"), Qt::AlignLeft},
        {QStringLiteral("centro"), Qt::AlignHCenter}, {QStringLiteral("destra"), Qt::AlignRight}};
    for (const QJsonValue riga : controlli()) {
        if (riga[QLatin1String("bordo")].isBool()) {
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString()))
                << riga[QLatin1String("bordo")].toBool()
                << allineamenti.value(riga[QLatin1String("allineamento")].toString())
                << int(riga[QLatin1String("centratainaltezza")].toBool() ? Qt::AlignVCenter : Qt::AlignTop);
        }
    }
}

void Form1Disposizione::bordiEAllineamenti()
{
    QFETCH(bool, bordo);
    QFETCH(int, allineamento);
    QFETCH(int, verticale);

    QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    // Line edits are dealt with first because QLineEdit is not a QFrame and the cast below would
    // give null. Their vertical alignment isn't compared.
    if (auto* dato = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(dato->hasFrame(), bordo);
        QCOMPARE(int(dato->alignment() & Qt::AlignHorizontal_Mask), allineamento);
        return;
    }
    auto* cornice = qobject_cast<QFrame*>(w);
    QVERIFY(cornice);
    if (bordo) {
        QCOMPARE(cornice->frameShape(), QFrame::Box);
        QCOMPARE(cornice->frameShadow(), QFrame::Plain);
        QCOMPARE(cornice->lineWidth(), 1);
    } else {
        QCOMPARE(cornice->frameShape(), QFrame::NoFrame);
    }
    // alignment() joins both directions in one value, such as AlignRight | AlignTop, so each half
    // is masked out before comparing. Plain text is required because Qt's automatic format could
    // take a caption containing markup for rich text.
    if (auto* scritta = qobject_cast<QLabel*>(w)) {
        QCOMPARE(int(scritta->alignment() & Qt::AlignHorizontal_Mask), allineamento);
        QCOMPARE(int(scritta->alignment() & Qt::AlignVertical_Mask), verticale);
        QVERIFY(scritta->wordWrap());
        QCOMPARE(scritta->textFormat(), Qt::PlainText);
    }
}

void Form1Disposizione::caratteri()
{
    const QJsonObject comune = disposizione().value(QLatin1String("carattere")).toObject();
    QVERIFY(!comune.isEmpty());
    for (const QJsonValue riga : controlli()) {
        // Each control starts from the common font and overrides only the keys its own row gives.
        // A row with just "grassetto" set to true keeps the common family and size and becomes
        // bold.
        QJsonObject carattere = comune;
        const QJsonObject proprio = riga[QLatin1String("carattere")].toObject();
        for (auto voce = proprio.begin(); voce != proprio.end(); ++voce) {
            carattere.insert(voce.key(), voce.value());
        }
        const QString nome = riga[QLatin1String("nome")].toString();
        const QWidget* w = controllo(nome);
        QVERIFY2(w, qPrintable(nome));
        // QFontInfo describes the font actually found, not the one asked for. If the family isn't
        // installed, the substitute's name appears here and the check fails.
        const QFontInfo info(w->font());
        QVERIFY2(info.family() == carattere.value(QLatin1String("famiglia")).toString(),
            qPrintable(nome + QLatin1Char(' ') + info.family()));
        QVERIFY2(info.pointSizeF() == carattere.value(QLatin1String("punti")).toDouble(), qPrintable(nome));
        QVERIFY2(info.bold() == carattere.value(QLatin1String("grassetto")).toBool(), qPrintable(nome));
    }
    // The ohm sign is drawn from the label's own face, not a fallback.
    for (const QLabel* ohm : {etichetta(QStringLiteral("Label17")), etichetta(QStringLiteral("Label18"))}) {
        QVERIFY(ohm->fontMetrics().inFontUcs4(0x03a9));
    }
    // The face is the window's own: message boxes and menus keep the desktop's.
    QVERIFY(QGuiApplication::font() != finestra().font());
}

void Form1Disposizione::didascalieIntere()
{
    for (const QLabel* scritta : finestra().findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (scritta->frameWidth() > 0) {
            // Qt's own indent beside a frame would move the text unseen.
            QVERIFY2(scritta->indent() >= 0, qPrintable(scritta->objectName()));
        }
        const QString fuori = contiene(scritta, scritta->text());
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    }
    for (const QPushButton* bottone : finestra().findChildren<QPushButton*>()) {
        // A push button doesn't tell where its caption goes, so the style is asked, with an option
        // that carries the button's size, state and text. The caption is then measured centred in
        // that rectangle.
        QStyleOptionButton opzione;
        opzione.initFrom(bottone);
        opzione.text = bottone->text();
        const QRect area = bottone->style()->subElementRect(QStyle::SE_PushButtonContents, &opzione, bottone);
        const QRect disegnato = bottone->fontMetrics().boundingRect(area, Qt::AlignCenter, bottone->text());
        QVERIFY2(area.contains(disegnato), qPrintable(bottone->objectName()));
    }
}

void Form1Disposizione::risultatiInteri_data()
{
    QTest::addColumn<QString>("testo");

    // Digits are all of one width; these are the longest results there are.
    QTest::newRow("negativo, esponente di tre cifre") << QStringLiteral("-888.88E-308");
    // The same length with a decimal comma, which may be wider or narrower than the point.
    QTest::newRow("virgola") << QStringLiteral("-888,88E-308");
    QTest::newRow("zero") << QStringLiteral("000.00E+00");
}

void Form1Disposizione::risultatiInteri()
{
    QFETCH(QString, testo);

    for (const QString& nome : nomicaselle) {
        QLabel* casella = etichetta(nome);
        // Writes straight into the box without any calculation, so that every box is tried with
        // every text, whatever results it would get in use.
        casella->setText(testo);
        const QString fuori = contiene(casella, testo);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    }
}

void Form1Disposizione::colori_data()
{
    QTest::addColumn<QColor>("sfondo");

    const QColor sfondoetichetta = QApplication::palette().color(QPalette::Window);
    const QColor form = colore(disposizione().value(QLatin1String("finestra"))[QLatin1String("sfondo")]);
    // Were the two colours the same, a label with the wrong background could not be told from the
    // bare form, and the rows below would prove nothing.
    QVERIFY(sfondoetichetta != form);
    QTest::newRow("Form1") << form;
    for (const QJsonValue riga : controlli()) {
        const QJsonValue sfondo = riga[QLatin1String("sfondo")];
        if (sfondo.isString()) {
            // "predefinito" is the one word allowed and stands for the palette's window colour. An
            // array is a colour of its own, and a row with neither gets no test.
            QVERIFY(sfondo == QLatin1String("predefinito"));
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString())) << sfondoetichetta;
        } else if (sfondo.isArray()) {
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString())) << colore(sfondo);
        }
    }
}

void Form1Disposizione::colori()
{
    QFETCH(QColor, sfondo);

    QWidget* w = QTest::currentDataTag() == QByteArrayLiteral("Form1")
        ? &finestra()
        : controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    // The whole window is grabbed, not the control alone, so that the picture shows what lies
    // behind a control that paints no background.
    const QImage immagine = finestra().grab().toImage();
    // Moves the control's coordinates to the window's. For a control of 80 by 20 at (10, 30), the
    // sample (78, 18) is read at (88, 48), one pixel inside a border drawn at column 79 and row
    // 19.
    const QPoint origine = w->mapTo(&finestra(), QPoint(0, 0));
    // The bottom right corner, clear of any text, within the border if there
    // is one.
    QCOMPARE(pixel(immagine, origine + QPoint(w->width() - 2, w->height() - 2)), sfondo);
    if (const auto* cornice = qobject_cast<const QFrame*>(w); cornice && cornice->frameShape() == QFrame::Box) {
        // The single-line border: black on the outermost pixel, all round.
        const QRect r = w->rect();
        for (QPoint p : {QPoint(0, r.height() / 2), QPoint(r.width() - 1, r.height() / 2), QPoint(r.width() / 2, 0),
                 QPoint(r.width() / 2, r.height() - 1)}) {
            QCOMPARE(pixel(immagine, origine + p), nero);
        }
    }
}

void Form1Disposizione::disegni_data()
{
    QTest::addColumn<QString>("sorgente");

    for (const QJsonValue riga : controlli()) {
        if (riga[QLatin1String("disegno")].isString()) {
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString()))
                << riga[QLatin1String("disegno")].toString();
        }
    }
}

void Form1Disposizione::disegni()
{
    QFETCH(QString, sorgente);

    // The drawing as shipped, at its natural size on its white paper.
    QSvgRenderer svg(QStringLiteral(QUORVIN_ASSETS "/") + sorgente);
    QVERIFY(svg.isValid());
    const QSize naturale = svg.defaultSize();

    QWidget* disegno = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(disegno);
    // Two extra pixels on each side: a drawing of 200 by 100 needs a control of 204 by 104. The
    // copy further down skips the same two pixels.
    QCOMPARE(disegno->size(), naturale + QSize(4, 4));

    const QImage mostrata = disegno->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scala = mostrata.devicePixelRatio();
    // The expected picture has as many device pixels as the screen's scale calls for. Setting the
    // ratio on it lets the painter below work in logical units, so both pictures are rendered at
    // the same resolution.
    QImage attesa((QSizeF(naturale) * scala).toSize(), QImage::Format_RGB32);
    attesa.setDevicePixelRatio(scala);
    attesa.fill(Qt::white);
    {
        // The painter lives only in this block, so that it has finished before the pixels of
        // attesa are read.
        QPainter pittore(&attesa);
        svg.render(&pittore, QRectF(QPointF(0, 0), naturale));
    }
    int scuri = 0;
    for (int y = 0; y < attesa.height(); ++y) {
        for (int x = 0; x < attesa.width(); ++x) {
            scuri += qGray(attesa.pixel(x, y)) < 64 ? 1 : 0;
        }
    }
    // Two blank pictures would also be equal. Requiring more than 1000 dark pixels, with a grey
    // value under 64, proves that the drawing was really rendered.
    QVERIFY(scuri > 1000);
    // copy() counts in device pixels, so the offset is scaled too: at a scale of 2 it is (4, 4).
    QImage interno = mostrata.copy(QRect((QPointF(2, 2) * scala).toPoint(), attesa.size()));
    interno.setDevicePixelRatio(scala);
    QCOMPARE(interno, attesa);
}

void Form1Disposizione::icona()
{
    const QIcon iconafinestra = finestra().windowIcon();
    QVERIFY(!iconafinestra.isNull());
    // The 16-colour pictures at their own sizes, untouched.
    for (int lato : {16, 32}) {
        const QImage disegnata(QStringLiteral(QUORVIN_ASSETS "/quorvin-%1.png").arg(lato));
        QVERIFY(!disegnata.isNull());
        // The ratio of 1.0 asks for exactly this many pixels, whatever the scale of the screen.
        const QImage mostrata = iconafinestra.pixmap(QSize(lato, lato), 1.0).toImage();
        // Both sides are brought to one format, so that a difference in how the pixels are stored
        // doesn't count as a difference in the picture.
        QCOMPARE(mostrata.convertToFormat(QImage::Format_ARGB32), disegnata.convertToFormat(QImage::Format_ARGB32));
    }
    // The drawing at any other size: the sun in the upper right.
    const QImage grande = iconafinestra.pixmap(QSize(128, 128), 1.0).toImage();
    QCOMPARE(grande.size(), QSize(128, 128));
    QCOMPARE(grande.pixelColor(106, 30), QColor(0xff, 0xd2, 0x1f));
}

void Form1Disposizione::ordineDiTabulazione()
{
    // focusWidget() is null while the application has no active window, so activation must come
    // before any check of the focus.
    QVERIFY(attiva());
    QCOMPARE(QApplication::focusWidget(), pulsante(QStringLiteral("Command1")));

    // Six steps lead back to the starting button, which proves that the order closes into a ring.
    // The second loop walks the same ring backwards.
    for (const char* dopo : {"Text1", "Text2", "Text3", "Command2", "Command3", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controllo(QLatin1String(dopo)));
    }
    for (const char* prima : {"Command3", "Command2", "Text3", "Text2", "Text1", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), controllo(QLatin1String(prima)));
    }
}

void Form1Disposizione::fuocoSoloACampiEPulsanti()
{
    const QStringList ricevonofuoco{"Command1", "Text1", "Text2", "Text3", "Command2", "Command3"};
    // The search goes into nested children as well, so an inner widget that takes focus without
    // being listed fails here.
    for (QWidget* w : finestra().findChildren<QWidget*>()) {
        const Qt::FocusPolicy attesa = ricevonofuoco.contains(w->objectName()) ? Qt::StrongFocus : Qt::NoFocus;
        QVERIFY2(w->focusPolicy() == attesa, qPrintable(w->objectName()));
    }
}

void Form1Disposizione::nessunPulsantePredefinito()
{
    QVERIFY(attiva());

    QList<QSignalSpy*> spie;
    for (QPushButton* bottone : finestra().findChildren<QPushButton*>()) {
        QVERIFY(!bottone->isDefault());
        QVERIFY(!bottone->autoDefault());
        // The spies are in place before any key is sent, so a click set off by one of the keys
        // below is counted.
        spie << new QSignalSpy(bottone, &QPushButton::clicked);
    }
    for (const QString& nome : nomicampi) {
        QLineEdit* dato = campo(nome);
        dato->setFocus();
        QTest::keyClick(dato, Qt::Key_Return);
        QTest::keyClick(dato, Qt::Key_Enter);
        QTest::keyClick(dato, Qt::Key_Escape);
    }
    for (QSignalSpy* spia : spie) {
        QCOMPARE(spia->count(), 0);
    }
    qDeleteAll(spie);
    QVERIFY(mostrati().isEmpty());
    QVERIFY(finestra().isVisible());
    // An empty result box is a second sign, besides the spies, that no calculation was started.
    QCOMPARE(etichetta(QStringLiteral("Label3"))->text(), QString());
}

void Form1Disposizione::risultatiSelezionabiliColMouse()
{
    QVERIFY(attiva());
    QTest::mouseClick(pulsante(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(etichetta(QStringLiteral("Label3"))->text(), QStringLiteral("112.54E-01"));

    // Read after the click on the button, since that click may itself move the focus. What counts
    // is that selecting text leaves it where it then is.
    QWidget* fuoco = QApplication::focusWidget();
    // Right-aligned: the last characters lie just inside the right border.
    QLabel* L = etichetta(QStringLiteral("Label3"));
    QTest::mouseDClick(L, Qt::LeftButton, {}, QPoint(L->width() - 8, L->height() / 2));
    QVERIFY(L->hasSelectedText());
    // A double click selects a word, which may be only part of the number, so the selection need
    // not equal the whole text.
    QVERIFY(L->text().contains(L->selectedText()));
    QCOMPARE(QApplication::focusWidget(), fuoco);
}

} // namespace quorvin::prova

// Supplies main() with a QApplication. The .moc file has to be included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(quorvin::prova::Form1Disposizione)
#include "form1_disposizione_prova.moc"
