/*
 * Checks analizzarete and the arithmetic under it directly on numbers, without reading any text. A
 * table of designs, from ordinary ones to the ends of the doubles, is designed by progettorete and
 * analysed with each series; the results are then held against verificarete, against the shape of
 * the sweep, and against an SWR worked out afresh at the edges of each band. The rest tests
 * normalizza on both sides of the points where its choice changes, and compares the logarithm, the
 * power of two and the modulus with the standard library or known results.
 */
#include "analizzarete.h"
#include "impedenzaingresso.h"
#include "logaritmodecimale.h"
#include "modulo.h"
#include "normalizza.h"
#include "potenzadue.h"
#include "progettorete.h"
#include "verificarete.h"

#include "nomeriga.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quorvin::Analisi;
using quorvin::analizzarete;
using quorvin::Banda;
using quorvin::impedenzaingresso;
using quorvin::limitiROS;
using quorvin::normalizza;
using quorvin::numeroforme;
using quorvin::OpzioniAnalisi;
using quorvin::passaalto;
using quorvin::passabasso;
using quorvin::Rete;
using quorvin::Serie;

// The fixture and the stability test below both loop over this list, so a new series is covered by
// them once it is added here.
constexpr Serie tutte[] = {Serie::E6, Serie::E12, Serie::E24, Serie::E48, Serie::E96};

// Equal to the last bit, the sign of a zero included.
std::uint64_t bit(double x)
{
    // Plain == would call 0.0 and -0.0 equal and a NaN different from itself; comparing the bits
    // avoids both.
    return std::bit_cast<std::uint64_t>(x);
}

// One design, with f in MHz and the resistances in ohms. The anonymous namespace keeps this type
// apart from the Progetto of adattamento_prova.cpp, which has the same name.
struct Progetto {
    std::string nome;
    double f, RL, Rs;
};

// Gives each test the current design analysed once for each series.
class AnalisiDiProgetti : public testing::TestWithParam<Progetto> {
protected:
    // Computes anew at each call and returns the analyses in the order of tutte. The options are
    // tolerance 5, power 100 and 41 points; the odd count is what puts f itself at index 20 of the
    // sweep, on which the tests rely.
    std::vector<Analisi> analisi() const
    {
        std::vector<Analisi> a;
        for (const Serie s : tutte) {
            const Progetto& p = GetParam();
            a.push_back(analizzarete(p.f, p.RL, p.Rs, quorvin::progettorete(p.f, p.RL, p.Rs), {s, 5, 100, 41}));
        }
        return a;
    }
};

const Progetto progetti[] = {
    {"valori iniziali", 1, 100, 50},
    {"scambiati", 1, 50, 100},
    {"f 14.2 da 50 a 300", 14.2, 50, 300},
    {"RL uguale Rs", 7.1, 50, 50},
    {"rapporto 1e6", 0.001, 1000, 0.001},
    {"f piccolissima", 1e-300, 1, 1},
    {"resistenze piccolissime", 1, 1e-150, 1e-150},
    {"f grande e Rs piccola", 2.5e3, 75, 1e-3},
    // At the ends of the doubles, as "Calcola" designs them: L just above
    // the smallest normal double (its standard values below it subnormal),
    // L and C near the largest (their values above beyond it).
    {"f 1e307", 1e307, 1, 2},
    {"L subnormale", 650e304, 0.3, 3},
    {"valori oltre i double", 8.941e-307, 1000, 1000},
};

