/*
 * Checks the text written for a result: three digits, the separator, two digits, and an exponent
 * of at least two digits. Rounding is to five significant digits, with exact ties going away from
 * zero. A table fixes single cases, one test walks through the exact ties in a range of decimals,
 * and another holds other values against std::to_chars, passing over the ties.
 */
#include "scrivirisultato.h"

#include "localetemporaneo.h"
#include "nomeriga.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include <fast_float/fast_float.h>
#include <gtest/gtest.h>

namespace {

using quorvin::scrivirisultato;

struct Caso {
    std::string nome;
    double valore;
    const char* testo;
};

class ScriviRisultato : public testing::TestWithParam<Caso> { };

TEST_P(ScriviRisultato, ScriveCinqueCifreSignificative)
{
    EXPECT_EQ(scrivirisultato(GetParam().valore, "."), GetParam().testo);
}

// Three digits before the point make the exponent two less than in the usual form: 11.254 is
// 1.1254E+01, written 112.54E-01. A carry past 999.99 moves it up by one, so 999.996 gives
// 100.00E+01. Zero loses its sign. The digits are those of the double, not of the decimal in the
// source: the double nearest -1e-320 is about -9.99989e-321, hence -999.99E-323.
const Caso casi[] = {
    {"induttanza", 11.253953950494365, "112.54E-01"},
    {"capacità", 2250.790790098873, "225.08E+01"},
    {"induttanza con resistenze uguali", 7.957747153555701, "795.77E-02"},
    {"capacità con resistenze uguali", 3183.0988614222806, "318.31E+01"},
    {"cinquanta", 50, "500.00E-01"},
    {"appena sotto cinquanta", 49.999999999999986, "500.00E-01"},
    {"reattanza negativa", -70.71067811865474, "-707.11E-01"},
    {"millesimo", 0.001, "100.00E-05"},
    {"trecento", 300, "300.00E+00"},
    {"cento", 100, "100.00E+00"},
    {"zero", 0.0, "000.00E+00"},
    {"zero negativo", -0.0, "000.00E+00"},
    {"spareggio lontano da zero", 100.125, "100.13E+00"},
    {"spareggio negativo lontano da zero", -100.125, "-100.13E+00"},
    {"spareggio sotto uno", 1.03125, "103.13E-02"},
    {"spareggio di un grande intero", 1000250, "100.03E+04"},
    {"spareggio cifra dispari", 100.375, "100.38E+00"},
    {"spareggio con riporto", 99999.5, "100.00E+03"},
    {"riporto", 999.996, "100.00E+01"},
    {"riporto sopra uno spareggio inesatto", 999.995, "100.00E+01"},
    {"senza riporto", 999.994, "999.99E+00"},
    {"esponente negativo di tre cifre", 1e-300, "100.00E-302"},
    {"esponente positivo di tre cifre", 1e300, "100.00E+298"},
    {"esponente novantanove", 1e101, "100.00E+99"},
    {"esponente meno cento", 1e-98, "100.00E-100"},
    {"double massimo", DBL_MAX, "179.77E+306"},
    {"normale minimo", DBL_MIN, "222.51E-310"},
    {"subnormale minimo", std::numeric_limits<double>::denorm_min(), "494.07E-326"},
    {"subnormale", 1e-310, "100.00E-312"},
    {"subnormale negativo", -1e-320, "-999.99E-323"},
    // Six digits ending in 5 are the shortest decimal of a double that is not
    // that decimal: the double's own side of it decides.
    {"sei cifre a metà, il double sopra", 1.00015, "100.02E-02"},
    {"sei cifre a metà, il double sotto", 2.00025, "200.02E-02"},
    {"sei cifre a metà sotto, senza riporto", 9.99995e-5, "999.99E-07"},
    {"sei cifre a metà, esponente grande", 1.23455e200, "123.45E+198"},
    {"sei cifre a metà, subnormale", 1.00005e-315, "100.00E-317"},
    // The smallest subnormals, whose shortest digits lie too far to tell.
    {"subnormale alla soglia delle cifre esatte", 0x1p-1056, "129.52E-320"},
    {"subnormale sotto la soglia", 0x0.000000003ffffp-1022, "129.52E-320"},
    {"subnormale doppio del minimo", 1e-323, "988.13E-326"},
};

INSTANTIATE_TEST_SUITE_P(Casi, ScriviRisultato, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

TEST(ScriviRisultatoSeparatore, ScriveIlSeparatoreRicevuto)
{
    EXPECT_EQ(scrivirisultato(11.253953950494365, ","), "112,54E-01");
    EXPECT_EQ(scrivirisultato(0, ","), "000,00E+00");
    // The separator may take more than one byte. The expected literal is split because a hex
    // escape would swallow the 11E after it as further digits.
    EXPECT_EQ(scrivirisultato(-70.71067811865474, "\xD9\xAB"),
        "-707\xD9\xAB"
        "11E-01");
}

class ScriviRisultatoLocale : public quorvin::prova::SottoLocaleItaliano { };

TEST_F(ScriviRisultatoLocale, IgnoraUnLocaleCItaliano)
{
    // The point must come from the argument: printf under this locale would write a comma.
    EXPECT_EQ(scrivirisultato(2250.790790098873, "."), "225.08E+01");
}

// Every six-digit decimal ending in 5 that a double holds exactly is a tie:
// it goes away from zero, while its two neighbours round to nearest.
TEST(ScriviRisultatoSpareggio, OgniSpareggioEsattoSiAllontanaDaZero)
{
    int spareggi = 0;
    for (int esponente = -12; esponente <= 20; ++esponente) {
        // Steps of 10 keep the last digit at 5, so each decimal lies midway between two of five
        // digits.
        for (int cifre = 100005; cifre <= 999995; cifre += 10) {
            const std::string decimale = std::to_string(cifre) + "e" + std::to_string(esponente);
            double v = 0;
            fast_float::from_chars(decimale.data(), decimale.data() + decimale.size(), v);
            char esatto[64];
            const auto fine = std::to_chars(esatto, esatto + sizeof esatto, v, std::chars_format::scientific, 40).ptr;
            const std::string espansione(esatto, fine);
            // The first seven characters are six digits and the point, 1.00125 for cifre 100125;
            // if only zeros follow up to the e, v counts as equal to the decimal.
            if (espansione.substr(0, 7) != std::to_string(cifre).insert(1, ".")
                || espansione.find_first_not_of('0', 7) != espansione.find('e')) {
                continue; // not exactly representable: no tie
            }
            ++spareggi;
            // Dropping the final 5 gives the two candidates: 100125 lies between 10012 and 10013.
            const int su = cifre / 10 + 1;
            const int giu = cifre / 10;
            // The first digit stands at 10^(esponente + 5), and three digits before the point take
            // off 2. A carry adds 1: 999995e-1 becomes 100000, written as 10000 with e = 3, so
            // 100.00E+03.
            const int e = esponente + 5 - 2 + (su == 100000 ? 1 : 0);
            const auto scritto = [](int cinque, int e10) {
                char t[32];
                std::snprintf(t, sizeof t, "%03d.%02dE%c%02d", cinque / 100, cinque % 100, e10 < 0 ? '-' : '+',
                    e10 < 0 ? -e10 : e10);
                return std::string(t);
            };
            const std::string sopra = scritto(su == 100000 ? 10000 : su, e);
            ASSERT_EQ(scrivirisultato(v, "."), sopra) << decimale;
            ASSERT_EQ(scrivirisultato(-v, "."), "-" + sopra) << decimale;
            // The next double towards zero is below the midpoint and must round down; the next one
            // outwards rounds up, as the tie does.
            ASSERT_EQ(scrivirisultato(std::nextafter(v, 0.0), "."), scritto(giu, esponente + 3)) << decimale;
            ASSERT_EQ(scrivirisultato(std::nextafter(v, HUGE_VAL), "."), sopra) << decimale;
        }
    }
    // Were nearly every decimal skipped as inexact, the checks above would prove little.
    EXPECT_GT(spareggi, 1000);
}

// Away from exact ties, to_chars to five significant digits is the oracle:
// on any bit pattern, on the smallest subnormals one by one, and on the
// doubles at and around six-digit decimals ending in 5.
TEST(ScriviRisultatoComeToChars, ScriveLeCinqueCifreDelValoreEsatto)
{
    const auto confronta = [](double x) {
        // Random bit patterns include infinities and NaN, and underflow gives zeros; these have
        // their own cases elsewhere.
        if (!std::isfinite(x) || x == 0) {
            return;
        }
        char esteso[64];
        const char* inizio = esteso;
        const char* fine = std::to_chars(esteso, esteso + sizeof esteso, x, std::chars_format::scientific, 40).ptr;
        // Without its sign the text starts d.ddddd, so index 6 is the sixth significant digit, the
        // first to be rounded away.
        const std::string cifre = std::string(inizio, fine).substr(x < 0 ? 1 : 0);
        if (cifre[6] == '5' && cifre.find_first_not_of('0', 7) == cifre.find('e')) {
            return; // a tie, or as near one as 40 digits tell: the tie test's
        }
        char cinque[32];
        inizio = cinque;
        fine = std::to_chars(cinque, cinque + sizeof cinque, x, std::chars_format::scientific, 4).ptr;
        const std::string t(inizio, fine); // [-]d.dddde±XX
        const std::size_t d = x < 0 ? 1 : 0;
        int e = 0;
        // from_chars accepts a minus but not a plus, so a plus after the e is stepped over.
        std::from_chars(t.data() + t.find('e') + 1 + (t[t.find('e') + 1] == '+' ? 1 : 0), t.data() + t.size(), e);
        e -= 2;
        const std::string esponente = std::to_string(e < 0 ? -e : e);
        // Moves the point two places: -1.2345e+02 becomes -123.45 with exponent 2 - 2 = 0, padded
        // to E+00.
        const std::string atteso = t.substr(0, d) + t[d] + t.substr(d + 2, 2) + "." + t.substr(d + 4, 2) + "E"
            + (e < 0 ? "-" : "+") + (esponente.size() < 2 ? "0" : "") + esponente;
        ASSERT_EQ(scrivirisultato(x, "."), atteso) << std::hexfloat << x;
    };
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 caso(20270102);
    for (int k = 0; k < 100000; ++k) {
        confronta(std::bit_cast<double>(caso()));
    }
    for (std::uint64_t m = 1; m < std::uint64_t{1} << 19; m += 3) {
        // A small bit pattern m is the subnormal m · 2^-1074; the range reaches past 2^18, the
        // threshold value 0x1p-1056 in the table.
        confronta(std::bit_cast<double>(m));
    }
    for (int k = 0; k < 20000; ++k) {
        const std::string decimale
            = std::to_string(10000 + caso() % 90000) + "5e" + std::to_string(static_cast<int>(caso() % 630) - 329);
        double v = 0;
        fast_float::from_chars(decimale.data(), decimale.data() + decimale.size(), v);
        confronta(v);
        confronta(std::nextafter(v, 0.0));
        confronta(std::nextafter(v, HUGE_VAL));
        confronta(-v);
    }
}

TEST(ScriviRisultatoNonFinito, DaUnTestoVuoto)
{
    // With no digits to write, the result is an empty text, without even a sign.
    EXPECT_EQ(scrivirisultato(std::numeric_limits<double>::infinity(), "."), "");
    EXPECT_EQ(scrivirisultato(-std::numeric_limits<double>::infinity(), "."), "");
    EXPECT_EQ(scrivirisultato(std::nan(""), "."), "");
}

} // namespace
