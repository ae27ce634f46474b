/*
 * Complex reciprocals from quorvin::reciproco are compared exactly: for 3 + j4 the squared modulus
 * is 25, giving 3/25 = 0.12 and -4/25 = -0.16.
 */
#include "reciproco.h"

#include <gtest/gtest.h>

namespace {

using quorvin::reciproco;

TEST(Reciproco, InverteUnaImpedenza)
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
        // No row expects 7, so an output left unwritten shows up.
        double reale = 7;
        double immaginaria = 7;
        reciproco(c.x, c.y, reale, immaginaria);
        EXPECT_EQ(reale, c.reale);
        EXPECT_EQ(immaginaria, c.immaginaria);
    }
}

TEST(Reciproco, AccettaLeUsciteComeIngressi)
{
    double x = 3;
    double y = 4;
    // This holds only if both inputs are read before either output is stored.
    reciproco(x, y, x, y);
    EXPECT_EQ(x, 0.12);
    EXPECT_EQ(y, -0.16);
}

} // namespace
