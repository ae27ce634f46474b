/*
 * Checks the L, C, XL and XC derived from a frequency and two resistances, with the resistances
 * swapped, negated or equal.
 */
#include "progettorete.h"

#include "nomeriga.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using quorvin::progettorete;

struct Caso {
    std::string nome;
    double f, RL, Rs;
    double L, C, XL, XC;
};

class ProgettoRete : public testing::TestWithParam<Caso> { };

// Every digit counts: the design is compared bit for bit.
TEST_P(ProgettoRete, DaIValoriEsattiDegliElementi)
{
    const Caso& c = GetParam();
    const auto p = progettorete(c.f, c.RL, c.Rs);
    EXPECT_EQ(p.L, c.L);
    EXPECT_EQ(p.C, c.C);
    EXPECT_EQ(p.XL, c.XL);
    EXPECT_EQ(p.XC, c.XC);
}

// XL is √(RL · Rs), here √5000 = 70.71, so swapping or negating both resistances changes nothing.
// L is XL / (2π f), so a negative f turns the sign of L and C but not of the reactances. XC may
// differ from -XL in its last digits.
const Caso casi[] = {
    {"valori iniziali", 1, 100, 50, 11.253953950494365, 2250.790790098873, 70.71067811865476, -70.71067811865474},
    {"scambiate", 1, 50, 100, 11.253953950494365, 2250.790790098873, 70.71067811865476, -70.71067811865474},
    {"resistenze negative", 1, -100, -50, 11.253953950494365, 2250.790790098873, 70.71067811865476, -70.71067811865474},
    {"frequenza negativa", -1, 100, 50, -11.253953950494365, -2250.790790098873, 70.71067811865476, -70.71067811865474},
    {"resistenze uguali", 1, 50, 50, 7.957747153555701, 3183.0988614222806, 50, -49.99999999999999},
};

INSTANTIATE_TEST_SUITE_P(Casi, ProgettoRete, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

} // namespace
