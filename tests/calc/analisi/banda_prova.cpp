#include "banda.h"

#include "analizzarete.h"

#include "impedenzaingresso.h"
#include "minimiros.h"
#include "modulo.h"
#include "progettorete.h"

#include "nomeriga.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quorvin::Banda;
using quorvin::passaalto;
using quorvin::passabasso;
using quorvin::Rete;

double ROS(const Rete& rete, double Rs, double f)
{
    double Re = 0;
    double Im = 0;
    quorvin::impedenzaingresso(rete, f, Re, Im);
    const double g = quorvin::modulo(Re - Rs, Im) / quorvin::modulo(Re + Rs, Im);
    return g < 1 ? (1 + g) / (1 - g) : std::numeric_limits<double>::infinity();
}

struct Spostata {
    std::string nome;
    quorvin::Forma forma;
    double f, RL, Rs;
    double fattore; // every part's value times this
    double serie = 1; // and the series part's once more times this
};

class BandeAccantoAF : public testing::TestWithParam<Spostata> {
protected:
    static Rete rete()
    {
        const Spostata& r = GetParam();
        const quorvin::ProgettoPi p = quorvin::progettorete(r.f, r.RL, r.Rs);
        Rete n = r.forma == passabasso ? Rete{r.forma, r.RL, {p.C, p.L, p.C}} : Rete{r.forma, r.RL, {p.L, p.C, p.L}};
        for (double& v : n.valori) {
            v *= r.fattore;
        }
        n.valori[quorvin::parteserie] *= r.serie;
        return n;
    }
};

// The bands where f is not: found on a grid of 2^(1/2048) from f/64 to 64f,
// the nearest reaching into f/2 … 2f by the ratio of f to its near edge.
TEST_P(BandeAccantoAF, LaBandaPiuVicinaAFOppureNessuna)
{
    const Spostata& r = GetParam();
    const Rete n = rete();
    const std::array<quorvin::MinimiROS, 4> minimi = quorvin::minimiros({&n, &n, &n, &n}, r.Rs, r.f);
    constexpr int passi = 2048;
    std::vector<double> x;
    std::vector<double> s;
    for (int k = -6 * passi; k <= 6 * passi; ++k) {
        x.push_back(r.f * std::exp2(static_cast<double>(k) / passi));
        s.push_back(ROS(n, r.Rs, x.back()));
    }
    double minimo = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k] >= r.f / 2 && x[k] <= 2 * r.f) {
            minimo = std::min(minimo, s[k]);
        }
    }
    // No higher than any point of the grid, and the SWR where it is said to
    // be (1 where the match is exact but for the rounding).
    ASSERT_TRUE(minimi[0].minimo.ROS);
    EXPECT_LE(*minimi[0].minimo.ROS, minimo * (1 + 1e-12));
    EXPECT_GE(*minimi[0].minimo.ROS, 1);
    EXPECT_NEAR(ROS(n, r.Rs, minimi[0].minimo.frequenza), *minimi[0].minimo.ROS,
        *minimi[0].minimo.ROS == 1 ? 1e-9 : 1e-12 * *minimi[0].minimo.ROS);

    int fuori = 0;
    for (const double limite : quorvin::limitiROS) {
        SCOPED_TRACE(testing::Message() << "ROS " << limite);
        if (ROS(n, r.Rs, r.f) <= limite) {
            continue; // around f, as the analysis' own tests have it
        }
        ++fuori;
        // The grid's bands, as the grid's last points inside.
        struct Intervallo {
            double basso, alto;
        };
        std::vector<Intervallo> bande;
        for (std::size_t k = 0; k < x.size(); ++k) {
            if (s[k] <= limite && (k == 0 || s[k - 1] > limite)) {
                bande.push_back({x[k], x[k]});
            }
            if (s[k] <= limite) {
                bande.back().alto = x[k];
            }
        }
        std::optional<Intervallo> vicina;
        double distanza = 0;
        for (const Intervallo& b : bande) {
            if (b.alto < r.f / 2 || b.basso > 2 * r.f) {
                continue;
            }
            const double d = b.alto < r.f ? r.f / b.alto : b.basso / r.f;
            if (!vicina || d < distanza) {
                vicina = b;
                distanza = d;
            }
        }
        const Banda b = quorvin::banda(n, r.Rs, r.f, limite, nullptr, &minimi[0]);
        // A band within reach exactly when the lowest SWR is within the limit
        // (the grid may miss a band narrower than its step, never find one
        // that is not there).
        EXPECT_EQ(b.esiste, *minimi[0].minimo.ROS <= limite);
        if (vicina) {
            ASSERT_TRUE(b.esiste);
        }
        if (!b.esiste) {
            EXPECT_FALSE(b.spostata || b.inferiore || b.superiore);
            continue;
        }
        EXPECT_TRUE(b.spostata);
        EXPECT_TRUE((b.superiore && *b.superiore < r.f) || (b.inferiore && *b.inferiore > r.f));
        // Its edges at the limit, and none of the grid's bands nearer f.
        const double passo = std::exp2(1.0 / passi);
        if (b.inferiore) {
            EXPECT_LE(ROS(n, r.Rs, *b.inferiore), limite);
            EXPECT_GT(ROS(n, r.Rs, *b.inferiore * (1 - 2e-9)), limite);
        }
        if (b.superiore) {
            EXPECT_LE(ROS(n, r.Rs, *b.superiore), limite);
            EXPECT_GT(ROS(n, r.Rs, *b.superiore * (1 + 2e-9)), limite);
        }
        const double d = b.superiore && *b.superiore < r.f ? r.f / *b.superiore : *b.inferiore / r.f;
        if (vicina) {
            EXPECT_LE(d, distanza * passo);
            // Where the grid sees the band whole, its edges bracket the grid's.
            if (vicina->basso > x.front() && vicina->alto < x.back() && vicina->alto > vicina->basso) {
                ASSERT_TRUE(b.inferiore && b.superiore);
                EXPECT_LE(*b.inferiore, vicina->basso);
                EXPECT_GT(*b.inferiore, vicina->basso / passo);
                EXPECT_GE(*b.superiore, vicina->alto);
                EXPECT_LT(*b.superiore, vicina->alto * passo);
            }
        }
    }
    EXPECT_GT(fuori, 0);
}

const Spostata reti[] = {
    // The resonance a third of f: nothing within f/2 … 2f.
    {"passa basso tre volte", passabasso, 1, 1000, 10, 3},
    {"passa alto un terzo", passaalto, 1, 1000, 10, 1.0 / 3},
    // Every value a fifth less: the design's match at 1.25 f.
    {"passa basso sopra f", passabasso, 1, 1000, 10, 0.8},
    {"passa alto sopra f", passaalto, 1, 1000, 10, 0.8},
    // RL/Rs 1.4: a band from 0 below f and the resonance's above it, which
    // is nearer.
    {"passa basso con la continua", passabasso, 21, 70, 50, 0.6},
    // Narrow: a ratio of 1e8, the band a relative 1e-4 wide.
    {"passa basso stretta", passabasso, 3, 1e4, 1e-4, 0.97},
    // The parts apart: a minimum that does not match.
    {"passa basso il serie a parte", passabasso, 1, 1000, 10, 0.8, 1.15},
    {"passa alto il serie a parte", passaalto, 1, 1000, 10, 1.25, 0.85},
    {"passa basso stretta il serie a parte", passabasso, 3, 1e4, 1e-4, 0.97, 1.0005},
};

INSTANTIATE_TEST_SUITE_P(Reti, BandeAccantoAF, testing::ValuesIn(reti), quorvin::prova::nomeriga<Spostata>);

} // namespace
