#include "scrivirisultato.h"

#include "localetemporaneo.h"
#include "nomeriga.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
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
};

INSTANTIATE_TEST_SUITE_P(Casi, ScriviRisultato, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

TEST(ScriviRisultatoSeparatore, ScriveIlSeparatoreRicevuto)
{
    EXPECT_EQ(scrivirisultato(11.253953950494365, ","), "112,54E-01");
    EXPECT_EQ(scrivirisultato(0, ","), "000,00E+00");
    EXPECT_EQ(scrivirisultato(-70.71067811865474, "\xD9\xAB"),
        "-707\xD9\xAB"
        "11E-01");
}

class ScriviRisultatoLocale : public quorvin::prova::SottoLocaleItaliano { };

TEST_F(ScriviRisultatoLocale, IgnoraUnLocaleCItaliano)
{
    EXPECT_EQ(scrivirisultato(2250.790790098873, "."), "225.08E+01");
}

// Every six-digit decimal ending in 5 that a double holds exactly is a tie:
// it goes away from zero, while its two neighbours round to nearest.
TEST(ScriviRisultatoSpareggio, OgniSpareggioEsattoSiAllontanaDaZero)
{
    int spareggi = 0;
    for (int esponente = -12; esponente <= 20; ++esponente) {
        for (int cifre = 100005; cifre <= 999995; cifre += 10) {
            const std::string decimale = std::to_string(cifre) + "e" + std::to_string(esponente);
            double v = 0;
            fast_float::from_chars(decimale.data(), decimale.data() + decimale.size(), v);
            char esatto[64];
            const auto fine = std::to_chars(esatto, esatto + sizeof esatto, v, std::chars_format::scientific, 40).ptr;
            const std::string espansione(esatto, fine);
            if (espansione.substr(0, 7) != std::to_string(cifre).insert(1, ".")
                || espansione.find_first_not_of('0', 7) != espansione.find('e')) {
                continue; // not exactly representable: no tie
            }
            ++spareggi;
            const int su = cifre / 10 + 1;
            const int giu = cifre / 10;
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
            ASSERT_EQ(scrivirisultato(std::nextafter(v, 0.0), "."), scritto(giu, esponente + 3)) << decimale;
            ASSERT_EQ(scrivirisultato(std::nextafter(v, HUGE_VAL), "."), sopra) << decimale;
        }
    }
    EXPECT_GT(spareggi, 1000);
}

TEST(ScriviRisultatoNonFinito, DaUnTestoVuoto)
{
    EXPECT_EQ(scrivirisultato(std::numeric_limits<double>::infinity(), "."), "");
    EXPECT_EQ(scrivirisultato(-std::numeric_limits<double>::infinity(), "."), "");
    EXPECT_EQ(scrivirisultato(std::nan(""), "."), "");
}

} // namespace