// The ideal impedances must be those of verificarete to the last bit, not merely close, so that
// two places showing the same network cannot differ in a digit.
TEST_P(AnalisiDiProgetti, ConIValoriIdealiZiEQuelloDellaFinestra)
{
    const Progetto& p = GetParam();
    const quorvin::ProgettoPi progetto = quorvin::progettorete(p.f, p.RL, p.Rs);
    const quorvin::VerificaPi v = quorvin::verificarete(progetto, p.RL);
    // Without this the impedances in v might have no meaning and the comparisons below would prove
    // nothing.
    ASSERT_TRUE(v.calcolabile);
    for (const Analisi& a : analisi()) {
        EXPECT_EQ(bit(a.progetto.L), bit(progetto.L));
        EXPECT_EQ(bit(a.progetto.C), bit(progetto.C));
        // In v the suffix 1 is the low-pass form and 2 the high-pass one.
        EXPECT_EQ(bit(a.forme[passabasso].ideale.Re), bit(v.Re1));
        EXPECT_EQ(bit(a.forme[passabasso].ideale.Im), bit(v.Im1));
        EXPECT_EQ(bit(a.forme[passaalto].ideale.Re), bit(v.Re2));
        EXPECT_EQ(bit(a.forme[passaalto].ideale.Im), bit(v.Im2));
    }
}

// The steps are equal as ratios, not as differences: 40 steps cover the two octaves from f/2 to
// 2f, so each multiplies the frequency by 2^(2/40) = 2^0.05, about 1.035.
TEST_P(AnalisiDiProgetti, LaSpazzataVaDaMetaAlDoppioInPassiUguali)
{
    const double f = GetParam().f;
    for (const Analisi& a : analisi()) {
        const std::vector<double>& x = a.frequenze;
        ASSERT_EQ(x.size(), 41U);
        // The ends and the middle are compared exactly, because a frequency that drifted by one
        // rounding would no longer give the figures computed at f.
        EXPECT_EQ(x.front(), f / 2);
        EXPECT_EQ(x.back(), 2 * f);
        EXPECT_EQ(x[20], f);
        for (std::size_t k = 1; k < x.size(); ++k) {
            EXPECT_NEAR(x[k] / x[k - 1], std::exp2(0.05), 1e-14);
        }
        for (const quorvin::AnalisiForma& forma : a.forme) {
            // The sweep's middle is the design's own frequency.
            EXPECT_EQ(forma.ROSideale[20], forma.ideale.ROS);
            EXPECT_EQ(forma.ROSnormalizzato[20], forma.normalizzato.ROS);
            // And Γ at f, which the Smith chart marks on each curve, is the
            // sweep's there, bit for bit, its modulus that of the match.
            EXPECT_EQ(bit(forma.gammaideale[20].Re), bit(forma.riflessioneideale.Re));
            EXPECT_EQ(bit(forma.gammaideale[20].Im), bit(forma.riflessioneideale.Im));
            EXPECT_EQ(bit(forma.gammanormalizzato[20].Re), bit(forma.riflessionenormalizzata.Re));
            EXPECT_EQ(bit(forma.gammanormalizzato[20].Im), bit(forma.riflessionenormalizzata.Im));
            EXPECT_NEAR(std::hypot(forma.riflessionenormalizzata.Re, forma.riflessionenormalizzata.Im),
                forma.normalizzato.gamma, 1e-12);
        }
    }
}

