/*
 * Checks the corner that collocafinestra gives for a stored window rectangle and the free area of
 * a screen. The data slot fills a table of stored rectangle, free area and expected corner, and Qt
 * Test runs the check once per row. Only plain rectangles go in, so no application object or
 * screen is needed.
 */
#include "collocafinestra.h"

#include <QTest>

namespace quorvin::prova {

// The window's place on screens of every size, as pixels Qt reports them:
// a 789 x 386 window stored at (100, 116).
class CollocaFinestra : public QObject {
    Q_OBJECT

private slots:
    void colloca_data();
    void colloca();
};

void CollocaFinestra::colloca_data()
{
    QTest::addColumn<QRect>("memorizzata");
    QTest::addColumn<QRect>("disponibile");
    QTest::addColumn<QPoint>("attesa");

    const QRect finestra(100, 116, 789, 386);
    QTest::newRow("sta sullo schermo intero") << finestra << QRect(0, 0, 1280, 1024) << QPoint(100, 116);
    QTest::newRow("sta in 1024x600") << finestra << QRect(0, 0, 1024, 600) << QPoint(100, 116);
    QTest::newRow("sta a filo") << finestra << QRect(100, 116, 789, 386) << QPoint(100, 116);
    QTest::newRow("pannello in alto la sposta in basso") << finestra << QRect(0, 150, 1024, 618) << QPoint(100, 150);
    QTest::newRow("pannello a sinistra la sposta a destra") << finestra << QRect(120, 0, 904, 768) << QPoint(120, 116);
    // Both axes are pulled back from the far edge: 800 - 789 = 11 across and 480 - 386 = 94 down.
    QTest::newRow("esce a destra e in basso") << finestra << QRect(0, 0, 800, 480) << QPoint(11, 94);
    QTest::newRow("pannello in basso") << finestra << QRect(0, 0, 1024, 480) << QPoint(100, 94);
    // QT_SCALE_FACTOR 2 on 1280 x 1024: 640 x 512 of Qt's pixels, too narrow.
    QTest::newRow("scala 2 troppo stretta") << finestra << QRect(0, 0, 640, 512) << QPoint(0, 116);
    QTest::newRow("scala 2 su 1024x768 troppo grande") << finestra << QRect(0, 0, 512, 384) << QPoint(0, 0);
    // Too large on both axes, so the area's own corner wins; it is 1920, 40 here, which a result
    // fixed at 0, 0 would miss.
    QTest::newRow("troppo grande su un secondo schermo") << finestra << QRect(1920, 40, 640, 360) << QPoint(1920, 40);
    QTest::newRow("memorizzata fuori a sinistra e in alto")
        << QRect(-300, -50, 789, 386) << QRect(0, 0, 1024, 768) << QPoint(0, 0);
    // Exactly as high as the area: 600 - 600 = 0.
    QTest::newRow("alta quanto l'area") << QRect(100, 116, 789, 600) << QRect(0, 0, 1024, 600) << QPoint(100, 0);
}

void CollocaFinestra::colloca()
{
    QFETCH(QRect, memorizzata);
    QFETCH(QRect, disponibile);
    QFETCH(QPoint, attesa);
    QCOMPARE(collocafinestra(memorizzata, disponibile), attesa);
}

} // namespace quorvin::prova

QTEST_APPLESS_MAIN(quorvin::prova::CollocaFinestra)
#include "collocafinestra_prova.moc"
