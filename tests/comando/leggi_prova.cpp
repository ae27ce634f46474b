/*
 * Checks how a field's text becomes a double. The longest number at the start is read and the rest
 * ignored, and a text that starts with no number gives 0. A number too large for a double, or one
 * that is not zero but rounds to zero, gives no value. A separate fixture repeats the reading
 * under an Italian C locale.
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
    // This one must stop the test, since the lines below dereference both values.
    ASSERT_EQ(letto.has_value(), c.valore.has_value());
    if (c.valore) {
        EXPECT_EQ(*letto, *c.valore);
        // -0.0 == 0.0 is true, so the sign is compared apart: "-0" must give -0.0, but a lone "-"
        // gives plain 0.
        EXPECT_EQ(std::signbit(*letto), std::signbit(*c.valore));
    }
}

constexpr std::nullopt_t nessuno = std::nullopt;

// The range is judged on the whole number, not on its parts: a 1 after 500 zeros is 1e-501, and
// e400 brings it back to 1e-101. Half the smallest subnormal is about 2.47e-324, so 3e-324 rounds
// up to that subnormal, while 2e-324 rounds to zero and gives none.
const Caso casi[] = {
    {"decimale", "1.23", 1.23},
    {"esponente negativo", "1E-5", 0.00001},
    {"esponente", "5E3", 5000},
    {"esponente minuscolo", "1e5", 100000},
    {"il secondo punto termina", "1.5.7", 1.5},
    {"il meno interno termina", "2-3", 2},
    {"solo e", "7e", 7},
    {"e meno senza cifre", "7e-", 7},
    {"il secondo esponente non conta", "1e5e5", 100000},
    {"punto iniziale", ".5", 0.5},
    {"punto finale", "5.", 5},
    {"negativo", "-2.5e-1", -0.25},
    {"negativo con punto iniziale", "-.5", -0.5},
    {"solo punto", ".", 0},
    {"solo meno", "-", 0},
    {"meno punto", "-.", 0},
    {"solo esponente", "e5", 0},
    {"vuoto", "", 0},
    {"non un numero", "abc", 0},
    {"spazio iniziale", " 1", 0},
    {"piu", "+5", 0},
    {"la virgola termina", "1,5", 1},
    {"doppio zero", "00", 0},
    {"zero negativo", "-0", -0.0},
    {"zero con esponente enorme", "0E99999999999", 0},
    {"double massimo", "1.7976931348623157e308", DBL_MAX},
    {"subnormale minimo", "5e-324", std::numeric_limits<double>::denorm_min()},
    {"arrotonda al subnormale minimo", "3e-324", std::numeric_limits<double>::denorm_min()},
    {"subnormale", "1e-310", 1e-310},
    {"troppo grande", "1E400", nessuno},
    {"troppo grande negativo", "-1E400", nessuno},
    {"appena sopra il massimo", "1.7976931348623159e308", nessuno},
    {"esponente enorme", "1e99999999999999999999", nessuno},
    {"troppo piccolo", "1E-400", nessuno},
    {"troppo piccolo negativo", "-1E-400", nessuno},
    {"arrotonda a zero", "2e-324", nessuno},
    {"esponente negativo enorme", "1e-99999999999999999999", nessuno},
    {"gli zeri iniziali compensano l'esponente", "0." + std::string(500, '0') + "1e400", 1e-101},
    {"moltissime cifre troppo grande", std::string(1'000'000, '1'), nessuno},
    {"moltissimi zeri troppo piccolo", "0." + std::string(1'000'000, '0') + "1", nessuno},
    {"moltissimi nove arrotondano a uno", "0." + std::string(1'000'000, '9'), 1},
    {"zeri iniziali poi esponente troppo grande", "0.001e312", nessuno},
};

INSTANTIATE_TEST_SUITE_P(Casi, Lettura, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

// A Qt program sets the C locale from the environment at start; under Italian
// settings strtod would stop at the point.
class LetturaLocale : public quorvin::prova::SottoLocaleItaliano { };

TEST_F(LetturaLocale, IgnoraUnLocaleCItaliano)
{
    char scritto[16];
    std::snprintf(scritto, sizeof scritto, "%.2f", 1.23);
    // Without this check the test would also pass where the locale had never changed.
    ASSERT_STREQ(scritto, "1,23") << "the Italian locale did not take effect";
    EXPECT_EQ(leggi("1.23"), 1.23);
    // The comma ends the number even where the locale uses it as the decimal separator.
    EXPECT_EQ(leggi("1,23"), 1);
}

} // namespace