// An edge is inside the band, and a relative 2e-9 outward is not.
void controllabanda(const Rete& rete, double Rs, double f, double limite, const Banda& b)
{
    // Works out the SWR without using the analysis: with Z = 100 and Rs = 50, g = 50/150 = 1/3 and
    // the SWR is (4/3)/(2/3) = 2. When g is 1 or more, or NaN, the result is infinite and thus
    // above any limit.
    const auto ROS = [&](double x) {
        double Re = 0;
        double Im = 0;
        impedenzaingresso(rete, x, Re, Im);
        const double g = quorvin::modulo(Re - Rs, Im) / quorvin::modulo(Re + Rs, Im);
        return g < 1 ? (1 + g) / (1 - g) : std::numeric_limits<double>::infinity();
    };
    // Around f exactly when the SWR at f is within; else beside it, or none.
    EXPECT_EQ(b.esiste && !b.spostata, ROS(f) <= limite);
    // A band that does not exist must carry no edges, and there is then nothing more to check.
    if (!b.esiste) {
        EXPECT_FALSE(b.inferiore);
        EXPECT_FALSE(b.superiore);
        return;
    }
    // A shifted band lies wholly on one side of f, so either its upper edge is below f or its
    // lower edge is above.
    if (b.spostata) {
        EXPECT_TRUE((b.superiore && *b.superiore < f) || (b.inferiore && *b.inferiore > f));
    }
    // An empty edge means the band is open on that side, so there is no frequency to test. For a
    // shifted band the comparison with f gives way to one of the edge with itself, which holds, as
    // the check above has already placed it.
    if (b.inferiore) {
        EXPECT_LE(*b.inferiore, b.spostata ? *b.inferiore : f);
        EXPECT_LE(ROS(*b.inferiore), limite);
        EXPECT_GT(ROS(*b.inferiore * (1 - 2e-9)), limite);
    }
    if (b.superiore) {
        EXPECT_GE(*b.superiore, b.spostata ? *b.superiore : f);
        EXPECT_LE(ROS(*b.superiore), limite);
        EXPECT_GT(ROS(*b.superiore * (1 + 2e-9)), limite);
    }
}

// Rebuilds both networks from the values in the analysis and passes them to controllabanda, then
// checks that the bands for the two limits are nested.
TEST_P(AnalisiDiProgetti, LeBandeHannoIBordiAlLimiteELaMinoreStaNellaMaggiore)
{
    const Progetto& p = GetParam();
    for (const Analisi& a : analisi()) {
        for (int forma = 0; forma < numeroforme; ++forma) {
            const auto& af = a.forme[static_cast<std::size_t>(forma)];
            const double L = a.progetto.L;
            const double C = a.progetto.C;
            const auto f = static_cast<quorvin::Forma>(forma);
            // The order is parallel, series, parallel: the low-pass form has C, L, C and the
            // high-pass form swaps the two. The chosen parts in the next line follow the same
            // order.
            const Rete ideale = forma == passabasso ? Rete{f, p.RL, {C, L, C}} : Rete{f, p.RL, {L, C, L}};
            const Rete normale{f, p.RL, {af.parti[0].valore, af.parti[1].valore, af.parti[2].valore}};
            for (std::size_t k = 0; k < limitiROS.size(); ++k) {
                SCOPED_TRACE(testing::Message() << "forma " << forma << ", ROS " << limitiROS[k]);
                controllabanda(ideale, p.Rs, p.f, limitiROS[k], af.bandaideale[k]);
                controllabanda(normale, p.Rs, p.f, limitiROS[k], af.bandanormalizzata[k]);
            }
            for (const auto* b : {&af.bandaideale, &af.bandanormalizzata}) {
                const Banda& stretta = (*b)[0];
                const Banda& larga = (*b)[1];
                // Nesting is asked only of a narrow band around f; a missing or shifted one is
                // left out.
                if (stretta.esiste && !stretta.spostata) {
                    EXPECT_TRUE(larga.esiste);
                    // An open edge of the wider band contains anything, but if the wider band has
                    // an edge the narrower one must have it too, no farther from f.
                    EXPECT_TRUE(!larga.inferiore || (stretta.inferiore && *larga.inferiore <= *stretta.inferiore));
                    EXPECT_TRUE(!larga.superiore || (stretta.superiore && *larga.superiore >= *stretta.superiore));
                }
            }
        }
    }
}

