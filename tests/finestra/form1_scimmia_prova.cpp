// Random use of the window, seeded so that a failure can be replayed:
// QUORVIN_SCIMMIA_SEME picks another seed.
#include "calcola.h"
#include "formarisultato.h"
#include "provafinestra.h"
#include "rifiutonoto.h"
#include "testiattesi.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>

namespace quorvin::prova {

namespace {

// The one source of chance here: a single engine, seeded once, with every draw going through
// tra(). What a seed produces depends on the order of the draws, so adding, dropping or moving a
// call changes what follows it.
class Generatore {
public:
    explicit Generatore(std::uint32_t seme)
        : motore(seme)
    {
    }

    // Both ends are included, and da must not be greater than a. The standard fixes the engine's
    // numbers but not how the distribution maps them, so a seed may give other actions with
    // another standard library.
    int tra(int da, int a)
    {
        return std::uniform_int_distribution<int>(da, a)(motore);
    }

    QString testo()
    {
        static const QStringList fissi{
            "",
            "0",
            "00",
            "0.0",
            "-",
            "-0",
            "e5",
            "0E5",
            ".",
            "1E400",
            "1E-400",
            "-1E400",
            "1e-320",
            "1e307",
            "1e155",
            "1e-160",
            "1E+5",
            " 1",
            "1,5",
            "+5",
            "50 ohm",
            "abc",
            "1e5e5",
            "1.5.7",
            "2-3",
            "7e",
            "\u03a9",
            "\u00b5F",
            "\u0661\u0662",
            "\U0001F4FB",
            "\t",
            "   ",
            "1\n2",
            "50",
            "5E1",
            "100",
            "-50",
            "-100",
            "14.2",
        };
        // Mostly texts that give a result, so that results, refusals and the
        // notice all follow one another.
        const int genere = tra(0, 19);
        // Out of 20 draws, 0 and 1 pick a fixed text, 2 to 11 a plausible number, 12, 13 and 14
        // become cases 2, 3 and 4, and 15 to 19 fall to the default. Half of the texts are thus
        // plausible numbers and a quarter come from the short list of equal values.
        switch (genere < 2 ? 0 : genere < 12 ? 1 : genere < 15 ? genere - 10 : 5) {
        case 0:
            return fissi[tra(0, static_cast<int>(fissi.size()) - 1)];
        case 1: {
            // A plausible number: mantissa, optional exponent, optional sign.
            QString t = tra(0, 9) == 0 ? "-" : "";
            t += QString::number(tra(0, 99999));
            if (tra(0, 1) == 0) {
                t += "." + QString::number(tra(0, 999));
            }
            if (tra(0, 2) == 0) {
                // One exponent in ten may go up to 400, past the range of a double, so overflow
                // and underflow come up too; the rest stay at 30 or less.
                const int esponente = tra(0, 9) == 0 ? tra(0, 400) : tra(0, 30);
                t += (tra(0, 1) == 0 ? "e" : "E") + QString(tra(0, 1) == 0 ? "-" : "") + QString::number(esponente);
            }
            return t;
        }
        case 2: {
            // Only the characters the checks let through, in any order.
            static const QString ammessi = "0123456789.eE-";
            QString t;
            const int n = tra(1, 24);
            for (int i = 0; i < n; ++i) {
                t += ammessi[tra(0, static_cast<int>(ammessi.size()) - 1)];
            }
            return t;
        }
        case 3: {
            // Any printable character, Unicode included.
            QString t;
            const int n = tra(1, 12);
            for (int i = 0; i < n; ++i) {
                // About one character in four comes from 0xa0 to 0x3ff, the others from printable
                // ASCII. The control characters between the two ranges are left out.
                t += QChar(static_cast<char16_t>(tra(0, 3) == 0 ? tra(0xa0, 0x3ff) : tra(0x20, 0x7e)));
            }
            return t;
        }
        case 4:
            // Huge texts.
            return QString(tra(1000, 200000), QChar(tra(0, 1) == 0 ? '9' : '0')).prepend(tra(0, 1) == 0 ? "0." : "");
        default: {
            // Few values, written in several ways, so that RL often equals Rs.
            static const QStringList uguali{"50", "5E1", "50.0", "0.5e2", "100", "1e2", "-50", "-5e1"};
            return uguali[tra(0, static_cast<int>(uguali.size()) - 1)];
        }
        }
    }

private:
    std::mt19937 motore;
};

} // namespace

// Mixes random edits, calculations and clearings in one window that is never reset, so each action
// starts from whatever state the earlier ones left.
class Form1Scimmia : public ProvaFinestra {
    Q_OBJECT

private slots:
    void azioniACasoLascianoLeCaselleSane();
};

void Form1Scimmia::azioniACasoLascianoLeCaselleSane()
{
    const QByteArray semeimpostato = qgetenv("QUORVIN_SCIMMIA_SEME");
    // Text that isn't a number converts to 0 and runs as seed 0; the line printed next shows the
    // seed really used.
    const std::uint32_t seme = semeimpostato.isEmpty() ? 20261222u : semeimpostato.toUInt();
    qInfo("seed %u", seme);
    Generatore g(seme);

    QStringList mostrati;
    // Messages go into a local list instead of a box on the screen, so none can halt the run and
    // each can be checked after its action.
    finestra().impostamostramessaggio([&mostrati](const QString& testo) { mostrati << testo; });
    finestra().show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra()));
    const QByteArray separatore = QLocale::system().decimalPoint().toUtf8();

    int risultati = 0;
    int rifiuti = 0;
    int avvisi = 0;
    for (int azione = 0; azione < 2000; ++azione) {
        const QString dove = QStringLiteral("action %1, seed %2").arg(azione).arg(seme);
        mostrati.clear();
        // Of 20 draws, 0 to 10 edit a field, 11 to 18 press Command1 and 19 presses Command2. As
        // clearing is rare, calculations mostly meet fields filled at different times.
        const int scelta = g.tra(0, 19);
        if (scelta < 11) {
            QLineEdit* dato = campo(nomicampi[g.tra(0, 2)]);
            const QString testo = g.testo();
            // QTest types only printable ASCII; anything else goes in whole.
            const bool soloascii = std::all_of(
                testo.begin(), testo.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
            // The last draw takes place only for short ASCII texts, which are then typed key by
            // key half the time.
            if (soloascii && testo.size() < 20 && g.tra(0, 1) == 0) {
                dato->clear();
                QTest::keyClicks(dato, testo);
            } else {
                dato->setText(testo);
            }
            QVERIFY2(mostrati.isEmpty(), qPrintable(dove));
        } else if (scelta < 19) {
            const QStringList prima = testicaselle();
            // Read back from the fields, not remembered from the edits: a line edit holds 32767
            // characters by default, while a huge text may have 200000.
            const QStringList testi = testicampi();
            clicca(QStringLiteral("Command1"));
            const QStringList dopo = testicaselle();
            QCOMPARE(testicampi(), testi);
            QVERIFY2(mostrati.size() <= 1, qPrintable(dove));

            const QString avviso = qtesto(attesocollegamentodiretto);
            // Any message other than the notice counts as a refusal. It must be a known one and
            // leave the boxes as they were, and there is then no result to compare.
            if (!mostrati.isEmpty() && mostrati.front() != avviso) {
                QVERIFY2(rifiutonoto(mostrati.front().toStdString()), qPrintable(dove + ": " + mostrati.front()));
                QVERIFY2(dopo == prima, qPrintable(dove + ": a refusal changed a box"));
                ++rifiuti;
                continue;
            }
            // Only two outcomes are left here: no message, which is a plain result, or the notice,
            // which comes together with results.
            const bool diretto = !mostrati.isEmpty();
            ++(diretto ? avvisi : risultati);
            // The window shows what the command returns, and nothing else.
            const Esito esito = quorvin::calcola(
                testi[0].toStdString(), testi[1].toStdString(), testi[2].toStdString(), separatore.toStdString());
            QVERIFY2(diretto == esito.messaggio.has_value(), qPrintable(dove));
            for (std::size_t k = 0; k < esito.testi.size(); ++k) {
                const QString t = dopo[static_cast<qsizetype>(k)];
                // With the notice, the first two boxes must show a bare "0", which is held apart
                // from the result format asked of the others.
                if (diretto && k < 2) {
                    QCOMPARE(t, QStringLiteral("0"));
                } else {
                    QVERIFY2(formarisultato(t.toStdString()), qPrintable(dove + ": " + t));
                }
                QCOMPARE(t, QString::fromStdString(esito.testi[k]));
            }
        } else {
            clicca(QStringLiteral("Command2"));
            QVERIFY2(mostrati.isEmpty(), qPrintable(dove));
            QCOMPARE(testicampi(), QStringList(3, QString()));
            QCOMPARE(testicaselle(), QStringList(6, QString()));
        }
    }
    qInfo("%d results, %d refusals, %d notices", risultati, rifiuti, avvisi);
    // A run that never reaches a result, a refusal or the notice proves little.
    QVERIFY(risultati > 0 && rifiuti > 0 && avvisi > 0);
}

} // namespace quorvin::prova

QTEST_MAIN(quorvin::prova::Form1Scimmia)
#include "form1_scimmia_prova.moc"
