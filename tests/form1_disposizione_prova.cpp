#include "provafinestra.h"
#include "versione.h"

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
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
// border, colours and fonts, the captions whole in their boxes, and the
// keyboard order.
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
    const int indent = label->indent() > 0 ? label->indent() : 0;
    if (label->alignment() & Qt::AlignLeft) {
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

QString contiene(const QLabel* label, const QString& testo)
{
    const QRect area = areatesto(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect disegnato = label->fontMetrics().boundingRect(area, flags, testo);
    if (area.contains(disegnato)) {
        return {};
    }
    QString s;
    QDebug(&s) << label->objectName() << testo << "needs" << disegnato << "but has" << area
               << QFontInfo(label->font()).family();
    return s;
}

QColor pixel(const QImage& image, QPoint p)
{
    return image.pixelColor((QPointF(p) * image.devicePixelRatio()).toPoint());
}

const QColor teal(0, 128, 128);
const QColor black(0, 0, 0);

} // namespace

void Form1Disposizione::finestraIntera()
{
    QCOMPARE(finestra().objectName(), QStringLiteral("Form1"));
    QCOMPARE(finestra().windowTitle(), QStringLiteral("Quorvin"));
    // 1500, 1740 and 11835 × 5790 twips; the size is that of the client area
    // and fixed.
    QCOMPARE(finestra().pos(), QPoint(100, 116));
    QCOMPARE(finestra().size(), QSize(789, 386));
    QCOMPARE(finestra().minimumSize(), QSize(789, 386));
    QCOMPARE(finestra().maximumSize(), QSize(789, 386));
    // Every control lies inside, 135 twips from the right and bottom edges.
    QRect tutti;
    for (const QWidget* w : finestra().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        tutti |= w->geometry();
    }
    QCOMPARE(tutti, QRect(0, 0, 780, 377));
}

void Form1Disposizione::posizioni_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // In twips, 15 to the pixel.
    QTest::newRow("Label1") << "label" << 0 << 0 << 5175 << 330;
    QTest::newRow("Label2") << "label" << 0 << 420 << 8940 << 225;
    QTest::newRow("Image1") << "picture" << 240 << 720 << 4830 << 2385;
    QTest::newRow("Image2") << "picture" << 120 << 3240 << 5040 << 2415;
    QTest::newRow("Label12") << "label" << 5280 << 1560 << 615 << 255;
    QTest::newRow("Label7") << "label" << 6000 << 1440 << 1935 << 375;
    QTest::newRow("Label13") << "label" << 5280 << 2040 << 615 << 255;
    QTest::newRow("Label11") << "label" << 6000 << 1920 << 1935 << 375;
    QTest::newRow("Label24") << "label" << 5400 << 2760 << 2655 << 855;
    QTest::newRow("Label21") << "label" << 5280 << 4080 << 615 << 255;
    QTest::newRow("Label14") << "label" << 6000 << 3960 << 1935 << 375;
    QTest::newRow("Label22") << "label" << 5280 << 4560 << 615 << 255;
    QTest::newRow("Label15") << "label" << 6000 << 4440 << 1935 << 375;
    QTest::newRow("Label8") << "label" << 8520 << 840 << 435 << 225;
    QTest::newRow("Text1") << "text box" << 9000 << 720 << 1905 << 330;
    QTest::newRow("Label16") << "label" << 11160 << 735 << 540 << 330;
    QTest::newRow("Label6") << "label" << 8520 << 1320 << 435 << 330;
    QTest::newRow("Text2") << "text box" << 9000 << 1155 << 1905 << 330;
    QTest::newRow("Label17") << "label" << 11160 << 1200 << 330 << 330;
    QTest::newRow("Label5") << "label" << 8520 << 1680 << 435 << 330;
    QTest::newRow("Text3") << "text box" << 9000 << 1560 << 1905 << 330;
    QTest::newRow("Label18") << "label" << 11160 << 1575 << 330 << 330;
    QTest::newRow("Label9") << "label" << 8280 << 2400 << 615 << 225;
    QTest::newRow("Label3") << "label" << 9000 << 2280 << 1935 << 330;
    QTest::newRow("Label19") << "label" << 11040 << 2400 << 435 << 330;
    QTest::newRow("Label10") << "label" << 8280 << 2880 << 615 << 225;
    QTest::newRow("Label4") << "label" << 9000 << 2760 << 1935 << 330;
    QTest::newRow("Label20") << "label" << 11040 << 2880 << 330 << 330;
    QTest::newRow("Command1") << "push button" << 8760 << 3360 << 960 << 330;
    QTest::newRow("Command2") << "push button" << 10080 << 3360 << 960 << 330;
    QTest::newRow("Command3") << "push button" << 9480 << 3840 << 960 << 330;
    QTest::newRow("Label23") << "label" << 9840 << 5280 << 1815 << 375;
}

