#include "calculationcommand.h"
#include "pictureshape.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace {

using quorvin::calcola;
using quorvin::casellaC;
using quorvin::casellaIm1;
using quorvin::casellaIm2;
using quorvin::casellaL;
using quorvin::casellaRe1;
using quorvin::casellaRe2;

using quorvin::prova::formaimmagine;

TEST(Calcola, StartValues)
{
    const auto e = calcola("1", "100", "50", ".");
    ASSERT_EQ(e.rifiuto, "");
    EXPECT_EQ(e.caselle[casellaL], "112.54E-01");
    EXPECT_EQ(e.caselle[casellaC], "225.08E+01");
    EXPECT_EQ(e.caselle[casellaRe1], "500.00E-01");
    EXPECT_EQ(e.caselle[casellaRe2], "500.00E-01");
    EXPECT_TRUE(formaimmagine(e.caselle[casellaIm1]));
    EXPECT_TRUE(formaimmagine(e.caselle[casellaIm2]));
    // Rounding leaves imaginary parts far below a picoohm.
    EXPECT_NE(e.caselle[casellaIm1].find("E-1"), std::string::npos);
    EXPECT_FALSE(e.collegamentodiretto);
}

TEST(Calcola, WritesTheSeparatorItIsGiven)
{
    const auto e = calcola("1", "100", "50", ",");
    EXPECT_EQ(e.caselle[casellaL], "112,54E-01");
    EXPECT_EQ(e.caselle[casellaC], "225,08E+01");
    EXPECT_EQ(e.caselle[casellaRe1], "500,00E-01");
}

struct Caso {
    const char* nome;
    const char* f;
    const char* RL;
    const char* Rs;
    const char* L;
    const char* C;
    const char* Re; // both forms
    bool diretto;
};

class Risultati : public testing::TestWithParam<Caso> { };

TEST_P(Risultati, ShowTheDesignAndItsVerification)
{
    const Caso& c = GetParam();
    const auto e = calcola(c.f, c.RL, c.Rs, ".");
    ASSERT_EQ(e.rifiuto, "");
    EXPECT_EQ(e.caselle[casellaL], c.L);
    EXPECT_EQ(e.caselle[casellaC], c.C);
    EXPECT_EQ(e.caselle[casellaRe1], c.Re);
    EXPECT_EQ(e.caselle[casellaRe2], c.Re);
    EXPECT_EQ(e.collegamentodiretto, c.diretto);
    for (const auto& testo : e.caselle) {
        EXPECT_TRUE(formaimmagine(testo)) << testo;
    }
}

const Caso casi[] = {
    {"Start", "1", "100", "50", "112.54E-01", "225.08E+01", "500.00E-01", false},
    {"EqualResistances", "1", "50", "50", "795.77E-02", "318.31E+01", "500.00E-01", true},
    {"EqualAsNumbers", "1", "50", "5E1", "795.77E-02", "318.31E+01", "500.00E-01", true},
    {"NearlyEqual", "1", "50", "50.0001", "795.78E-02", "318.31E+01", "500.00E-01", false},
    {"NegativeFrequency", "-1", "100", "50", "-112.54E-01", "-225.08E+01", "500.00E-01", false},
    {"NegativeResistances", "1", "-100", "-50", "112.54E-01", "225.08E+01", "-500.00E-01", false},
    {"Swapped", "1", "50", "100", "112.54E-01", "225.08E+01", "100.00E+00", false},
    {"ShortWave", "14.2", "50", "300", "137.27E-02", "915.14E-01", "300.00E+00", false},
    {"Milliohm", "0.001", "1000", "0.001", "159.15E+00", "159.15E+06", "100.00E-05", false},
    {"SecondPointIgnored", "1.5.7", "100", "50", "750.26E-02", "150.05E+01", "500.00E-01", false},
    {"TrailingMinusIgnored", "2-3", "100", "50", "562.70E-02", "112.54E+01", "500.00E-01", false},
};

INSTANTIATE_TEST_SUITE_P(Casi, Risultati, testing::ValuesIn(casi),
    [](const testing::TestParamInfo<Caso>& riga) { return std::string(riga.param.nome); });

