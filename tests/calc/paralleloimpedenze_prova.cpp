/*
 * Checks two complex impedances combined in parallel, against a shared table and with the outputs
 * laid over the inputs.
 */
#include "paralleloimpedenze.h"

#include "casiimpedenze.h"

#include <gtest/gtest.h>

namespace {

using quorvin::paralleloimpedenze;

TEST(ParalleloImpedenze, CombinaDueImpedenze)
{
    for (const auto& c : quorvin::prova::casiparallelo) {
        SCOPED_TRACE(c.nome);
        // Starting from 7 keeps an output left unwritten from passing as a zero.
        double reale = 7;
        double immaginaria = 7;
        const auto somma = paralleloimpedenze(c.a, c.b, c.c, c.d, reale, immaginaria);
        EXPECT_EQ(somma.g, c.g);
        EXPECT_EQ(somma.h, c.h);
        EXPECT_EQ(reale, c.Reale);
        EXPECT_EQ(immaginaria, c.Immaginaria);
    }
}

TEST(ParalleloImpedenze, AccettaLeUsciteComeIngressi)
{
    // The outputs are written only at the end, so aliasing either pair is safe.
    double a = 100;
    double b = 0;
    double c = 0;
    double d = -100;
    // 100 beside -100j: -10000j / (100 - 100j) = 50 - 50j.
    paralleloimpedenze(a, b, c, d, a, b);
    EXPECT_EQ(a, 50);
    EXPECT_EQ(b, -50);

    a = 100;
    b = 0;
    paralleloimpedenze(a, b, c, d, c, d);
    EXPECT_EQ(c, 50);
    EXPECT_EQ(d, -50);
}

} // namespace
