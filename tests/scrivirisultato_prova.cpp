/*
 * Pins down, digit by digit, the text immaginerisultato gives for a double: three digits, the
 * separator, two digits, then E with a sign and at least two exponent digits. A table of chosen
 * values covers carries, ties, zeros and the ends of the range of double; separate tests cover the
 * separator, the C locale and values that are not finite. A sweep then builds its own expected
 * texts by integer arithmetic, so it checks the rounding without relying on the table.
 */
#include "resultpicture.h"

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using quorvin::immaginerisultato;

struct Caso {
    const char* nome;
    double valore;
    const char* immagine;
};

class Immagine : public testing::TestWithParam<Caso> { };

TEST_P(Immagine, WritesFiveSignificantDigits)
{
    EXPECT_EQ(immaginerisultato(GetParam().valore, "."), GetParam().immagine);
}

// The exponent is that of the leading digit less two: 2250.79 leads with 10^3, hence 225.08E+01. A
// carry out of 999.99 starts again at 100.00 with the exponent one higher, and both zeros lose
// their sign.
const Caso casi[] = {
    {"Inductance", 11.253953950494365, "112.54E-01"},
    {"Capacitance", 2250.790790098873, "225.08E+01"},
    {"Fifty", 50, "500.00E-01"},
    {"JustBelowFifty", 49.999999999999986, "500.00E-01"},
    {"NegativeReactance", -70.71067811865474, "-707.11E-01"},
    {"Thousandth", 0.001, "100.00E-05"},
    {"Three", 300, "300.00E+00"},
    {"Hundred", 100, "100.00E+00"},
    {"Zero", 0.0, "000.00E+00"},
    {"NegativeZero", -0.0, "000.00E+00"},
    {"TieAwayFromZero", 100.125, "100.13E+00"},
    {"NegativeTieAwayFromZero", -100.125, "-100.13E+00"},
    {"TieBelowOne", 1.03125, "103.13E-02"},
    {"TieOfALargeInteger", 1000250, "100.03E+04"},
    {"TieOddDigit", 100.375, "100.38E+00"},
    {"TieCarries", 99999.5, "100.00E+03"},
    {"Carry", 999.996, "100.00E+01"},
    {"CarryAboveInexactTie", 999.995, "100.00E+01"},
    {"NoCarry", 999.994, "999.99E+00"},
    {"ThreeDigitNegativeExponent", 1e-300, "100.00E-302"},
    {"ThreeDigitPositiveExponent", 1e300, "100.00E+298"},
    {"ExponentNinetyNine", 1e101, "100.00E+99"},
    {"ExponentMinusHundred", 1e-98, "100.00E-100"},
    {"LargestDouble", DBL_MAX, "179.77E+306"},
    {"SmallestNormal", DBL_MIN, "222.51E-310"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "494.07E-326"},
    {"Subnormal", 1e-310, "100.00E-312"},
    {"NegativeSubnormal", -1e-320, "-999.99E-323"},
};

// GoogleTest accepts only letters, digits and '_' in these names and wants them unique; nome is
// passed on unchanged, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Casi, Immagine, testing::ValuesIn(casi),
    [](const testing::TestParamInfo<Caso>& riga) { return std::string(riga.param.nome); });

TEST(ImmagineSeparatore, WritesTheSeparatorItIsGiven)
{
    EXPECT_EQ(immaginerisultato(11.253953950494365, ","), "112,54E-01");
    EXPECT_EQ(immaginerisultato(0, ","), "000,00E+00");
    // The literal is split because a hex escape takes in every hex digit that follows: \xAB11
    // would be read as one escape.
    EXPECT_EQ(immaginerisultato(-70.71067811865474, "\xD9\xAB"),
        "-707\xD9\xAB"
        "11E-01");
}

TEST(ImmagineSeparatore, IgnoresAnItalianCLocale)
{
    // Copied into a string, since a later setlocale may overwrite the text its pointer refers to.
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "it_IT.UTF-8 is not generated: run scripts/install-deps";
    const std::string punto = immaginerisultato(2250.790790098873, ".");
    std::setlocale(LC_ALL, prima.c_str());
    EXPECT_EQ(punto, "225.08E+01");
}

// Every six-digit decimal ending in 5 that a double holds exactly is a tie:
// it goes away from zero, while its two neighbours round to nearest.
TEST(ImmagineSpareggio, EveryExactTieGoesAwayFromZero)
{
    // Counted so that the test cannot pass by skipping every candidate.
    int spareggi = 0;
    for (int esponente = -12; esponente <= 20; ++esponente) {
        for (int cifre = 100005; cifre <= 999995; cifre += 10) {
            const std::string decimale = std::to_string(cifre) + "e" + std::to_string(esponente);
            double v = 0;
            std::from_chars(decimale.data(), decimale.data() + decimale.size(), v);
            char esatto[64];
            // Forty decimals show whether the double is the decimal itself: 100125e-3 prints as
            // 1.00125, then only zeros up to the 'e'.
            const auto fine = std::to_chars(esatto, esatto + sizeof esatto, v, std::chars_format::scientific, 40).ptr;
            const std::string espansione(esatto, fine);
            if (espansione.substr(0, 7) != std::to_string(cifre).insert(1, ".")
                || espansione.find_first_not_of('0', 7) != espansione.find('e')) {
                continue; // not exactly representable: no tie
            }
            ++spareggi;
            // For 100125e-3, su is 10013, giu 10012 and e is 0, so the tie must read 100.13E+00
            // and the next double towards zero 100.12E+00. Only 999995 takes su to 100000, a sixth
            // digit, which is written as 10000 with the exponent raised by one.
            const int su = cifre / 10 + 1;
            const int giu = cifre / 10;
            const int e = esponente + 5 - 2 + (su == 100000 ? 1 : 0);
            const auto immagine = [](int cinque, int exp) {
                char t[32];
                std::snprintf(t, sizeof t, "%03d.%02dE%c%02d", cinque / 100, cinque % 100, exp < 0 ? '-' : '+',
                    exp < 0 ? -exp : exp);
                return std::string(t);
            };
            const std::string sopra = immagine(su == 100000 ? 10000 : su, e);
            ASSERT_EQ(immaginerisultato(v, "."), sopra) << decimale;
            ASSERT_EQ(immaginerisultato(-v, "."), "-" + sopra) << decimale;
            ASSERT_EQ(immaginerisultato(std::nextafter(v, 0.0), "."), immagine(giu, esponente + 3)) << decimale;
            ASSERT_EQ(immaginerisultato(std::nextafter(v, HUGE_VAL), "."), sopra) << decimale;
        }
    }
    EXPECT_GT(spareggi, 1000);
}

TEST(ImmagineNonFinita, HasNoPicture)
{
    EXPECT_EQ(immaginerisultato(std::numeric_limits<double>::infinity(), "."), "");
    EXPECT_EQ(immaginerisultato(-std::numeric_limits<double>::infinity(), "."), "");
    EXPECT_EQ(immaginerisultato(std::nan(""), "."), "");
}

} // namespace
