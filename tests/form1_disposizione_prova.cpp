/*
 * Holds the window against a JSON table read from QUORVIN_DISPOSIZIONE. The _data slots turn the
 * table's entries into rows tagged with the control's name, and the tests use that tag to find the
 * control again; an entry without the key a test is about gives it no row. Geometry, texts,
 * borders and fonts are read from the widgets, while colours and drawings are compared pixel by
 * pixel in grabbed pictures, with coordinates scaled by the device pixel ratio. The last tests
 * drive the keyboard and mouse, and need the window active first.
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

// Tries the three kinds of widget that carry text; anything else, such as a picture, gives a null
// string, which QCOMPARE takes as equal to an empty one.
QString testodi(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        return edit->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        return button->text();
    }
    return {};
}

// Where a label lays out its text: inside frame and margin, and after the
// indent on the side it is aligned to.
QRect areatesto(const QLabel* label)
{
    QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // QLabel's indent is -1 until set, and a label with a frame then works out one from its font.
    // It counts as 0 here, which is why didascalieIntere() insists that framed labels set their
    // own.
    const int indent = label->indent() > 0 ? label->indent() : 0;
    if (label->alignment() & Qt::AlignLeft) {
        // Moves the one edge only, so the area gets narrower: 100 pixels with an indent of 3 leave
        // 97. Centred text takes no indent.
        r.setLeft(r.left() + indent);
    }
    if (label->alignment() & Qt::AlignRight) {
        r.setRight(r.right() - indent);
    }
    if (label->alignment() & Qt::AlignTop) {
        r.setTop(r.top() + indent);
    }
    if (label->alignment() & Qt::AlignBottom) {
        r.setBottom(r.bottom() - indent);
    }
    return r;
}

// Gives an empty string when `testo` fits and otherwise the message for the failure, so callers
// check isEmpty() and print the result. The text is passed in apart from the label, whose font,
// alignment and wrapping are used.
QString contiene(const QLabel* label, const QString& testo)
{
    const QRect area = areatesto(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The area sets where the text is aligned and wrapped but does not cut it: text that is too
    // long gives a rectangle reaching beyond the area, and contains() then fails.
    const QRect disegnato = label->fontMetrics().boundingRect(area, flags, testo);
    if (area.contains(disegnato)) {
        return {};
    }
    QString s;
    // The temporary QDebug writes into `s` and is done with it at the end of the statement, before
    // `s` is returned.
    QDebug(&s) << label->objectName() << testo << "needs" << disegnato << "but has" << area
               << QFontInfo(label->font()).family();
    return s;
}

QColor pixel(const QImage& image, QPoint p)
{
    // From the window's units to the picture's: at a ratio of 2, the point (3, 4) is read at (6,
    // 8).
    return image.pixelColor((QPointF(p) * image.devicePixelRatio()).toPoint());
}

const QColor black(0, 0, 0);

// The window as measured, written apart from the form.
const QJsonObject& disposizione()
{
    // Read on the first call and kept for the whole run. A file that cannot be opened or parsed
    // gives an empty object and no error here; finestraIntera() is where that shows.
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

QRect rettangolo(const QJsonValue& valore)
{
    const QJsonArray r = valore.toArray();
    // In the order x, y, width, height. toInt() gives 0 for an entry that is absent or no whole
    // number, so a missing rectangle comes out as null.
    return {r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
}

QColor colore(const QJsonValue& valore)
{
    const QJsonArray c = valore.toArray();
    // Red, green and blue from 0 to 255; a missing array would read as black.
    return {c[0].toInt(), c[1].toInt(), c[2].toInt()};
}

QString testoatteso(const QJsonObject& riga)
{
    // The table writes {versione} where a caption shows the version, so it stays right when the
    // version changes.
    return riga.value(QLatin1String("testo")).toString().replace(QLatin1String("{versione}"), QLatin1String(versione));
}

} // namespace

void Form1Disposizione::finestraIntera()
{
    const QJsonObject form = disposizione().value(QLatin1String("finestra")).toObject();
    // Without entries the loops over the table would have nothing to compare and pass, so an empty
    // table fails here, with its path as the message.
    QVERIFY2(!controlli().isEmpty(), QUORVIN_DISPOSIZIONE);
    QCOMPARE(finestra().objectName(), form.value(QLatin1String("nome")).toString());
    QCOMPARE(finestra().windowTitle(), form.value(QLatin1String("titolo")).toString());
    // The stored place and size; the size is that of the client area, and
    // fixed.
    const QRect posto = rettangolo(form.value(QLatin1String("pixel")));
    QCOMPARE(finestra().geometry(), posto);
    // Equal minimum and maximum are what keep the user from resizing the window.
    QCOMPARE(finestra().minimumSize(), posto.size());
    QCOMPARE(finestra().maximumSize(), posto.size());
    // The table names every control there is (the focus ring is none), and
    // nothing lies beyond them.
    QStringList nomi;
    // Starts null, and uniting a null rectangle with another gives the other, so it grows to the
    // bounds of all children.
    QRect tutti;
    for (const QWidget* w : finestra().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->inherits("QFocusFrame")) {
            nomi << w->objectName();
        }
        // Outside the `if` on purpose to note: the focus ring is left out of the names but counts
        // in the bounds, so it must not reach past the outermost controls either.
        tutti |= w->geometry();
    }
    QStringList attesi;
    QRect attesa;
    for (const QJsonValue riga : controlli()) {
        attesi << riga[QLatin1String("nome")].toString();
        attesa |= rettangolo(riga[QLatin1String("pixel")]);
    }
    // The table need not list the controls in the order the window creates them.
    nomi.sort();
    attesi.sort();
    QCOMPARE(nomi, attesi);
    QCOMPARE(tutti, attesa);
}

void Form1Disposizione::posizioni_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");

    for (const QJsonValue riga : controlli()) {
        // The tag is the control's name, so the test needs no column for it and a failure names
        // the control.
        QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString()))
            << riga[QLatin1String("tipo")].toString() << rettangolo(riga[QLatin1String("twips")])
            << rettangolo(riga[QLatin1String("pixel")]);
    }
}

void Form1Disposizione::posizioni()
{
    QFETCH(QString, kind);
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);

    QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    // From the table's word for a control to its class. inherits() also accepts subclasses, and
    // compares the name as the meta-object has it, so DisegnoRete needs its namespace.
    const QHash<QString, const char*> classi{{QStringLiteral("label"), "QLabel"},
        {QStringLiteral("text box"), "QLineEdit"}, {QStringLiteral("push button"), "QPushButton"},
        {QStringLiteral("picture"), "quorvin::DisegnoRete"}};
    QVERIFY(w->inherits(classi.value(kind)));
    // 15 twips to the pixel.
    QCOMPARE(QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15), pixels);
    // The comparison above checks the table against itself, this one the window against the table.
    // The whole-number division drops any remainder: 1215 twips are 81 pixels, and so would 1220
    // be.
    QCOMPARE(w->geometry(), pixels);
}

void Form1Disposizione::testiIniziali_data()
{
    QTest::addColumn<QString>("text");

    for (const QJsonValue riga : controlli()) {
        // An empty string is still a string, so a control that must start empty gets its row; one
        // without the key does not.
        if (riga[QLatin1String("testo")].isString()) {
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString())) << testoatteso(riga.toObject());
        }
    }
}

void Form1Disposizione::testiIniziali()
{
    QFETCH(QString, text);

    const QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    QCOMPARE(testodi(w), text);
}

void Form1Disposizione::bordiEAllineamenti_data()
{
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("vertical");

    // The table's words for the horizontal alignment; a word not listed here would give 0, which
    // is none of the three.
    const QHash<QString, int> allineamenti{{QStringLiteral("sinistra"), Qt::AlignLeft},
        {QStringLiteral("centro"), Qt::AlignHCenter}, {QStringLiteral("destra"), Qt::AlignRight}};
    for (const QJsonValue riga : controlli()) {
        // Only entries with a true or false border take part. Vertical alignment is centred if the
        // table says so and top otherwise, also when the key is absent.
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
    QFETCH(bool, border);
    QFETCH(int, alignment);
    QFETCH(int, vertical);

    QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    // QLineEdit is no QFrame: it draws its border through hasFrame(). It has to be dealt with and
    // left before the cast below, which would give null for it.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(edit->hasFrame(), border);
        QCOMPARE(int(edit->alignment() & Qt::AlignHorizontal_Mask), alignment);
        return;
    }
    auto* frame = qobject_cast<QFrame*>(w);
    QVERIFY(frame);
    if (border) {
        QCOMPARE(frame->frameShape(), QFrame::Box);
        QCOMPARE(frame->frameShadow(), QFrame::Plain);
        QCOMPARE(frame->lineWidth(), 1);
    } else {
        QCOMPARE(frame->frameShape(), QFrame::NoFrame);
    }
    // Pictures with a border stop at the frame checks; only labels have an alignment and wrapping
    // to compare.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(int(label->alignment() & Qt::AlignVertical_Mask), vertical);
        QVERIFY(label->wordWrap());
        // With plain text QLabel shows a caption as it stands, and does not take one that looks
        // like markup for rich text.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void Form1Disposizione::caratteri()
{
    const QJsonObject comune = disposizione().value(QLatin1String("carattere")).toObject();
    QVERIFY(!comune.isEmpty());
    for (const QJsonValue riga : controlli()) {
        // Starts from the font all controls share and lets the control's own entries replace
        // single keys: an entry with only "grassetto" changes the weight and keeps the common
        // family and size.
        QJsonObject carattere = comune;
        const QJsonObject proprio = riga[QLatin1String("carattere")].toObject();
        for (auto voce = proprio.begin(); voce != proprio.end(); ++voce) {
            carattere.insert(voce.key(), voce.value());
        }
        const QString nome = riga[QLatin1String("nome")].toString();
        const QWidget* w = controllo(nome);
        QVERIFY2(w, qPrintable(nome));
        // QFontInfo tells the font really in use, where QFont only repeats what was asked for. A
        // missing family that the system replaced is thus caught.
        const QFontInfo info(w->font());
        QVERIFY2(info.family() == carattere.value(QLatin1String("famiglia")).toString(),
            qPrintable(nome + QLatin1Char(' ') + info.family()));
        QVERIFY2(info.pointSizeF() == carattere.value(QLatin1String("punti")).toDouble(), qPrintable(nome));
        QVERIFY2(info.bold() == carattere.value(QLatin1String("grassetto")).toBool(), qPrintable(nome));
    }
    // The ohm sign is drawn from the label's own face, not a fallback.
    for (const QLabel* ohm : {etichetta(QStringLiteral("Label17")), etichetta(QStringLiteral("Label18"))}) {
        // 0x03A9 is the Greek capital omega, not the separate ohm sign at U+2126.
        QVERIFY(ohm->fontMetrics().inFontUcs4(0x03a9));
    }
    // The face is the window's own: message boxes and menus keep the desktop's.
    QVERIFY(QGuiApplication::font() != finestra().font());
}

void Form1Disposizione::didascalieIntere()
{
    for (const QLabel* label : finestra().findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->frameWidth() > 0) {
            // Qt's own indent beside a frame would move the text unseen.
            QVERIFY2(label->indent() >= 0, qPrintable(label->objectName()));
        }
        // Measures the text the label has now, so this covers the captions; risultatiInteri() puts
        // the longest results into the boxes.
        const QString fuori = contiene(label, label->text());
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    }
    for (const QPushButton* button : finestra().findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        // initFrom() takes the state, size and font from the widget but knows nothing of a
        // button's caption, which is set by hand. The style then tells which part of the button is
        // left for the contents.
        option.initFrom(button);
        option.text = button->text();
        const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // Centred, so a caption too wide for the area sticks out on both sides and contains()
        // fails.
        const QRect disegnato = button->fontMetrics().boundingRect(area, Qt::AlignCenter, button->text());
        QVERIFY2(area.contains(disegnato), qPrintable(button->objectName()));
    }
}

void Form1Disposizione::risultatiInteri_data()
{
    QTest::addColumn<QString>("text");

    // Digits are all of one width; these are the longest results there are.
    QTest::newRow("negativo, esponente di tre cifre") << QStringLiteral("-888.88E-308");
    // The same length with a comma, whose width may differ from the point's.
    QTest::newRow("virgola") << QStringLiteral("-888,88E-308");
    QTest::newRow("zero") << QStringLiteral("000.00E+00");
}

void Form1Disposizione::risultatiInteri()
{
    QFETCH(QString, text);

    for (const QString& nome : nomicaselle) {
        QLabel* box = etichetta(nome);
        // Written into the real box, so that its own font, frame and indent are what the text is
        // measured against. The check gives each box each of the rows.
        box->setText(text);
        const QString fuori = contiene(box, text);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    }
}

void Form1Disposizione::colori_data()
{
    QTest::addColumn<QColor>("background");

    const QColor labelDefault = QApplication::palette().color(QPalette::Window);
    const QColor form = colore(disposizione().value(QLatin1String("finestra"))[QLatin1String("sfondo")]);
    // If the two colours were the same, a label that wrongly showed the form's colour could not be
    // told from one with the default.
    QVERIFY(labelDefault != form);
    QTest::newRow("Form1") << form;
    for (const QJsonValue riga : controlli()) {
        const QJsonValue sfondo = riga[QLatin1String("sfondo")];
        // A string here can only be the word for the default colour, and any other fails; an array
        // is a colour of its own. Entries with neither get no row.
        if (sfondo.isString()) {
            QVERIFY(sfondo == QLatin1String("predefinito"));
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString())) << labelDefault;
        } else if (sfondo.isArray()) {
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString())) << colore(sfondo);
        }
    }
}

void Form1Disposizione::colori()
{
    QFETCH(QColor, background);

    // The row "Form1" stands for the window itself, which is not one of its own controls.
    QWidget* w = QTest::currentDataTag() == QByteArrayLiteral("Form1")
        ? &finestra()
        : controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    // The whole window is grabbed, not the control, so the picture holds what is seen at that
    // place, with parents behind and siblings in front.
    const QImage image = finestra().grab().toImage();
    // Turns the control's coordinates into the window's. In a control of 100 by 20 the corner read
    // below is (98, 18), one pixel inside a border that takes column 99 and row 19.
    const QPoint origin = w->mapTo(&finestra(), QPoint(0, 0));
    // The bottom right corner, clear of any text, within the border if there
    // is one.
    QCOMPARE(pixel(image, origin + QPoint(w->width() - 2, w->height() - 2)), background);
    if (const auto* frame = qobject_cast<const QFrame*>(w); frame && frame->frameShape() == QFrame::Box) {
        // The single-line border: black on the outermost pixel, all round.
        const QRect r = w->rect();
        // The middle of each side: left, right, top, bottom. The last column and row are at width
        // - 1 and height - 1.
        for (QPoint p : {QPoint(0, r.height() / 2), QPoint(r.width() - 1, r.height() / 2), QPoint(r.width() / 2, 0),
                 QPoint(r.width() / 2, r.height() - 1)}) {
            QCOMPARE(pixel(image, origin + p), black);
        }
    }
}

void Form1Disposizione::disegni_data()
{
    QTest::addColumn<QString>("asset");

    for (const QJsonValue riga : controlli()) {
        if (riga[QLatin1String("disegno")].isString()) {
            QTest::newRow(qPrintable(riga[QLatin1String("nome")].toString()))
                << riga[QLatin1String("disegno")].toString();
        }
    }
}

void Form1Disposizione::disegni()
{
    QFETCH(QString, asset);

    // The drawing as shipped, at its natural size on its white paper.
    QSvgRenderer renderer(QStringLiteral(QUORVIN_ASSETS "/") + asset);
    QVERIFY(renderer.isValid());
    // The size the SVG file itself declares; the control must be this large plus its edges.
    const QSize natural = renderer.defaultSize();

    QWidget* picture = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(picture);
    // Two pixels of edge on each side: a drawing of 200 by 100 needs a control of 204 by 104. The
    // copy below starts at (2, 2) for the same reason.
    QCOMPARE(picture->size(), natural + QSize(4, 4));

    // Both pictures are brought to the same format without alpha, so that only the colours are
    // compared.
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shown.devicePixelRatio();
    // Made in device pixels, 300 by 150 for a drawing of 200 by 100 at a scale of 1.5. With the
    // ratio set, the painter still works in the drawing's own units, as the control's does.
    QImage expected((QSizeF(natural) * scale).toSize(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(scale);
    expected.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&expected);
        renderer.render(&painter, QRectF(QPointF(0, 0), natural));
    }
    // Counts the nearly black pixels. A drawing that rendered as nothing would leave blank paper,
    // and two blank pictures would compare as equal.
    int dark = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            dark += qGray(expected.pixel(x, y)) < 64 ? 1 : 0;
        }
    }
    QVERIFY(dark > 1000);
    QImage inner = shown.copy(QRect((QPointF(2, 2) * scale).toPoint(), expected.size()));
    inner.setDevicePixelRatio(scale);
    QCOMPARE(inner, expected);
}

void Form1Disposizione::icona()
{
    const QIcon icon = finestra().windowIcon();
    QVERIFY(!icon.isNull());
    // The 16-colour pictures at their own sizes, untouched.
    for (int size : {16, 32}) {
        const QImage drawn(QStringLiteral(QUORVIN_ASSETS "/quorvin-%1.png").arg(size));
        QVERIFY(!drawn.isNull());
        // The ratio of 1.0 asks for exactly this many pixels, whatever the scale of the screen.
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
    }
    // The drawing at any other size: the sun in the upper right.
    const QImage large = icon.pixmap(QSize(128, 128), 1.0).toImage();
    QCOMPARE(large.size(), QSize(128, 128));
    QCOMPARE(large.pixelColor(106, 30), QColor(0xff, 0xd2, 0x1f));
}

void Form1Disposizione::ordineDiTabulazione()
{
    QVERIFY(attiva());
    QCOMPARE(QApplication::focusWidget(), pulsante(QStringLiteral("Command1")));

    // Ends on Command1, where it began, so the order has to close into a circle. Each key goes to
    // whatever has the focus at that moment, as real typing would.
    for (const char* dopo : {"Text1", "Text2", "Text3", "Command2", "Command3", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controllo(QLatin1String(dopo)));
    }
    // The same circle backwards. Shift+Tab reaches Qt widgets as a key of its own, Key_Backtab.
    for (const char* prima : {"Command3", "Command2", "Text3", "Text2", "Text1", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), controllo(QLatin1String(prima)));
    }
}

void Form1Disposizione::fuocoSoloACampiEPulsanti()
{
    const QStringList focusable{"Command1", "Text1", "Text2", "Text3", "Command2", "Command3"};
    // Goes through all descendants, not just direct children, so inner widgets and the focus ring
    // must refuse the focus too.
    for (QWidget* w : finestra().findChildren<QWidget*>()) {
        // QLabel sets its policy to Qt::ClickFocus when its text is made selectable with the
        // mouse, so a result box passes only if the policy is put back to NoFocus after that.
        const Qt::FocusPolicy expected = focusable.contains(w->objectName()) ? Qt::StrongFocus : Qt::NoFocus;
        QVERIFY2(w->focusPolicy() == expected, qPrintable(w->objectName()));
    }
}

void Form1Disposizione::nessunPulsantePredefinito()
{
    QVERIFY(attiva());

    QList<QSignalSpy*> spies;
    for (QPushButton* button : finestra().findChildren<QPushButton*>()) {
        QVERIFY(!button->isDefault());
        // In a dialog, an autoDefault button becomes the default one as it takes the focus and
        // would then answer Enter, so isDefault() alone is not enough.
        QVERIFY(!button->autoDefault());
        spies << new QSignalSpy(button, &QPushButton::clicked);
    }
    for (const QString& nome : nomicampi) {
        QLineEdit* field = campo(nome);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        // Escape would dismiss a dialog; here the window must still be visible at the end.
        QTest::keyClick(field, Qt::Key_Escape);
    }
    for (QSignalSpy* spy : spies) {
        QCOMPARE(spy->count(), 0);
    }
    qDeleteAll(spies);
    QVERIFY(mostrati().isEmpty());
    QVERIFY(finestra().isVisible());
    // Label3 is filled by the calculation, so its being empty shows that none ran.
    QCOMPARE(etichetta(QStringLiteral("Label3"))->text(), QString());
}

void Form1Disposizione::risultatiSelezionabiliColMouse()
{
    QVERIFY(attiva());
    // The boxes start empty, so a calculation has to come first for there to be any text to
    // select.
    QTest::mouseClick(pulsante(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(etichetta(QStringLiteral("Label3"))->text(), QStringLiteral("112.54E-01"));

    // Taken after the click on the button, so that only the double click on the label could change
    // it.
    QWidget* focus = QApplication::focusWidget();
    // Right-aligned: the last characters lie just inside the right border.
    QLabel* L = etichetta(QStringLiteral("Label3"));
    QTest::mouseDClick(L, Qt::LeftButton, {}, QPoint(L->width() - 8, L->height() / 2));
    QVERIFY(L->hasSelectedText());
    // A double click selects a word, and what counts as one in a number is Qt's affair; the check
    // asks only that the selection is part of the result.
    QVERIFY(L->text().contains(L->selectedText()));
    QCOMPARE(QApplication::focusWidget(), focus);
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::Form1Disposizione)
#include "form1_disposizione_prova.moc"
