#include "progettorete.h"
#include "verificarete.h"

#include "nomeriga.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using quorvin::ProgettoPi;
using quorvin::progettorete;
using quorvin::verificarete;

TEST(VerificaRete, IValoriInizialiDannoRsConIlSuoArrotondamento)
{
    const auto p = progettorete(1, 100, 50);
    const auto v = verificarete(p, 100);
    EXPECT_EQ(v.Re1, 50);
    EXPECT_EQ(v.Re2, 49.999999999999986);
    EXPECT_LT(std::fabs(v.Im1), 1e-12);
    EXPECT_LT(std::fabs(v.Im2), 1e-12);
    EXPECT_TRUE(v.calcolabile);
}

TEST(VerificaRete, LaParteRealeSegueRs)
{
    struct {
        double f, RL, Rs;
    } const casi[] = {
        {1, 100, 50},
        {1, 50, 100},
        {14.2, 50, 300},
        {0.001, 1000, 0.001},
        {1, -100, -50},
        {-1, 100, 50},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "f=" << c.f << " RL=" << c.RL << " Rs=" << c.Rs);
        const auto p = progettorete(c.f, c.RL, c.Rs);
        const auto v = verificarete(p, c.RL);
        EXPECT_NEAR(v.Re1, c.Rs, std::fabs(c.Rs) * 1e-12);
        EXPECT_NEAR(v.Re2, c.Rs, std::fabs(c.Rs) * 1e-12);
        EXPECT_NEAR(v.Im1, 0, std::fabs(c.Rs) * 1e-12);
        EXPECT_NEAR(v.Im2, 0, std::fabs(c.Rs) * 1e-12);
        EXPECT_TRUE(v.calcolabile);
    }
}

struct NonCalcolabile {
    std::string nome;
    ProgettoPi progetto;
    double RL;
};

class Calcolabilita : public testing::TestWithParam<NonCalcolabile> { };

TEST_P(Calcolabilita, NonMostraUnaReteCheHaPersoLeSueCifre)
{
    const NonCalcolabile& c = GetParam();
    EXPECT_FALSE(verificarete(c.progetto, c.RL).calcolabile);
}

constexpr double nonnumero = std::numeric_limits<double>::quiet_NaN();
constexpr double infinito = std::numeric_limits<double>::infinity();
// Powers of two, so that every step below is exact.
const double due510 = std::ldexp(1.0, 510);
const double due299 = std::ldexp(1.0, -299);
const double due300 = std::ldexp(1.0, -300);

const NonCalcolabile noncalcolabili[] = {
    // Beside XC's huge admittance the load's vanishes, leaving the pure
    // reactance XC; the series L turns it into -XC, whose admittance exactly
    // cancels that of the second shunt C.
    {"ammettenze che si annullano", {1, 1, due299, -due300}, due510},
    {"carico nullo", {1, 1, 1, -1}, 0},
    {"quadrato del carico trabocca", progettorete(1, 1e155, 1e155), 1e155},
    {"quadrato del carico trabocca con reattanze unitarie", {1, 1, 1, -1}, 1e155},
    // Only the squares of the load leave the normal doubles: every other
    // value stays within them, so nothing but that check refuses these.
    {"quadrato del carico subnormale", {1, 1, 1, -1}, 1e-154},
    {"quadrato del carico subnormale e reattanze piccole", {1, 1, 1e-100, -1e-100}, 1.2e-154},
    {"quadrato del carico subnormale nel progetto", progettorete(1, 1e-160, 1e-160), 1e-160},
    {"carico NaN", {1, 1, 1, -1}, nonnumero},
    {"reattanza NaN", {1, 1, nonnumero, -1}, 1},
    // The design's own values count too, even where the verification is fine.
    {"induttanza subnormale", {1e-310, 1, 1, -1}, 1},
    {"capacità infinita", {1, infinito, 1, -1}, 1},
    {"reattanza capacitiva nulla", {1, 1, 1, 0}, 1},
};

INSTANTIATE_TEST_SUITE_P(
    Casi, Calcolabilita, testing::ValuesIn(noncalcolabili), quorvin::prova::nomeriga<NonCalcolabile>);

} // namespace
