#include "scegliparti.h"

#include "analizzarete.h"
#include "normalizza.h"
#include "progettorete.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using quorvin::passaalto;
using quorvin::passabasso;
using quorvin::Verso;

// For 14.2 MHz, 50 to 300 ohms, E12 rounds both L (1.37 µH to 1.5) and C
// (91.5 pF to 100) 9.27 % up: the low-pass form's SWR at f is then above
// 1.5, and there is no band. The value below for the capacitors matches.
TEST(ScegliParti, ConE12A14_2MHzUnValoreVicinoAdatta)
{
    const quorvin::ProgettoPi p = quorvin::progettorete(14.2, 50, 300);
    const quorvin::Analisi a = quorvin::analizzarete(14.2, 50, 300, p, {quorvin::Serie::E12, 5, 100, 3});
    EXPECT_EQ(a.L.normalizzato, 1.5);
    EXPECT_EQ(a.C.normalizzato, 100);
    const quorvin::AnalisiForma& basso = a.forme[passabasso];
    ASSERT_TRUE(basso.piuvicini.ROS);
    EXPECT_GT(*basso.piuvicini.ROS, 1.5);
    EXPECT_EQ(basso.parti[0].valore, 82);
    EXPECT_EQ(basso.parti[0].verso, Verso::sotto);
    EXPECT_EQ(basso.parti[1].valore, 1.5);
    EXPECT_EQ(basso.parti[1].verso, Verso::sopra);
    EXPECT_EQ(basso.parti[2].valore, 82);
    ASSERT_TRUE(basso.normalizzato.ROS);
    EXPECT_LT(*basso.normalizzato.ROS, 1.25);
    EXPECT_TRUE(basso.bandanormalizzata[0].esiste);
    EXPECT_FALSE(basso.bandanormalizzata[0].spostata);
    // Every standard figure is that of these parts.
    EXPECT_EQ(basso.ROSnormalizzato[1], basso.normalizzato.ROS);
    // The high-pass form takes its own: L1 1.2 µH below, C1 100 pF above.
    const quorvin::AnalisiForma& alto = a.forme[passaalto];
    EXPECT_EQ(alto.parti[0].valore, 1.2);
    EXPECT_EQ(alto.parti[1].valore, 100);
    EXPECT_EQ(alto.parti[1].verso, Verso::sopra);
}

// An ideal value that is itself a value of the series is both the value
// below and the value above: every choice for that part is the same.
TEST(ScegliParti, UnValoreDellaSerieEQuelloStesso)
{
    quorvin::ProgettoPi p = quorvin::progettorete(1, 100, 50);
    p.L = 12;
    const quorvin::Normalizzazione nL = quorvin::normalizza(p.L, quorvin::Serie::E12);
    const quorvin::Normalizzazione nC = quorvin::normalizza(p.C, quorvin::Serie::E12);
    EXPECT_EQ(nL.sotto, 12);
    EXPECT_EQ(nL.sopra, 12);
    EXPECT_EQ(nL.vicino, 12);
    for (const quorvin::Forma forma : {passabasso, passaalto}) {
        const auto parti = quorvin::scegliparti(forma, 100, 50, 1, p, nL, nC);
        for (std::size_t k = 0; k < parti.size(); ++k) {
            if (quorvin::induttore(forma, static_cast<quorvin::Parte>(k))) {
                EXPECT_EQ(parti[k].valore, 12);
                EXPECT_EQ(parti[k].scarto, 0);
                EXPECT_EQ(parti[k].verso, Verso::uguale);
            } else {
                EXPECT_EQ(parti[k].verso, parti[k].valore == nC.sotto ? Verso::sotto : Verso::sopra);
            }
        }
    }
}

// Two choices that both match to within the rounding tie: the one whose
// largest deviation is smallest wins, though the other comes first; of
// equal deviations, the first.
TEST(ScegliParti, UnPareggioVaAlloScartoMinoreEPoiAlPrimo)
{
    const quorvin::ProgettoPi p = quorvin::progettorete(1, 100, 50);
    // Below each ideal value by one unit in the last place, the ideal value above.
    const quorvin::Normalizzazione nL{std::nextafter(p.L, 0.0), p.L, p.L};
    const quorvin::Normalizzazione nC{std::nextafter(p.C, 0.0), p.C, p.C};
    for (const quorvin::Forma forma : {passabasso, passaalto}) {
        for (const auto& parte : quorvin::scegliparti(forma, 100, 50, 1, p, nL, nC)) {
            EXPECT_EQ(parte.verso, Verso::sopra);
            EXPECT_EQ(parte.scarto, 0);
        }
        // Equal deviations, one unit below and one above: the first, below.
        const quorvin::Normalizzazione pL{std::nextafter(p.L, 0.0), std::nextafter(p.L, 1e300), p.L};
        const quorvin::Normalizzazione pC{std::nextafter(p.C, 0.0), std::nextafter(p.C, 1e300), p.C};
        const auto parti = quorvin::scegliparti(forma, 100, 50, 1, p, pL, pC);
        EXPECT_EQ(parti[0].verso, Verso::sotto);
    }
}

// A value above beyond the doubles is no choice: the value below it is taken.
TEST(ScegliParti, IlValoreSopraOltreIDoubleNonSiSceglie)
{
    const quorvin::ProgettoPi p = quorvin::progettorete(8.941e-307, 1000, 1000);
    const quorvin::Normalizzazione nL = quorvin::normalizza(p.L, quorvin::Serie::E12);
    const quorvin::Normalizzazione nC = quorvin::normalizza(p.C, quorvin::Serie::E12);
    EXPECT_EQ(nL.sotto, 1.5e308);
    EXPECT_TRUE(std::isinf(nL.sopra));
    EXPECT_EQ(nL.vicino, 1.5e308);
    for (const quorvin::Forma forma : {passabasso, passaalto}) {
        for (const auto& parte : quorvin::scegliparti(forma, 1000, 1000, 8.941e-307, p, nL, nC)) {
            EXPECT_EQ(parte.valore, 1.5e308);
            EXPECT_EQ(parte.verso, Verso::sotto);
        }
    }
}

} // namespace