// With tolerance 0 the parts cannot move, so the worst case has to equal the nominal one exactly.
TEST_P(AnalisiDiProgetti, SenzaTolleranzaIlPeggioreEIlNominale)
{
    const Progetto& p = GetParam();
    // Two points are enough, as nothing from the sweep is read here.
    const OpzioniAnalisi o{Serie::E12, 0, 100, 2};
    const Analisi a = analizzarete(p.f, p.RL, p.Rs, quorvin::progettorete(p.f, p.RL, p.Rs), o);
    for (const quorvin::AnalisiForma& forma : a.forme) {
        EXPECT_EQ(forma.ROSpeggiore, forma.normalizzato.ROS);
        // Zeros mean that no part was moved to an end of its tolerance.
        EXPECT_EQ(forma.combinazionepeggiore, (std::array<int, 3>{0, 0, 0}));
        // The load's voltage is sqrt(P·RL) whatever the form.
        EXPECT_EQ(forma.sollecitazioni[quorvin::partecarico].Vefficace, std::sqrt(o.potenza * p.RL));
    }
}

INSTANTIATE_TEST_SUITE_P(Progetti, AnalisiDiProgetti, testing::ValuesIn(progetti), quorvin::prova::nomeriga<Progetto>);

// A value, the series to round it to, and the result, which is compared exactly.
struct Arrotondamento {
    std::string nome;
    double valore;
    Serie serie;
    double atteso;
};

class Normalizza : public testing::TestWithParam<Arrotondamento> { };

// Being compared with ==, the result must be the very double that the literal gives: 6.8e-12, and
// not a neighbour left by multiplying 6.8 by a rounded power of ten.
TEST_P(Normalizza, DaIlValorePiuVicinoInScalaLogaritmica)
{
    EXPECT_EQ(normalizza(GetParam().valore, GetParam().serie).vicino, GetParam().atteso);
}

// The geometric mean of two neighbours parts their values: of 3.9 and 4.7
// it is 4.2814..., of 6.8 and 10 it is 8.2462..., of 9.1 and 10 9.5393...
const Arrotondamento arrotondamenti[] = {
    {"E12 sotto la media di 3.9 e 4.7", 4.28, Serie::E12, 3.9},
    {"E12 sopra la media di 3.9 e 4.7", 4.29, Serie::E12, 4.7},
    {"E12 il valore storico 2.7", 2.65, Serie::E12, 2.7},
    {"E12 il valore storico 3.3", 3.4, Serie::E12, 3.3},
    {"E12 il valore storico 8.2", 8.0, Serie::E12, 8.2},
    {"E6 sotto la media di 6.8 e 10", 8.24e-12, Serie::E6, 6.8e-12},
    {"E6 sopra la media di 6.8 e 10", 8.25e-12, Serie::E6, 1e-11},
    {"E24 alla decade seguente", 9.54, Serie::E24, 10},
    {"E24 alla fine della decade", 9.53, Serie::E24, 9.1},
    {"E48 tre cifre", 2250.79, Serie::E48, 2260},
    {"E96 tre cifre", 11.254, Serie::E96, 11.3},
    {"E96 molto piccolo", 1.3711e-200, Serie::E96, 1.37e-200},
    {"E96 molto grande", 4.7e300, Serie::E96, 4.75e300},
    {"valore della serie", 4.7e-9, Serie::E12, 4.7e-9},
    {"potenza di dieci", 1e22, Serie::E6, 1e22},
    {"E6 3.3 in una decade piccola", 0.33, Serie::E6, 0.33},
    // The doubles on either side of a geometric mean, within 2^-40 of it,
    // where only the exact comparison of valore² with the product tells:
    // sqrt(1.5), sqrt(97.6) at a decade's end, and by the smallest normal
    // and the largest double.
    {"E6 appena sotto la radice di 1.5", 0x1.3988e1409212ep+0, Serie::E6, 1},
    {"E6 appena sopra la radice di 1.5", 0x1.3988e1409212fp+0, Serie::E6, 1.5},
    {"E96 appena sotto la media di 9.76 e 10", 0x1.3c22fd6a2b7b1p+3, Serie::E96, 9.76},
    {"E96 appena sopra la media di 9.76 e 10", 0x1.3c22fd6a2b7b2p+3, Serie::E96, 10},
    {"E12 appena sotto la media di 2.2e-308 e 2.7e-308", 0x1.18682d25b7395p-1022, Serie::E12, 2.2e-308},
    {"E12 appena sopra la media di 2.2e-308 e 2.7e-308", 0x1.18682d25b7396p-1022, Serie::E12, 2.7e-308},
    {"E12 appena sotto la media di 1.2e308 e 1.5e308", 0x1.7e1caab3eb31dp+1023, Serie::E12, 1.2e308},
    {"E12 appena sopra la media di 1.2e308 e 1.5e308", 0x1.7e1caab3eb31ep+1023, Serie::E12, 1.5e308},
};

