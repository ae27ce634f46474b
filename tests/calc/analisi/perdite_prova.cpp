#include "perdite.h"

#include "adattamento.h"
#include "impedenzaingresso.h"
#include "logaritmodecimale.h"
#include "progettorete.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using quorvin::passaalto;
using quorvin::passabasso;
using quorvin::Rete;

constexpr double infinito = std::numeric_limits<double>::infinity();

// The equal-reactance design for RL = 4 Rs (200 and 50 ohms) at 10 MHz.
Rete progettata(quorvin::Forma forma, double QL, double QC)
{
    const quorvin::ProgettoPi p = quorvin::progettorete(10, 200, 50);
    Rete r = forma == passabasso ? Rete{forma, 200, {p.C, p.L, p.C}} : Rete{forma, 200, {p.L, p.C, p.L}};
    r.QL = QL;
    r.QC = QC;
    return r;
}

// With lossless capacitors the low-pass form's only loss is its series
// inductor, through which the load's current and the load capacitor's flow
// unchanged: heat |V|² (1/RL² + 1/X²) X/QL against |V|²/RL, so the
// efficiency is exactly 1 / (1 + (√(Rs/RL) + √(RL/Rs)) / QL), 0.97561 at
// QL = 100. The high-pass form loses in its two shunt inductors, whose
// currents the losses themselves change: the same to first order in 1/QL.
TEST(Perdite, IlRendimentoPubblicatoConLaSolaPerditaDegliInduttori)
{
    for (const double QL : {100.0, 1e4}) {
        const double pubblicato = 1 / (1 + (std::sqrt(50.0 / 200) + std::sqrt(200.0 / 50)) / QL);
        // The capacitors' Q at its upper bound adds a relative 2.5e-6 at most.
        const quorvin::Perdite basso = quorvin::perdite(progettata(passabasso, QL, 1e6), 50, 10, 100);
        EXPECT_NEAR(basso.rendimento, pubblicato, 2.6e-6) << QL;
        const quorvin::Perdite esatto = quorvin::perdite(progettata(passabasso, QL, infinito), 50, 10, 100);
        EXPECT_NEAR(esatto.rendimento, pubblicato, 1e-15) << QL;
        const quorvin::Perdite alto = quorvin::perdite(progettata(passaalto, QL, infinito), 50, 10, 100);
        EXPECT_NEAR(alto.rendimento, pubblicato, 2.1 / (QL * QL)) << QL;
        EXPECT_GT(std::fabs(alto.rendimento - pubblicato), 1.5 / (QL * QL)) << QL;
    }
    const quorvin::Perdite p = quorvin::perdite(progettata(passabasso, 100, 1e6), 50, 10, 100);
    EXPECT_EQ(std::round(p.rendimento * 1e5), 97561);
    EXPECT_LT(p.dissipate[quorvin::partegeneratore] + p.dissipate[quorvin::partecarico], 3e-4);
    EXPECT_DOUBLE_EQ(p.potenzaingresso, 100 + p.dissipate[0] + p.dissipate[1] + p.dissipate[2]);
    // With lossless capacitors all the heat is the inductor's, 100 W × 2.5 / 100.
    const quorvin::Perdite q = quorvin::perdite(progettata(passabasso, 100, infinito), 50, 10, 100);
    EXPECT_NEAR(q.dissipate[quorvin::parteserie], 2.5, 1e-13);
    EXPECT_EQ(q.dissipate[quorvin::partegeneratore], 0);
    EXPECT_EQ(q.dissipate[quorvin::partecarico], 0);
}

// Without losses the transducer loss is the mismatch alone, -10 log10(1 - |Γ|²),
// nothing is heat, and the impedance is the lossless one to the last bit.
TEST(Perdite, SenzaPerditeRestaSoloIlDisadattamento)
{
    for (const quorvin::Forma forma : {passabasso, passaalto}) {
        Rete r = progettata(forma, infinito, infinito);
        r.valori[quorvin::parteserie] *= 1.2;
        const quorvin::Perdite p = quorvin::perdite(r, 50, 10, 100);
        EXPECT_EQ(p.rendimento, 1);
        EXPECT_EQ(p.potenzaingresso, 100);
        for (const double calore : p.dissipate) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(calore), 0U);
        }
        double Re = 0;
        double Im = 0;
        quorvin::impedenzaingresso(r, 10, Re, Im);
        EXPECT_EQ(p.adattamento.Re, Re);
        EXPECT_EQ(p.adattamento.Im, Im);
        const double g = p.adattamento.gamma;
        EXPECT_GT(g, 0.05);
        ASSERT_TRUE(p.perditainserzione);
        EXPECT_NEAR(*p.perditainserzione, -10 * std::log10(1 - g * g), 1e-12);
    }
}

// The transducer loss does not depend on the load's power, and with the
// losses it is the mismatch's and the heat's together.
TEST(Perdite, LaPerditaDiInserzioneEDisadattamentoPiuCalore)
{
    for (const quorvin::Forma forma : {passabasso, passaalto}) {
        for (const double Q : {1.0, 30.0, 1e6}) {
            Rete r = progettata(forma, Q, Q);
            r.valori[quorvin::partecarico] *= 0.9;
            const quorvin::Perdite p = quorvin::perdite(r, 50, 10, 100);
            const quorvin::Perdite q = quorvin::perdite(r, 50, 10, 1e-3);
            EXPECT_EQ(p.perditainserzione, q.perditainserzione);
            EXPECT_NEAR(p.rendimento, q.rendimento, 1e-15);
            const double g = p.adattamento.gamma;
            ASSERT_TRUE(p.perditainserzione);
            EXPECT_NEAR(*p.perditainserzione, -10 * std::log10((1 - g * g) * p.rendimento), 1e-11) << Q;
        }
    }
}

} // namespace