void Form1Disposizione::posizioni()
{
    QFETCH(QString, kind);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);

    QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    const QHash<QString, const char*> classi{{QStringLiteral("label"), "QLabel"},
        {QStringLiteral("text box"), "QLineEdit"}, {QStringLiteral("push button"), "QPushButton"},
        {QStringLiteral("picture"), "quorvin::DisegnoRete"}};
    QVERIFY(w->inherits(classi.value(kind)));
    QCOMPARE(w->geometry(), QRect(left / 15, top / 15, width / 15, height / 15));
}

void Form1Disposizione::testiIniziali_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << QStringLiteral("Rete adattatrice di impedenza a Pi Greco");
    QTest::newRow("Label2") << QStringLiteral("Dati : Rs; RL ; f   trovo L e C che permettono il massimo "
                                              "trasferimento di energia dal generatore al carico (adattamento)");
    QTest::newRow("Label12") << QStringLiteral("Re(Zi)");
    QTest::newRow("Label7") << QString();
    QTest::newRow("Label13") << QStringLiteral("Im(Zi)");
    QTest::newRow("Label11") << QString();
    QTest::newRow("Label24") << QStringLiteral("Zi è l'impedenza vista dal generatore che deve risultare pari a "
                                               "Rs , quindi con parte immaginaria nulla.");
    QTest::newRow("Label21") << QStringLiteral("Re(Zi)");
    QTest::newRow("Label14") << QString();
    QTest::newRow("Label22") << QStringLiteral("Im(Zi)");
    QTest::newRow("Label15") << QString();
    QTest::newRow("Label8") << QStringLiteral("f");
    QTest::newRow("Text1") << QStringLiteral("1");
    QTest::newRow("Label16") << QStringLiteral("[MHz]");
    QTest::newRow("Label6") << QStringLiteral("RL");
    QTest::newRow("Text2") << QStringLiteral("100");
    QTest::newRow("Label17") << QStringLiteral("[\u03a9]");
    QTest::newRow("Label5") << QStringLiteral("Rs");
    QTest::newRow("Text3") << QStringLiteral("50");
    QTest::newRow("Label18") << QStringLiteral("[\u03a9]");
    QTest::newRow("Label9") << QStringLiteral("L , L1 ");
    QTest::newRow("Label3") << QString();
    QTest::newRow("Label19") << QStringLiteral("[uH]");
    QTest::newRow("Label10") << QStringLiteral("C , C1");
    QTest::newRow("Label4") << QString();
    QTest::newRow("Label20") << QStringLiteral("[pF]");
    QTest::newRow("Command1") << QStringLiteral("Calcola");
    QTest::newRow("Command2") << QStringLiteral("Azzera");
    QTest::newRow("Command3") << QStringLiteral("Esci");
    QTest::newRow("Label23") << QStringLiteral("Quorvin ") + QLatin1String(versione);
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

    const int left = Qt::AlignLeft;
    const int centre = Qt::AlignHCenter;
    const int right = Qt::AlignRight;
    for (const char* caption : {"Label1", "Label2", "Label12", "Label13", "Label24", "Label21", "Label22", "Label16",
             "Label17", "Label18", "Label19", "Label20"}) {
        QTest::newRow(caption) << false << left;
    }
    for (const char* centred : {"Label8", "Label6", "Label5", "Label9", "Label10"}) {
        QTest::newRow(centred) << false << centre;
    }
    for (const char* result : {"Label3", "Label4", "Label7", "Label11", "Label14", "Label15"}) {
        QTest::newRow(result) << true << right;
    }
    QTest::newRow("Label23") << true << left;
    for (const char* field : {"Text1", "Text2", "Text3"}) {
        QTest::newRow(field) << true << right;
    }
    QTest::newRow("Image1") << true << 0;
    QTest::newRow("Image2") << true << 0;
}

