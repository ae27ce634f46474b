/*
 * Checks that loading the translation turns Qt's context-menu texts and key names Italian.
 * QTEST_MAIN creates the application and runs initTestCase before the other slots; it installs the
 * translation that both of them need, and if it fails they are not run.
 */
#include "caricatraduzione.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// Qt's own texts in Italian whatever the locale: ctest runs this under
// LANG=C as well as under Italian settings.
class ProvaCaricaTraduzione : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void menuDiUnCampo();
    void nomiDeiTasti();
};

void ProvaCaricaTraduzione::initTestCase()
{
    QVERIFY(quorvin::caricatraduzione(*qApp));
}

void ProvaCaricaTraduzione::menuDiUnCampo()
{
    QLineEdit campo(QStringLiteral("1"));
    // createStandardContextMenu leaves the menu to its caller, so the unique_ptr has to delete it.
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList voci;
    for (const QAction* voce : menu->actions()) {
        if (!voce->isSeparator()) {
            // Without the mnemonic and the shortcut.
            voci << voce->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
    }
    const QStringList attese{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"};
    QCOMPARE(voci, attese);
}

void ProvaCaricaTraduzione::nomiDeiTasti()
{
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+C"));
    // Delete shows that key names are translated, which Ctrl+C cannot, as it reads the same in
    // English.
    QCOMPARE(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText), QStringLiteral("Canc"));
}

QTEST_MAIN(ProvaCaricaTraduzione)
#include "caricatraduzione_prova.moc"
