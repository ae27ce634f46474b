/*
 * Checks the reciprocal of a complex impedance, against a shared table and with the outputs laid
 * over the inputs.
 */
#include "reciproco.h"

#include "casiimpedenze.h"

#include <gtest/gtest.h>

namespace {

using quorvin::reciproco;

TEST(Reciproco, InverteUnaImpedenza)
{
    for (const auto& c : quorvin::prova::casireciproco) {
        SCOPED_TRACE(c.nome);
        double reale = 7;
        double immaginaria = 7;
        reciproco(c.x, c.y, reale, immaginaria);
        EXPECT_EQ(reale, c.Reale1);
        EXPECT_EQ(immaginaria, c.Immaginaria1);
    }
}

TEST(Reciproco, AccettaLeUsciteComeIngressi)
{
    double x = 3;
    double y = 4;
    // 1 / (3 + 4j) = (3 - 4j) / 25 = 0.12 - 0.16j.
    reciproco(x, y, x, y);
    EXPECT_EQ(x, 0.12);
    EXPECT_EQ(y, -0.16);
}

} // namespace