void Form1Disposizione::bordiEAllineamenti()
{
    QFETCH(bool, border);
    QFETCH(int, alignment);

    QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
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
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void Form1Disposizione::caratteri()
{
    for (QWidget* w : finestra().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QFontInfo info(w->font());
        const qreal size = w == etichetta(QStringLiteral("Label1")) ? 9.75 : 8.25;
        QVERIFY2(info.bold(), qPrintable(w->objectName()));
        QVERIFY2(info.pointSizeF() == size, qPrintable(w->objectName()));
    }
    // Stand-ins with the metrics of Arial, for Arial itself and the rest.
    const QStringList arial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    for (const char* nome : {"Label23", "Label1"}) {
        const QFont carattere = etichetta(QLatin1String(nome))->font();
        QVERIFY2(arial.contains(QFontInfo(carattere).family()), qPrintable(carattere.family()));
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
    for (const QLabel* label : finestra().findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->frameWidth() > 0) {
            // Qt's own indent beside a frame would move the text unseen.
            QVERIFY2(label->indent() >= 0, qPrintable(label->objectName()));
        }
        const QString fuori = contiene(label, label->text());
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    }
    for (const QPushButton* button : finestra().findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect disegnato = button->fontMetrics().boundingRect(area, Qt::AlignCenter, button->text());
        QVERIFY2(area.contains(disegnato), qPrintable(button->objectName()));
    }
}

void Form1Disposizione::risultatiInteri_data()
{
    QTest::addColumn<QString>("text");

    // Digits are all of one width; these are the longest results there are.
    QTest::newRow("negativo, esponente di tre cifre") << QStringLiteral("-888.88E-308");
    QTest::newRow("virgola") << QStringLiteral("-888,88E-308");
    QTest::newRow("zero") << QStringLiteral("000.00E+00");
}

void Form1Disposizione::risultatiInteri()
{
    QFETCH(QString, text);

    for (const QString& nome : nomicaselle) {
        QLabel* box = etichetta(nome);
        box->setText(text);
        const QString fuori = contiene(box, text);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    }
}

void Form1Disposizione::colori_data()
{
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QColor>("background");

    const QColor labelDefault = QApplication::palette().color(QPalette::Window);
    QVERIFY(labelDefault != teal);
    // A point clear of any text, within the border if there is one.
    QTest::newRow("Form1") << QPoint(770, 10) << teal;
    QTest::newRow("Label1") << QPoint(340, 18) << teal;
    QTest::newRow("Label24") << QPoint(175, 55) << teal;
    QTest::newRow("Label3") << QPoint(64, 11) << QColor(Qt::white);
    QTest::newRow("Label4") << QPoint(64, 11) << QColor(Qt::white);
    for (const char* zi : {"Label7", "Label11", "Label14", "Label15"}) {
        QTest::newRow(zi) << QPoint(64, 12) << labelDefault;
    }
    QTest::newRow("Label23") << QPoint(118, 22) << QColor(0, 192, 192);
    QTest::newRow("Image1") << QPoint(1, 1) << QColor(Qt::white);
    QTest::newRow("Image2") << QPoint(1, 1) << QColor(Qt::white);
}

void Form1Disposizione::colori()
{
    QFETCH(QPoint, inside);
    QFETCH(QColor, background);

    QWidget* w = QTest::currentDataTag() == QByteArrayLiteral("Form1")
        ? &finestra()
        : controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    const QImage image = finestra().grab().toImage();
    const QPoint origin = w->mapTo(&finestra(), QPoint(0, 0));
    QCOMPARE(pixel(image, origin + inside), background);
    if (const auto* frame = qobject_cast<const QFrame*>(w); frame && frame->frameShape() == QFrame::Box) {
        // The single-line border: black on the outermost pixel, all round.
        const QRect r = w->rect();
        for (QPoint p : {QPoint(0, r.height() / 2), QPoint(r.width() - 1, r.height() / 2), QPoint(r.width() / 2, 0),
                 QPoint(r.width() / 2, r.height() - 1)}) {
            QCOMPARE(pixel(image, origin + p), black);
        }
    }
}

void Form1Disposizione::disegni_data()
{
    QTest::addColumn<QString>("asset");

    QTest::newRow("Image1") << QStringLiteral("lowpass.svg");
    QTest::newRow("Image2") << QStringLiteral("highpass.svg");
}

void Form1Disposizione::disegni()
{
    QFETCH(QString, asset);

    // The drawing as shipped, at its natural size on its white paper.
    QSvgRenderer renderer(QStringLiteral(QUORVIN_ASSETS "/") + asset);
    QVERIFY(renderer.isValid());
    const QSize natural = renderer.defaultSize();

    QWidget* picture = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(picture);
    QCOMPARE(picture->size(), natural + QSize(4, 4));

    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shown.devicePixelRatio();
    QImage expected((QSizeF(natural) * scale).toSize(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(scale);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        renderer.render(&painter, QRectF(QPointF(0, 0), natural));
    }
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
    const QStringList focusable{"Command1", "Text1", "Text2", "Text3", "Command2", "Command3"};
    for (QWidget* w : finestra().findChildren<QWidget*>()) {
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
        QVERIFY(!button->autoDefault());
        spies << new QSignalSpy(button, &QPushButton::clicked);
    }
    for (const QString& nome : nomicampi) {
        QLineEdit* field = campo(nome);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        QTest::keyClick(field, Qt::Key_Escape);
    }
    for (QSignalSpy* spy : spies) {
        QCOMPARE(spy->count(), 0);
    }
    qDeleteAll(spies);
    QVERIFY(mostrati().isEmpty());
    QVERIFY(finestra().isVisible());
    QCOMPARE(etichetta(QStringLiteral("Label3"))->text(), QString());
}

void Form1Disposizione::risultatiSelezionabiliColMouse()
{
    QVERIFY(attiva());
    QTest::mouseClick(pulsante(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(etichetta(QStringLiteral("Label3"))->text(), QStringLiteral("112.54E-01"));

    QWidget* focus = QApplication::focusWidget();
    // Right-aligned: the last characters lie just inside the right border.
    QLabel* L = etichetta(QStringLiteral("Label3"));
    QTest::mouseDClick(L, Qt::LeftButton, {}, QPoint(L->width() - 8, L->height() / 2));
    QVERIFY(L->hasSelectedText());
    QVERIFY(L->text().contains(L->selectedText()));
    QCOMPARE(QApplication::focusWidget(), focus);
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::Form1Disposizione)
#include "form1_disposizione_prova.moc"
