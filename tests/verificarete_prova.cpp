/*
 * Checks the design and its verification against each other: progettorete turns f, RL and Rs into
 * the reactances XL and XC, and verificarete, given these and the load, must find Rs again as both
 * real parts, with imaginary parts near zero.
 */
#include "pidesign.h"
#include "verification.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using quorvin::progettorete;
using quorvin::verificarete;

TEST(VerificaRete, StartValuesGiveRsWithTheRoundingOfTheDesign)
{
    const auto p = progettorete(1, 100, 50);
    const auto v = verificarete(p.XL, p.XC, 100);
    EXPECT_EQ(v.Re1, 50);
    // Compared exactly, last bits included, so even a reordering of the arithmetic can change this
    // value.
    EXPECT_EQ(v.Re2, 49.999999999999986);
    EXPECT_LT(std::fabs(v.Im1), 1e-12);
    EXPECT_LT(std::fabs(v.Im2), 1e-12);
    EXPECT_TRUE(v.calcolabile);
}

TEST(VerificaRete, RealPartFollowsRs)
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
        const auto v = verificarete(p.XL, p.XC, c.RL);
        // The tolerance scales with Rs: for 0.001 it is 1e-15. The imaginary parts use it too, as
        // their own target is 0.
        EXPECT_NEAR(v.Re1, c.Rs, std::fabs(c.Rs) * 1e-12);
        EXPECT_NEAR(v.Re2, c.Rs, std::fabs(c.Rs) * 1e-12);
        EXPECT_NEAR(v.Im1, 0, std::fabs(c.Rs) * 1e-12);
        EXPECT_NEAR(v.Im2, 0, std::fabs(c.Rs) * 1e-12);
        EXPECT_TRUE(v.calcolabile);
    }
}

TEST(VerificaRete, FlagsALoadWhoseSquareOverflows)
{
    // The square of 1e155 is 1e310, above the largest double, about 1.8e308.
    const auto p = progettorete(1, 1e155, 1e155);
    EXPECT_FALSE(verificarete(p.XL, p.XC, 1e155).calcolabile);
}

} // namespace
