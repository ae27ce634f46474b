/*
 * Draws one picture twice, by QSvgRenderer from its SVG source and by DisegnoRegistrato from a
 * recording, and requires the two images to match pixel for pixel. The rows vary the scale and the
 * position; carta gives both sides identical white paper, so that a difference can only come from
 * the drawing. A second check feeds the SVG in place of a recording and expects an empty size and
 * untouched paper.
 */
#include "disegnoregistrato.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace quorvin::prova {

// A recording replays exactly what Qt Svg draws from its source, for every
// kind of shape and paint, at any scale and wherever the painter stands.
class DisegnoRegistratoComeSvg : public QObject {
    Q_OBJECT

private slots:
    void comeQtSvg_data();
    void comeQtSvg();
    void registrazioneIlleggibile();
};

namespace {

QImage carta(QSize dimensione, qreal scala)
{
    // Size in device pixels: 20 x 20 at scale 1.5 gives 30 x 30, while painters keep working in
    // unscaled units.
    QImage immagine((QSizeF(dimensione) * scala).toSize(), QImage::Format_RGB32);
    immagine.setDevicePixelRatio(scala);
    immagine.fill(Qt::white);
    return immagine;
}

} // namespace

void DisegnoRegistratoComeSvg::comeQtSvg_data()
{
    QTest::addColumn<qreal>("scala");
    QTest::addColumn<QPointF>("posto");

    QTest::newRow("scala 1") << 1.0 << QPointF(0, 0);
    QTest::newRow("scala 1.5") << 1.5 << QPointF(0, 0);
    QTest::newRow("scala 2") << 2.0 << QPointF(0, 0);
    QTest::newRow("scala 2 spostato") << 2.0 << QPointF(2, 2);
    QTest::newRow("scala 3 spostato") << 3.0 << QPointF(7, 5);
}

void DisegnoRegistratoComeSvg::comeQtSvg()
{
    QFETCH(qreal, scala);
    QFETCH(QPointF, posto);

    QSvgRenderer sorgente(QStringLiteral(QUORVIN_OGNIPRIMITIVA_SVG));
    QVERIFY(sorgente.isValid());
    const DisegnoRegistrato registrazione(QStringLiteral(QUORVIN_OGNIPRIMITIVA_REGISTRATO));
    QCOMPARE(registrazione.dimensione(), sorgente.defaultSize());

    const QSize spazio = sorgente.defaultSize() + QSize(10, 10);
    QImage atteso = carta(spazio, scala);
    {
        // The painter's scope ends before the image is compared, so that painting is finished by
        // then.
        QPainter pittore(&atteso);
        sorgente.render(&pittore, QRectF(posto, sorgente.defaultSize()));
    }
    QImage replicato = carta(spazio, scala);
    {
        QPainter pittore(&replicato);
        pittore.translate(posto);
        registrazione.disegna(pittore);
    }
    QCOMPARE(replicato, atteso);
}

void DisegnoRegistratoComeSvg::registrazioneIlleggibile()
{
    // An SVG file is no recording: nothing to draw, and drawing it paints nothing.
    const DisegnoRegistrato registrazione(QStringLiteral(QUORVIN_OGNIPRIMITIVA_SVG));
    QVERIFY(registrazione.dimensione().isEmpty());
    QImage immagine = carta(QSize(20, 20), 1);
    // Shares the pixels until the painter writes to immagine, which then detaches and leaves this
    // one white.
    const QImage bianca = immagine;
    {
        QPainter pittore(&immagine);
        registrazione.disegna(pittore);
    }
    QCOMPARE(immagine, bianca);
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::DisegnoRegistratoComeSvg)
#include "disegnoregistrato_prova.moc"
