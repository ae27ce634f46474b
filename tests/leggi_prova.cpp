#include "numberreading.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using quorvin::Intervallo;
using quorvin::leggi;

struct Caso {
    const char* nome;
    std::string testo;
    double valore;
    Intervallo intervallo;
};

class Lettura : public testing::TestWithParam<Caso> { };

TEST_P(Lettura, ReadsTheLongestLeadingNumber)
{
    const Caso& c = GetParam();
    const auto l = leggi(c.testo);
    EXPECT_EQ(l.valore, c.valore);
    EXPECT_EQ(std::signbit(l.valore), std::signbit(c.valore));
    EXPECT_EQ(l.intervallo, c.intervallo);
}

constexpr double infinito = std::numeric_limits<double>::infinity();
constexpr auto dentro = Intervallo::rappresentabile;

const Caso casi[] = {
    {"Decimal", "1.23", 1.23, dentro},
    {"NegativeExponent", "1E-5", 0.00001, dentro},
    {"Exponent", "5E3", 5000, dentro},
    {"LowerCaseExponent", "1e5", 100000, dentro},
    {"SecondPointEnds", "1.5.7", 1.5, dentro},
    {"MinusInsideEnds", "2-3", 2, dentro},
    {"BareE", "7e", 7, dentro},
    {"EMinusWithoutDigits", "7e-", 7, dentro},
    {"SecondExponentIgnored", "1e5e5", 100000, dentro},
    {"LeadingPoint", ".5", 0.5, dentro},
    {"TrailingPoint", "5.", 5, dentro},
    {"Negative", "-2.5e-1", -0.25, dentro},
    {"NegativeLeadingPoint", "-.5", -0.5, dentro},
    {"PointAlone", ".", 0, dentro},
    {"MinusAlone", "-", 0, dentro},
    {"MinusPoint", "-.", 0, dentro},
    {"ExponentAlone", "e5", 0, dentro},
    {"Empty", "", 0, dentro},
    {"NotANumber", "abc", 0, dentro},
    {"LeadingBlank", " 1", 0, dentro},
    {"Plus", "+5", 0, dentro},
    {"CommaEnds", "1,5", 1, dentro},
    {"DoubleZero", "00", 0, dentro},
    {"NegativeZero", "-0", -0.0, dentro},
    {"ZeroHugeExponent", "0E99999999999", 0, dentro},
    {"LargestDouble", "1.7976931348623157e308", DBL_MAX, dentro},
    {"SmallestSubnormal", "5e-324", std::numeric_limits<double>::denorm_min(), dentro},
    {"RoundsUpToSubnormal", "3e-324", std::numeric_limits<double>::denorm_min(), dentro},
    {"Subnormal", "1e-310", 1e-310, dentro},
    {"TooLarge", "1E400", infinito, Intervallo::troppogrande},
    {"TooLargeNegative", "-1E400", -infinito, Intervallo::troppogrande},
    {"JustAboveLargest", "1.7976931348623159e308", infinito, Intervallo::troppogrande},
    {"HugeExponent", "1e99999999999999999999", infinito, Intervallo::troppogrande},
    {"TooSmall", "1E-400", 0, Intervallo::troppopiccolo},
    {"TooSmallNegative", "-1E-400", -0.0, Intervallo::troppopiccolo},
    {"RoundsDownToZero", "2e-324", 0, Intervallo::troppopiccolo},
    {"HugeNegativeExponent", "1e-99999999999999999999", 0, Intervallo::troppopiccolo},
    {"LeadingZerosOutweighExponent", "0." + std::string(500, '0') + "1e400", 1e-101, dentro},
    {"ManyDigitsTooLarge", std::string(1'000'000, '1'), infinito, Intervallo::troppogrande},
    {"ManyZerosTooSmall", "0." + std::string(1'000'000, '0') + "1", 0, Intervallo::troppopiccolo},
    {"ManyNinesRoundToOne", "0." + std::string(1'000'000, '9'), 1, dentro},
    {"LeadingZerosThenExponentTooLarge", "0.001e312", infinito, Intervallo::troppogrande},
};

INSTANTIATE_TEST_SUITE_P(Casi, Lettura, testing::ValuesIn(casi),
    [](const testing::TestParamInfo<Caso>& riga) { return std::string(riga.param.nome); });

// A Qt program sets the C locale from the environment at start; under Italian
// settings strtod would stop at the point.
TEST(LetturaLocale, IgnoresAnItalianCLocale)
{
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "it_IT.UTF-8 is not generated: run scripts/install-deps";
    char scritto[16];
    std::snprintf(scritto, sizeof scritto, "%.2f", 1.23);
    const auto l = leggi("1.23");
    const auto virgola = leggi("1,23");
    std::setlocale(LC_ALL, prima.c_str());

    ASSERT_STREQ(scritto, "1,23") << "the Italian locale did not take effect";
    EXPECT_EQ(l.valore, 1.23);
    EXPECT_EQ(virgola.valore, 1);
}

} // namespace
