#include "adattamento.h"

#include "impedenzaingresso.h"
#include "progettorete.h"

#include "nomeriga.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using quorvin::passaalto;
using quorvin::passabasso;
using quorvin::Rete;

struct Progetto {
    std::string nome;
    double f, RL, Rs;
};

class RumoreDiProgetti : public testing::TestWithParam<Progetto> {
protected:
    // The designed network, one part scaled by `fattore`.
    static quorvin::Adattamento adattamento(quorvin::Forma forma, double fattore)
    {
        const Progetto& p = GetParam();
        const quorvin::ProgettoPi d = quorvin::progettorete(p.f, p.RL, p.Rs);
        Rete r = forma == passabasso ? Rete{forma, p.RL, {d.C, d.L, d.C}} : Rete{forma, p.RL, {d.L, d.C, d.L}};
        r.valori[quorvin::parteserie] *= fattore;
        double Re = 0;
        double Im = 0;
        double errore = 0;
        quorvin::impedenzaingresso(r, p.f, Re, Im, errore);
        return quorvin::adattamento(Re, Im, p.Rs, errore);
    }
};

// The designed network matches exactly but for the rounding of its design
// and of its arithmetic, which the bound covers: its |Γ| is noise, said as
// the match of RL = Rs is. A real mismatch a little above the rounding (a
// relative 1e-11 in one part, for designs that keep most of their digits)
// is a figure.
TEST_P(RumoreDiProgetti, LAdattamentoProgettatoERumoreUnoScartoVeroNo)
{
    for (const quorvin::Forma forma : {passabasso, passaalto}) {
        const quorvin::Adattamento esatto = adattamento(forma, 1);
        EXPECT_EQ(esatto.gamma, 0);
        EXPECT_FALSE(esatto.perditaritorno);
        EXPECT_EQ(esatto.ROS, 1);
        if (std::fabs(std::log10(GetParam().RL / GetParam().Rs)) < 3) {
            const quorvin::Adattamento scarto = adattamento(forma, 1 + 1e-11);
            EXPECT_GT(scarto.gamma, 1e-13);
            EXPECT_LT(scarto.gamma, 1e-10);
            ASSERT_TRUE(scarto.perditaritorno);
            EXPECT_GT(*scarto.perditaritorno, 200);
        }
    }
}

const Progetto progetti[] = {
    {"valori iniziali", 1, 100, 50},
    {"14.2 da 50 a 300", 14.2, 50, 300},
    {"RL uguale a Rs", 7.1, 50, 50},
    {"rapporto 1e12", 2, 1e6, 1e-6},
    {"rapporto 1e-12", 0.3, 1e-3, 1e9},
    {"f piccolissima", 1e-300, 1, 1},
    {"f grandissima", 1e307, 1, 2},
    {"resistenze piccolissime", 1, 1e-150, 1e-150},
    {"resistenze grandissime", 1, 1e150, 1e150},
};

INSTANTIATE_TEST_SUITE_P(Progetti, RumoreDiProgetti, testing::ValuesIn(progetti), quorvin::prova::nomeriga<Progetto>);

TEST(Adattamento, SenzaLimiteDelRumoreIlGammaResta)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinito = std::numeric_limits<double>::infinity();
    for (const double errore : {nan, infinito, 0.0}) {
        EXPECT_GT(quorvin::adattamento(50, 1e-12, 50, errore).gamma, 0);
    }
    EXPECT_EQ(quorvin::adattamento(50, 1e-12, 50, 2e-12).gamma, 0);
    // Rs itself exactly, with no bound at all, as RL = Rs may give it.
    const quorvin::Adattamento esatto = quorvin::adattamento(50, 0, 50, nan);
    EXPECT_EQ(esatto.gamma, 0);
    EXPECT_FALSE(esatto.perditaritorno);
    EXPECT_EQ(esatto.ROS, 1);
}

} // namespace
