/*
 * Runs the whole calculation, from the texts of three fields and a decimal separator to an Esito
 * with an optional message and one text for each result box. The tables cover its three outcomes:
 * results alone, results with a notice, and a refusal with every box empty. The tests turn the
 * message and its kind into one string, so that a notice and a refusal with the same words would
 * not compare equal.
 */
#include "calcola.h"

#include "formarisultato.h"
#include "nomeriga.h"
#include "testiattesi.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using quorvin::calcola;
using quorvin::casellaC;
using quorvin::casellaIm1;
using quorvin::casellaIm2;
using quorvin::casellaL;
using quorvin::casellaRe1;
using quorvin::casellaRe2;
using quorvin::Esito;
using quorvin::TipoMessaggio;

using quorvin::prova::attesif;
using quorvin::prova::attesiRL;
using quorvin::prova::attesiRs;
using quorvin::prova::attesocollegamentodiretto;
using quorvin::prova::attesofuoriintervallo;
using quorvin::prova::attesosegniopposti;
using quorvin::prova::formarisultato;

// The message with its kind as one text that compares and prints: empty
// when there is none.
std::string messaggio(const Esito& e)
{
    if (!e.messaggio) {
        return "";
    }
    const char* tipo = e.messaggio->tipo == TipoMessaggio::rifiuto ? "rifiuto: " : "avviso: ";
    return tipo + std::string(e.messaggio->testo);
}

// Builds the string that messaggio gives for a refusal, so that both sides of a comparison carry
// the same prefix.
std::string rifiuto(std::string_view testo)
{
    return "rifiuto: " + std::string(testo);
}

// The counterpart of rifiuto for a notice, which comes with results instead of replacing them.
std::string avviso(std::string_view testo)
{
    return "avviso: " + std::string(testo);
}

TEST(Calcola, ValoriIniziali)
{
    const Esito e = calcola("1", "100", "50", ".");
    EXPECT_EQ(messaggio(e), "");
    EXPECT_EQ(e.testi[casellaL], "112.54E-01");
    EXPECT_EQ(e.testi[casellaC], "225.08E+01");
    EXPECT_EQ(e.testi[casellaRe1], "500.00E-01");
    EXPECT_EQ(e.testi[casellaRe2], "500.00E-01");
    // The imaginary parts are what rounding leaves over, so their form is checked and not their
    // digits.
    EXPECT_TRUE(formarisultato(e.testi[casellaIm1])) << e.testi[casellaIm1];
    EXPECT_TRUE(formarisultato(e.testi[casellaIm2])) << e.testi[casellaIm2];
    // Rounding leaves imaginary parts far below a picoohm.
    EXPECT_NE(e.testi[casellaIm1].find("E-1"), std::string::npos);
}

TEST(Calcola, ScriveIlSeparatoreRicevuto)
{
    // The same input as ValoriIniziali: the digits stay and the separator alone changes.
    const Esito e = calcola("1", "100", "50", ",");
    EXPECT_EQ(e.testi[casellaL], "112,54E-01");
    EXPECT_EQ(e.testi[casellaC], "225,08E+01");
    EXPECT_EQ(e.testi[casellaRe1], "500,00E-01");
}

// One accepted input with the texts it must give. The imaginary parts have no field here, since
// the test checks only their form.
struct Caso {
    std::string nome;
    const char* f;
    const char* RL;
    const char* Rs;
    const char* L;
    const char* C;
    const char* Re; // both forms
    bool diretto; // RL equals Rs: "0" in L and C, and the notice
};

class Risultati : public testing::TestWithParam<Caso> { };