INSTANTIATE_TEST_SUITE_P(
    Valori, Normalizza, testing::ValuesIn(arrotondamenti), quorvin::prova::nomeriga<Arrotondamento>);

// Three properties hold over thirty decades in place of listed results: rounding a standard value
// gives it back, a larger input never gives a smaller result, and the result stays near the input.
TEST(Normalizzati, SonoStabiliECrescentiSuOgniDecade)
{
    for (const Serie s : tutte) {
        // Starts again for each series, since x goes back to 1e-15 and the order is checked only
        // within one.
        double precedente = 0;
        // The factor 1.0137 is smaller than the spacing of E96, about 2.4 %, so the walk does not
        // leap over standard values.
        for (double x = 1e-15; x < 1e15; x *= 1.0137) {
            const double n = normalizza(x, s).vicino;
            EXPECT_EQ(normalizza(n, s).vicino, n) << x;
            EXPECT_GE(n, precedente) << x;
            // Never farther than half the widest step of any series, E6's 2.2 to 3.3.
            EXPECT_LT(std::max(n / x, x / n), std::sqrt(3.3 / 2.2) * (1 + 1e-15)) << x;
            precedente = n;
        }
    }
}

// The functions are held to the standard library within a few units of the last place, over nearly
// the whole range of normal doubles.
TEST(Aritmetica, LogaritmoEPotenzaDiDueSeguonoLaLibreria)
{
    for (double x = 1e-300; x < 1e300; x *= 7.77) {
        // The bound is relative for large logarithms and absolute below 1, since near x = 1 the
        // logarithm goes to zero and a relative bound would shrink with it.
        EXPECT_NEAR(quorvin::logaritmodecimale(x), std::log10(x), 4e-16 * std::max(1.0, std::fabs(std::log10(x))));
    }
    // 5e-324 is the smallest subnormal, with a single significant bit, and gets a wider bound.
    EXPECT_NEAR(quorvin::logaritmodecimale(5e-324), std::log10(5e-324), 1e-13);
    // 1/64 is exact in binary, so the steps add up without rounding and the loop really ends on 1.
    for (double x = -1; x <= 1; x += 1.0 / 64) {
        EXPECT_NEAR(quorvin::potenzadue(x), std::exp2(x), 4e-16 * std::exp2(x));
    }
    // Whole exponents must be exact, not just close: -3 gives 0.125.
    for (const double n : {-3.0, -1.0, 0.0, 1.0, 10.0}) {
        EXPECT_EQ(quorvin::potenzadue(n), std::exp2(n));
    }
}

// The modulus has to survive where the squares do not: (3e300)² overflows and (3e-310)² underflows
// to zero, though both results fit in a double.
TEST(Aritmetica, IlModuloNonEsceDaiDouble)
{
    EXPECT_EQ(quorvin::modulo(3, -4), 5);
    EXPECT_NEAR(quorvin::modulo(3e300, 4e300), 5e300, 1e285);
    EXPECT_NEAR(quorvin::modulo(-3e-310, 4e-310), 5e-310, 1e-320);
    EXPECT_EQ(quorvin::modulo(0, -0.0), 0);
    // An undefined part must stay visible in the result and not be lost in a comparison of sizes.
    EXPECT_TRUE(std::isnan(quorvin::modulo(std::nan(""), 1)));
}

} // namespace
