#include "paralleloimpedenze.h"

#include <gtest/gtest.h>

namespace {

using quorvin::paralleloimpedenze;

// Each row: two impedances, the sum of their admittances, and the two in
// parallel, the reciprocal of that sum.
TEST(ParalleloImpedenze, CombinaDueImpedenze)
{
    struct {
        double a, b, c, d, g, h, reale, immaginaria;
    } const casi[] = {
        {2, 0, 2, 0, 1, 0, 1, 0},
        {100, 0, 0, -100, 0.01, 0.01, 50, -50},
        {3, 4, 0, 10, 0.12, -0.26, 1.4634146341463414, 3.1707317073170733},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.a << " + j" << c.b << " || " << c.c << " + j" << c.d);
        double reale = 7;
        double immaginaria = 7;
        const auto somma = paralleloimpedenze(c.a, c.b, c.c, c.d, reale, immaginaria);
        EXPECT_EQ(somma.g, c.g);
        EXPECT_EQ(somma.h, c.h);
        EXPECT_EQ(reale, c.reale);
        EXPECT_EQ(immaginaria, c.immaginaria);
    }
}

TEST(ParalleloImpedenze, AccettaLeUsciteComeIngressi)
{
    // The outputs are written only at the end, so aliasing either pair is safe.
    double a = 100;
    double b = 0;
    double c = 0;
    double d = -100;
    paralleloimpedenze(a, b, c, d, a, b);
    // 100 in parallel with -100j is -10000j / (100 - 100j), or 50 - 50j.
    EXPECT_EQ(a, 50);
    EXPECT_EQ(b, -50);

    a = 100;
    b = 0;
    paralleloimpedenze(a, b, c, d, c, d);
    EXPECT_EQ(c, 50);
    EXPECT_EQ(d, -50);
}

} // namespace
