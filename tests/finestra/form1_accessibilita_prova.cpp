/*
 * Runs one accessibility check per control of the window, driven by a table whose row tags are the
 * controls' object names. controlli_data fills in the expected role, name, description, value and
 * captions; controlli finds the control by its tag and compares what its accessible interface
 * reports. The same interface is read again after a click on Command1, so each row covers the
 * state before and after the calculation. The "after" columns hold only if the fields still carry
 * the start values at the click, since nothing here writes to them.
 */
#include "casi.h"
#include "provafinestra.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quorvin::prova {

// What a screen reader gets from each control: its role, the name it reads,
// the description it offers, the value of a field, and which caption labels
// it; before and after "Calcola".
class Form1Accessibilita : public ProvaFinestra {
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: controlli_data runs first, then controlli once per row.
    // Renaming one without the other leaves controlli without its data.
    void controlli_data();
    void controlli();
};

namespace {

// Qt keeps the interface in its own cache, so callers must not delete it. The result can be null,
// which controlli rules out before reading from it.
QAccessibleInterface* interfaccia(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// Follows the control's Label relations to the objects that caption it. There can be several, as
// with Text1 and its Label8 and Label16, or none, as with the buttons; the order is Qt's, so
// callers should not rely on it.
QList<QObject*> etichettedi(QAccessibleInterface* accessibile)
{
    QList<QObject*> didascalie;
    for (const auto& [altro, relazione] : accessibile->relations(QAccessible::Label)) {
        didascalie << altro->object();
    }
    return didascalie;
}

} // namespace

void Form1Accessibilita::controlli_data()
{
    QTest::addColumn<QString>("ruolo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("descrizione");
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QString>("nomedopo");
    QTest::addColumn<QString>("valoredopo");
    QTest::addColumn<QStringList>("etichettatoda");

    struct Riga {
        const char* controllo;
        const char* ruolo;
        const char* nome;
        const char* descrizione;
        const char* valore;
        const char* nomedopo; // after "Calcola" on the start values
        const char* valoredopo;
        QStringList etichette;
    };
    // The start values and what "Calcola" shows on them.
    const auto dato = [](std::size_t k) { return valoriiniziali.campi[k].data(); };
    // Only a bare pointer is kept, and fromUtf8 later reads up to a zero byte, so the texts in
    // valoriiniziali must be zero-terminated.
    const auto risultato = [](std::size_t k) { return valoriiniziali.caselle[k].data(); };
    const char* const legenda
        = "Zi è l'impedenza vista dal generatore che deve risultare pari a Rs , quindi con parte immaginaria nulla.";
    const Riga righe[] = {
        // The fields: named by their captions, valued by their text.
        {"Text1", "campo", "f [MHz]", "", dato(0), "f [MHz]", dato(0), {"Label8", "Label16"}},
        {"Text2", "campo", "RL [\u03a9]", "", dato(1), "RL [\u03a9]", dato(1), {"Label6", "Label17"}},
        {"Text3", "campo", "Rs [\u03a9]", "", dato(2), "Rs [\u03a9]", dato(2), {"Label5", "Label18"}},
        // The result boxes: the value itself is what is read, an empty box
        // reads as its caption, the description says what the value is.
        {"Label3", "testo", "L , L1 ", "L , L1 [uH]", "", risultato(0), "", {"Label9", "Label19"}},
        {"Label4", "testo", "C , C1", "C , C1 [pF]", "", risultato(1), "", {"Label10", "Label20"}},
        {"Label7", "testo", "Re(Zi)", "Re(Zi) rete passa basso", "", risultato(2), "", {"Label12"}},
        {"Label11", "testo", "Im(Zi)", "Im(Zi) rete passa basso", "", risultato(3), "", {"Label13"}},
        {"Label14", "testo", "Re(Zi)", "Re(Zi) rete passa alto", "", risultato(4), "", {"Label21"}},
        {"Label15", "testo", "Im(Zi)", "Im(Zi) rete passa alto", "", risultato(5), "", {"Label22"}},
        // The buttons by their captions.
        {"Command1", "pulsante", "Calcola", "", "", "Calcola", "", {}},
        {"Command2", "pulsante", "Azzera", "", "", "Azzera", "", {}},
        {"Command3", "pulsante", "Esci", "", "", "Esci", "", {}},
        // The drawings, as images.
        {"Image1", "disegno", "Rete passa basso C-L-C",
            "Generatore Vs con resistenza interna Rs, condensatore C in parallelo, induttanza L in serie, "
            "condensatore C in parallelo, carico RL",
            "", "Rete passa basso C-L-C", "", {}},
        {"Image2", "disegno", "Rete passa alto L1-C1-L1",
            "Generatore Vs con resistenza interna Rs, induttanza L1 in parallelo, condensatore C1 in serie, "
            "induttanza L1 in parallelo, carico RL",
            "", "Rete passa alto L1-C1-L1", "", {}},
        // A caption reads as itself.
        {"Label24", "testo", legenda, "", "", legenda, "", {}},
    };
    for (const Riga& r : righe) {
        // The tag must be the exact object name, because controlli has no other way to find the
        // widget. The texts go through fromUtf8 since some hold characters outside ASCII, such as
        // the ohm sign in the captions of Text2 and Text3.
        QTest::newRow(r.controllo) << QString::fromUtf8(r.ruolo) << QString::fromUtf8(r.nome)
                                   << QString::fromUtf8(r.descrizione) << QString::fromUtf8(r.valore)
                                   << QString::fromUtf8(r.nomedopo) << QString::fromUtf8(r.valoredopo) << r.etichette;
    }
}

void Form1Accessibilita::controlli()
{
    QFETCH(QString, ruolo);
    QFETCH(QString, nome);
    QFETCH(QString, descrizione);
    QFETCH(QString, valore);
    QFETCH(QString, nomedopo);
    QFETCH(QString, valoredopo);
    QFETCH(QStringList, etichettatoda);

    QWidget* w = controllo(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    QAccessibleInterface* accessibile = interfaccia(w);
    QVERIFY(accessibile);
    // Translates the table's words into Qt roles. A word missing here would give NoRole from
    // value(), so a misspelt row fails the comparison instead of being skipped.
    const QHash<QString, QAccessible::Role> ruoli{{QStringLiteral("campo"), QAccessible::EditableText},
        {QStringLiteral("testo"), QAccessible::StaticText}, {QStringLiteral("pulsante"), QAccessible::Button},
        {QStringLiteral("disegno"), QAccessible::Graphic}};
    QCOMPARE(accessibile->role(), ruoli.value(ruolo));
    QCOMPARE(accessibile->text(QAccessible::Name), nome);
    QCOMPARE(accessibile->text(QAccessible::Description), descrizione);
    QCOMPARE(accessibile->text(QAccessible::Value), valore);
    QStringList didascalie;
    for (const QObject* didascalia : etichettedi(accessibile)) {
        didascalie << didascalia->objectName();
    }
    // Both lists are sorted as text, so the table may name captions in any order: Label9 and
    // Label19 become Label19, Label9 on both sides.
    didascalie.sort();
    etichettatoda.sort();
    QCOMPARE(didascalie, etichettatoda);

    clicca(QStringLiteral("Command1"));
    // A message here would mean the start values were refused or drew a notice, and the "after"
    // columns would not apply.
    QVERIFY(mostrati().isEmpty());
    // For Label3 the name changes from its caption to the computed text, while for Text1 it stays
    // "f [MHz]". The description has no "after" column because it must not change.
    QCOMPARE(accessibile->text(QAccessible::Name), nomedopo);
    QCOMPARE(accessibile->text(QAccessible::Description), descrizione);
    QCOMPARE(accessibile->text(QAccessible::Value), valoredopo);
}

} // namespace quorvin::prova

// Supplies main() with the QApplication that widgets need. The .moc include has to follow because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(quorvin::prova::Form1Accessibilita)
#include "form1_accessibilita_prova.moc"
