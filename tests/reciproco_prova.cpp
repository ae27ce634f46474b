#include "impedance.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using quorvin::paralleloimpedenze;
using quorvin::reciproco;

TEST(Reciproco, InvertsAnImpedance)
{
    struct {
        double x, y, reale, immaginaria;
    } const casi[] = {
        {3, 4, 0.12, -0.16},
        {2, 0, 0.5, 0},
        {0, -10, 0, 0.1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.x << " + j" << c.y);
        double reale = 7;
        double immaginaria = 7;
        reciproco(c.x, c.y, reale, immaginaria);
        EXPECT_EQ(reale, c.reale);
        EXPECT_EQ(immaginaria, c.immaginaria);
    }
}

TEST(Reciproco, AcceptsItsOutputsAsInputs)
{
    double x = 3;
    double y = 4;
    reciproco(x, y, x, y);
    EXPECT_EQ(x, 0.12);
    EXPECT_EQ(y, -0.16);
}

TEST(ParalleloImpedenze, CombinesTwoImpedances)
{
    struct {
        double a, b, c, d, reale, immaginaria;
    } const casi[] = {
        {2, 0, 2, 0, 1, 0},
        {100, 0, 0, -100, 50, -50},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.a << " + j" << c.b << " || " << c.c << " + j" << c.d);
        double reale = 7;
        double immaginaria = 7;
        bool calcolabile = true;
        paralleloimpedenze(c.a, c.b, c.c, c.d, reale, immaginaria, calcolabile);
        EXPECT_EQ(reale, c.reale);
        EXPECT_EQ(immaginaria, c.immaginaria);
        EXPECT_TRUE(calcolabile);
    }
}

TEST(ParalleloImpedenze, AcceptsItsOutputsAsInputs)
{
    // The outputs are written only at the end, so aliasing either pair is safe.
    double a = 100;
    double b = 0;
    double c = 0;
    double d = -100;
    paralleloimpedenze(a, b, c, d, a, b);
    EXPECT_EQ(a, 50);
    EXPECT_EQ(b, -50);

    a = 100;
    b = 0;
    paralleloimpedenze(a, b, c, d, c, d);
    EXPECT_EQ(c, 50);
    EXPECT_EQ(d, -50);
}

TEST(ParalleloImpedenze, FlagsDivisorsOutsideTheNormalRange)
{
    struct {
        const char* nome;
        double a, b, c, d;
    } const casi[] = {
        {"admittances cancel", 0, 10, 0, -10},
        {"zero impedance", 0, 0, 50, 0},
        {"square overflows", 1e155, 0, 50, 0},
        {"square is subnormal", 1e-160, 0, 50, 0},
        {"NaN", std::nan(""), 0, 50, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        double reale = 0;
        double immaginaria = 0;
        bool calcolabile = true;
        paralleloimpedenze(c.a, c.b, c.c, c.d, reale, immaginaria, calcolabile);
        EXPECT_FALSE(calcolabile);
    }
}

TEST(ParalleloImpedenze, KeepsAnEarlierFailureFlagged)
{
    double reale = 0;
    double immaginaria = 0;
    bool calcolabile = false;
    paralleloimpedenze(2, 0, 2, 0, reale, immaginaria, calcolabile);
    EXPECT_FALSE(calcolabile);
    EXPECT_EQ(reale, 1);
}

} // namespace