TEST_P(Risultati, MostranoIlProgettoELaSuaVerifica)
{
    const Caso& c = GetParam();
    const Esito e = calcola(c.f, c.RL, c.Rs, ".");
    if (c.diretto) {
        EXPECT_EQ(messaggio(e), avviso(attesocollegamentodiretto));
    } else {
        EXPECT_EQ(messaggio(e), "");
    }
    EXPECT_EQ(e.testi[casellaL], c.L);
    EXPECT_EQ(e.testi[casellaC], c.C);
    // In each row Re is Rs to five digits, as the verification must lead back to it: an Rs of 300
    // gives 300.00E+00, and 50.0001 gives 500.00E-01.
    EXPECT_EQ(e.testi[casellaRe1], c.Re);
    EXPECT_EQ(e.testi[casellaRe2], c.Re);
    for (const auto k : {casellaRe1, casellaIm1, casellaRe2, casellaIm2}) {
        EXPECT_TRUE(formarisultato(e.testi[k])) << e.testi[k];
    }
}

const Caso casi[] = {
    {"ValoriIniziali", "1", "100", "50", "112.54E-01", "225.08E+01", "500.00E-01", false},
    {"ResistenzeUguali", "1", "50", "50", "0", "0", "500.00E-01", true},
    {"UgualiComeNumeri", "1", "50", "5E1", "0", "0", "500.00E-01", true},
    {"QuasiUguali", "1", "50", "50.0001", "795.78E-02", "318.31E+01", "500.00E-01", false},
    {"FrequenzaNegativa", "-1", "100", "50", "-112.54E-01", "-225.08E+01", "500.00E-01", false},
    {"ResistenzeNegative", "1", "-100", "-50", "112.54E-01", "225.08E+01", "-500.00E-01", false},
    {"NegativeUguali", "1", "-50", "-50", "0", "0", "-500.00E-01", true},
    {"Scambiate", "1", "50", "100", "112.54E-01", "225.08E+01", "100.00E+00", false},
    {"OndeCorte", "14.2", "50", "300", "137.27E-02", "915.14E-01", "300.00E+00", false},
    {"Milliohm", "0.001", "1000", "0.001", "159.15E+00", "159.15E+06", "100.00E-05", false},
    {"IlSecondoPuntoNonConta", "1.5.7", "100", "50", "750.26E-02", "150.05E+01", "500.00E-01", false},
    {"IlMenoFinaleNonConta", "2-3", "100", "50", "562.70E-02", "112.54E+01", "500.00E-01", false},
};

INSTANTIATE_TEST_SUITE_P(Casi, Risultati, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

// What follows the number a field starts with is not read: the whole outcome
// is that of the number alone.
TEST(Calcola, LaCodaIgnorataNonCambiaIlRisultato)
{
    // The first three texts carry a tail and the last three hold the part that counts: 5E1-2 is
    // read as 5E1, and 50.-1 as 50. with its point.
    struct {
        const char* f;
        const char* RL;
        const char* Rs;
        const char* fnumero;
        const char* RLnumero;
        const char* Rsnumero;
    } const coppie[] = {
        {"1.5.7", "100", "50", "1.5", "100", "50"},
        {"2-3", "100", "50", "2", "100", "50"},
        {"7e", "1e2e5", "50.-1", "7", "1e2", "50."},
        {"1", "50e-", "5E1-2", "1", "50", "5E1"},
    };
    for (const auto& c : coppie) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.RL << " " << c.Rs);
        const Esito conresto = calcola(c.f, c.RL, c.Rs, ".");
        const Esito numeri = calcola(c.fnumero, c.RLnumero, c.Rsnumero, ".");
        EXPECT_EQ(conresto.testi, numeri.testi);
        // In the last pair RL and Rs are both 50, so here the two sides must agree on the
        // direct-connection notice too.
        EXPECT_EQ(messaggio(conresto), messaggio(numeri));
        // Two refusals with empty boxes would also agree above; a number in Re1 shows that the
        // pair really gave results.
        EXPECT_TRUE(formarisultato(numeri.testi[casellaRe1])) << numeri.testi[casellaRe1];
    }
}

// One refused input. The message is the bare expected text, and the test adds the prefix for its
// kind.
struct Rifiuto {
    std::string nome;
    const char* f;
    const char* RL;
    const char* Rs;
    std::string_view messaggio;
};

class Rifiuti : public testing::TestWithParam<Rifiuto> { };

