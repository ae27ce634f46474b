#include "caricatraduzione.h"
#include "provafinestra.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace quorvin::prova {

// Qt's own texts in the window speak Italian whatever the locale: ctest runs
// this under LANG=C as well as under Italian settings.
class CaricaTraduzione : public ProvaFinestra {
    Q_OBJECT

private slots:
    void initTestCase();
    void menuDiUnCampo_data();
    void menuDiUnCampo();
    void nomiDeiTasti();
};

void CaricaTraduzione::initTestCase()
{
    QVERIFY(caricatraduzione(*qApp));
}

void CaricaTraduzione::menuDiUnCampo_data()
{
    QTest::addColumn<QString>("nome");
    for (const QString& nome : nomicampi) {
        QTest::newRow(qPrintable(nome)) << nome;
    }
}

void CaricaTraduzione::menuDiUnCampo()
{
    QFETCH(QString, nome);
    QVERIFY(attiva());
    QStringList voci;
    aprimenu(campo(nome), [&voci](QMenu& aperto) {
        for (const QAction* voce : aperto.actions()) {
            if (!voce->isSeparator()) {
                // Without the mnemonic and the shortcut.
                voci << voce->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            }
        }
        return nullptr;
    });

    const QStringList attese{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"};
    // Qt pops this menu up without waiting for it.
    QTRY_COMPARE(voci, attese);
}

void CaricaTraduzione::nomiDeiTasti()
{
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+C"));
    QCOMPARE(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText), QStringLiteral("Canc"));
    QCOMPARE(QKeySequence(Qt::Key_PageDown).toString(QKeySequence::NativeText), QStringLiteral("Pag↓"));
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::CaricaTraduzione)
#include "caricatraduzione_prova.moc"
