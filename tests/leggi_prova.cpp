/*
 * Checks how leggi() turns the start of a text into a double. Rows of text and expected result run
 * through one parameterized test; a last test repeats the reading under an Italian C locale. The
 * rows tell two outcomes apart: a text with no number at its start gives 0, while a number too
 * large, or not zero but too small, for a double gives no value.
 */
#include "leggi.h"

#include "localetemporaneo.h"
#include "nomeriga.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using quorvin::leggi;

struct Caso {
    std::string nome;
    std::string testo;
    std::optional<double> valore; // none: beyond the doubles
};

class Lettura : public testing::TestWithParam<Caso> { };

TEST_P(Lettura, LeggeIlNumeroInizialePiuLungo)
{
    const Caso& c = GetParam();
    const std::optional<double> letto = leggi(c.testo);
    // An ASSERT, because the lines below read *letto and may do so only if it holds a value
    // whenever the row does.
    ASSERT_EQ(letto.has_value(), c.valore.has_value());
    if (c.valore) {
        // Exact on purpose: the result must be the nearest double. As -0.0 == 0.0 holds, the sign
        // needs its own check.
        EXPECT_EQ(*letto, *c.valore);
        EXPECT_EQ(std::signbit(*letto), std::signbit(*c.valore));
    }
}

constexpr std::nullopt_t nessuno = std::nullopt;

// The limits, worked out: half the smallest subnormal is about 2.47e-324, so 3e-324 rounds up to
// it and 2e-324 falls to zero, which counts as too small. After 500 zeros the 1 stands for 1e-501,
// and e400 brings it to 1e-101. 0.001e312 is 1e309, above the maximum of about 1.8e308.
const Caso casi[] = {
    {"Decimale", "1.23", 1.23},
    {"EsponenteNegativo", "1E-5", 0.00001},
    {"Esponente", "5E3", 5000},
    {"EsponenteMinuscolo", "1e5", 100000},
    {"IlSecondoPuntoTermina", "1.5.7", 1.5},
    {"IlMenoInternoTermina", "2-3", 2},
    {"SoloE", "7e", 7},
    {"EMenoSenzaCifre", "7e-", 7},
    {"IlSecondoEsponenteNonConta", "1e5e5", 100000},
    {"PuntoIniziale", ".5", 0.5},
    {"PuntoFinale", "5.", 5},
    {"Negativo", "-2.5e-1", -0.25},
    {"NegativoConPuntoIniziale", "-.5", -0.5},
    {"SoloPunto", ".", 0},
    {"SoloMeno", "-", 0},
    {"MenoPunto", "-.", 0},
    {"SoloEsponente", "e5", 0},
    {"Vuoto", "", 0},
    {"NonUnNumero", "abc", 0},
    {"SpazioIniziale", " 1", 0},
    {"Piu", "+5", 0},
    {"LaVirgolaTermina", "1,5", 1},
    {"DoppioZero", "00", 0},
    {"ZeroNegativo", "-0", -0.0},
    {"ZeroConEsponenteEnorme", "0E99999999999", 0},
    {"DoubleMassimo", "1.7976931348623157e308", DBL_MAX},
    {"SubnormaleMinimo", "5e-324", std::numeric_limits<double>::denorm_min()},
    {"ArrotondaAlSubnormaleMinimo", "3e-324", std::numeric_limits<double>::denorm_min()},
    {"Subnormale", "1e-310", 1e-310},
    {"TroppoGrande", "1E400", nessuno},
    {"TroppoGrandeNegativo", "-1E400", nessuno},
    {"AppenaSopraIlMassimo", "1.7976931348623159e308", nessuno},
    {"EsponenteEnorme", "1e99999999999999999999", nessuno},
    {"TroppoPiccolo", "1E-400", nessuno},
    {"TroppoPiccoloNegativo", "-1E-400", nessuno},
    {"ArrotondaAZero", "2e-324", nessuno},
    {"EsponenteNegativoEnorme", "1e-99999999999999999999", nessuno},
    {"GliZeriInizialiCompensanoLEsponente", "0." + std::string(500, '0') + "1e400", 1e-101},
    {"MoltissimeCifreTroppoGrande", std::string(1'000'000, '1'), nessuno},
    {"MoltissimiZeriTroppoPiccolo", "0." + std::string(1'000'000, '0') + "1", nessuno},
    {"MoltissimiNoveArrotondanoAUno", "0." + std::string(1'000'000, '9'), 1},
    {"ZeriInizialiPoiEsponenteTroppoGrande", "0.001e312", nessuno},
};

INSTANTIATE_TEST_SUITE_P(Casi, Lettura, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

// A Qt program sets the C locale from the environment at start; under Italian
// settings strtod would stop at the point.
TEST(LetturaLocale, IgnoraUnLocaleCItaliano)
{
#ifdef __wasi__
    GTEST_SKIP() << "WASI has the C locale only";
#endif
    // Named, so that it lives until the end of the test; a temporary would be gone before the
    // first reading.
    const quorvin::prova::LocaleTemporaneo italiano("it_IT.UTF-8");
    ASSERT_TRUE(italiano.attivo()) << "it_IT.UTF-8 is not generated: run scripts/install-deps";
    char scritto[16];
    // printf follows the C locale, so a comma here proves the locale is in force. Without it the
    // checks below could pass and show nothing.
    std::snprintf(scritto, sizeof scritto, "%.2f", 1.23);
    ASSERT_STREQ(scritto, "1,23") << "the Italian locale did not take effect";
    EXPECT_EQ(leggi("1.23"), 1.23);
    // The comma still ends the number and does not become a decimal separator.
    EXPECT_EQ(leggi("1,23"), 1);
}

} // namespace