TEST_P(Rifiuti, RifiutanoConUnMessaggioESenzaRisultati)
{
    const Rifiuto& r = GetParam();
    const Esito e = calcola(r.f, r.RL, r.Rs, ".");
    EXPECT_EQ(messaggio(e), rifiuto(r.messaggio));
    // Every box must be empty, so that no figure from a calculation given up halfway stands beside
    // the refusal.
    for (const auto& testo : e.testi) {
        EXPECT_EQ(testo, "");
    }
}

// In the first row the empty RL wins over the f out of range, because the text checks look at all
// three fields before any is read as a number. The later rows pass those checks and fail on
// values: 1e200 · 1e200 = 1e400 is beyond the doubles, 1e155 squared is 1e310, and 1e-154 squared
// is 1e-308, just below the smallest normal double, 2.2e-308.
const Rifiuto rifiuti[] = {
    // The input checks come first.
    {"ControlliPrimaDellaLettura", "1E400", "", "50", attesiRL.vuoto},
    {"FrequenzaZeroNeiControlli", "0", "100", "50", attesif.zero},
    // A field that reads as a number with no design.
    {"FrequenzaTroppoGrande", "1E400", "100", "50", attesofuoriintervallo},
    {"FrequenzaTroppoPiccola", "1E-400", "100", "50", attesofuoriintervallo},
    {"CaricoTroppoGrande", "1", "-1E400", "50", attesofuoriintervallo},
    {"GeneratoreTroppoPiccolo", "1", "100", "1E-400", attesofuoriintervallo},
    {"FrequenzaDoppioZero", "00", "100", "50", attesif.zero},
    {"FrequenzaZeroPuntoZero", "0.0", "100", "50", attesif.zero},
    {"FrequenzaMeno", "-", "100", "50", attesif.zero},
    {"FrequenzaSoloEsponente", "e5", "100", "50", attesif.zero},
    {"FrequenzaZeroConEsponente", "0E5", "100", "50", attesif.zero},
    {"CaricoZeroPuntoZero", "1", "0.0", "50", attesiRL.zero},
    {"CaricoZeroNegativo", "1", "-0", "50", attesiRL.zero},
    {"GeneratorePunto", "1", "100", ".", attesiRs.zero},
    // Field by field: f before RL before Rs, the range before zero.
    {"IntervalloDellaFrequenzaPrimaDelCaricoZero", "1E-400", "00", "50", attesofuoriintervallo},
    {"CaricoZeroPrimaDellIntervalloDelGeneratore", "1", "00", "1E400", attesiRL.zero},
    {"ZeroPrimaDeiSegni", "1", "-100", "00", attesiRs.zero},
    // Opposite signs: the square root of a negative product.
    {"CaricoNegativo", "1", "-100", "50", attesosegniopposti},
    {"GeneratoreNegativo", "1", "100", "-50", attesosegniopposti},
    // Values whose products leave the range of normal doubles.
    {"CapacitaSottoIlMinimo", "1e307", "100", "50", attesofuoriintervallo},
    {"InduttanzaOltreIlMassimo", "1e-320", "100", "50", attesofuoriintervallo},
    {"ProdottoOltreIlMassimo", "1", "1e200", "1e200", attesofuoriintervallo},
    {"ProdottoSottoIlMinimo", "1", "1e-200", "1e-200", attesofuoriintervallo},
    {"QuadratoDelCaricoTrabocca", "1", "1e155", "1e155", attesofuoriintervallo},
    {"QuadratoDelCaricoSubnormale", "1", "1e-160", "1e-160", attesofuoriintervallo},
    // Every value of the design is normal and so are the real parts, but
    // they have lost their digits on the way: Zi would read about 1E-123
    // where Rs is 100.
    {"QuadratoDelCaricoSubnormaleConEsitoNormale", "1", "1e-154", "100", attesofuoriintervallo},
};

INSTANTIATE_TEST_SUITE_P(Casi, Rifiuti, testing::ValuesIn(rifiuti), quorvin::prova::nomeriga<Rifiuto>);

} // namespace