TEST(Calcola, SameTextsGiveTheSameResults)
{
    const auto a = calcola("1.5.7", "100", "50", ".");
    const auto b = calcola("1.5", "100", "50", ".");
    EXPECT_EQ(a.caselle, b.caselle);
    EXPECT_EQ(calcola("1", "100", "50", ".").caselle, calcola("1", "100", "50", ".").caselle);
}

const std::string fuoriIntervallo = "Valore fuori dall'intervallo dei numeri calcolabili.";
const std::string segniOpposti = "RL e Rs devono avere lo stesso segno.";

struct Rifiuto {
    const char* nome;
    const char* f;
    const char* RL;
    const char* Rs;
    std::string messaggio;
};

class Rifiuti : public testing::TestWithParam<Rifiuto> { };

TEST_P(Rifiuti, RefuseWithOneMessageAndNoResult)
{
    const Rifiuto& r = GetParam();
    const auto e = calcola(r.f, r.RL, r.Rs, ".");
    EXPECT_EQ(std::string(e.rifiuto), r.messaggio);
    for (const auto& testo : e.caselle) {
        EXPECT_EQ(testo, "");
    }
    EXPECT_FALSE(e.collegamentodiretto);
}

const Rifiuto rifiuti[] = {
    // The input checks come first.
    {"CheckBeforeReading", "1E400", "", "50", "Hai dimenticato di scrivere la resistenza di carico RL!!"},
    {"CheckedFrequencyZero", "0", "100", "50", "La frequenza non può essere 0!"},
    // A field that reads as a number with no design.
    {"FrequencyTooLarge", "1E400", "100", "50", fuoriIntervallo},
    {"FrequencyTooSmall", "1E-400", "100", "50", fuoriIntervallo},
    {"LoadTooLarge", "1", "-1E400", "50", fuoriIntervallo},
    {"GeneratorTooSmall", "1", "100", "1E-400", fuoriIntervallo},
    {"FrequencyDoubleZero", "00", "100", "50", "La frequenza non può essere 0!"},
    {"FrequencyPointZero", "0.0", "100", "50", "La frequenza non può essere 0!"},
    {"FrequencyMinus", "-", "100", "50", "La frequenza non può essere 0!"},
    {"FrequencyBareExponent", "e5", "100", "50", "La frequenza non può essere 0!"},
    {"FrequencyZeroExponent", "0E5", "100", "50", "La frequenza non può essere 0!"},
    {"LoadPointZero", "1", "0.0", "50", "La resistenza di carico RL non può essere 0!"},
    {"LoadNegativeZero", "1", "-0", "50", "La resistenza di carico RL non può essere 0!"},
    {"GeneratorPoint", "1", "100", ".", "Rs non può essere 0!"},
    // Field by field: f before RL before Rs, the range before zero.
    {"FrequencyRangeBeforeLoadZero", "1E-400", "00", "50", fuoriIntervallo},
    {"LoadZeroBeforeGeneratorRange", "1", "00", "1E400", "La resistenza di carico RL non può essere 0!"},
    {"ZeroBeforeSigns", "1", "-100", "00", "Rs non può essere 0!"},
    // Opposite signs: the square root of a negative product.
    {"NegativeLoad", "1", "-100", "50", segniOpposti},
    {"NegativeGenerator", "1", "100", "-50", segniOpposti},
    // Values whose products leave the range of normal doubles.
    {"CapacitanceUnderflows", "1e307", "100", "50", fuoriIntervallo},
    {"InductanceOverflows", "1e-320", "100", "50", fuoriIntervallo},
    {"ProductOverflows", "1", "1e200", "1e200", fuoriIntervallo},
    {"ProductUnderflows", "1", "1e-200", "1e-200", fuoriIntervallo},
    {"SquareOfTheLoadOverflows", "1", "1e155", "1e155", fuoriIntervallo},
    {"SquareOfTheLoadIsSubnormal", "1", "1e-160", "1e-160", fuoriIntervallo},
};

INSTANTIATE_TEST_SUITE_P(Casi, Rifiuti, testing::ValuesIn(rifiuti),
    [](const testing::TestParamInfo<Rifiuto>& riga) { return std::string(riga.param.nome); });

} // namespace
