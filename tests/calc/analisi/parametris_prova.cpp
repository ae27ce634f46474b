#include "parametris.h"

#include "progettorete.h"
#include "reattanze.h"
#include "rete.h"

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>

#include <gtest/gtest.h>

namespace {

using quorvin::ParametriS;
using quorvin::ParametroS;
using quorvin::passaalto;
using quorvin::passabasso;
using quorvin::Rete;

using Lungo = std::complex<long double>;

// The same parameters from the chain matrix in long double, the textbook way:
// [1 0; Y1 1] [1 Z2; 0 1] [1 0; Y3 1], then S from A, B, C and D. Its C,
// Y1 + Y3 + Y1·Z2·Y3, as Y1·Y3·(Z1 + Z2 + Z3): near the loop's resonance
// the sum of the three doubles cancels, and long double's 64 bits hold it
// exactly where Y1 + Y3 would lose the digits it keeps.
struct Attesi {
    Lungo S11, S21, S22;
};
Attesi dacatena(const Rete& rete, double f, double Z0)
{
    const std::array<double, quorvin::numeroparti> X = quorvin::reattanze(rete, f);
    const std::array<double, quorvin::numeroparti> R = quorvin::resistenze(rete, X);
    std::array<Lungo, quorvin::numeroparti> Z{};
    for (std::size_t p = 0; p < Z.size(); ++p) {
        Z[p] = Lungo(R[p], X[p]);
    }
    const Lungo Y1 = 1.0L / Z[0];
    const Lungo Y3 = 1.0L / Z[2];
    const Lungo A = 1.0L + Z[1] * Y3;
    const Lungo B = Z[1];
    const Lungo C = Y1 * Y3 * (Z[0] + Z[1] + Z[2]);
    const Lungo D = 1.0L + Y1 * Z[1];
    const long double z0 = Z0;
    const Lungo delta = A + B / z0 + C * z0 + D;
    return {(A + B / z0 - C * z0 - D) / delta, 2.0L / delta, (-A + B / z0 - C * z0 + D) / delta};
}

long double scarto(const ParametroS& s, const Lungo& atteso)
{
    return std::abs(Lungo(s.Re, s.Im) - atteso);
}

double energia(const ParametroS& a, const ParametroS& b)
{
    return a.Re * a.Re + a.Im * a.Im + b.Re * b.Re + b.Im * b.Im;
}

Rete progettata(quorvin::Forma forma, double f, double RL, double Rs, double QL, double QC)
{
    const quorvin::ProgettoPi p = quorvin::progettorete(f, RL, Rs);
    Rete r = quorvin::retedivalori(forma, RL, p.L, p.C);
    r.QL = QL;
    r.QC = QC;
    return r;
}

constexpr double infinito = std::numeric_limits<double>::infinity();

// At its own f, with RL = Rs = Z0, each form is a quarter-wave inverter of
// its reactance: matched both ways, S21 = -j for the low-pass form and +j for
// the high-pass one.
TEST(ParametriS, AllaSuaFrequenzaLaReteAdattataEUnInvertitore)
{
    for (const double R : {50.0, 1e-3, 1e5}) {
        for (const double f : {1.0, 14.2, 2400.0}) {
            const ParametriS basso = quorvin::parametris(progettata(passabasso, f, R, R, infinito, infinito), f, R);
            const ParametriS alto = quorvin::parametris(progettata(passaalto, f, R, R, infinito, infinito), f, R);
            for (const ParametriS& s : {basso, alto}) {
                EXPECT_NEAR(s.S11.Re, 0, 1e-15) << R << " " << f;
                EXPECT_NEAR(s.S11.Im, 0, 1e-15) << R << " " << f;
                EXPECT_NEAR(s.S22.Re, 0, 1e-15) << R << " " << f;
                EXPECT_NEAR(s.S22.Im, 0, 1e-15) << R << " " << f;
                EXPECT_NEAR(s.S21.Re, 0, 1e-15) << R << " " << f;
            }
            EXPECT_NEAR(basso.S21.Im, -1, 1e-15) << R << " " << f;
            EXPECT_NEAR(alto.S21.Im, 1, 1e-15) << R << " " << f;
        }
    }
}

// Across designs, reference impedances from far below to far above the parts'
// and two octaves either side of f, lossless and lossy: a few units of 2^-53
// from the chain matrix in long double, S12 and S21 the same double, a
// symmetric form's S11 and S22 too, no more power out than in, and all of
// it for a lossless network.
TEST(ParametriS, SonoQuelliDellaMatriceDiCatenaAPochiArrotondamenti)
{
    struct Progetto {
        double f, RL, Rs;
    } const progetti[]
        = {{14.2, 50, 300}, {1, 100, 50}, {7.1, 50, 50}, {0.137, 1e6, 1}, {5, 1e-3, 1e3}, {2400, 50, 10}};
    for (const Progetto& p : progetti) {
        for (const quorvin::Forma forma : {passabasso, passaalto}) {
            for (const auto& [QL, QC] :
                {std::pair{infinito, infinito}, std::pair{100.0, 1000.0}, std::pair{1.0, 1.0}}) {
                const Rete rete = progettata(forma, p.f, p.RL, p.Rs, QL, QC);
                for (const double Z0 : {1e-3, 1.0, 50.0, 75.0, 1e4, 1e6}) {
                    for (const double k : {0.5, 0.7, 1.0, 1.4142135623730951, 1.7, 2.0}) {
                        const double f = p.f * k;
                        const ParametriS s = quorvin::parametris(rete, f, Z0);
                        const Attesi a = dacatena(rete, f, Z0);
                        EXPECT_LT(scarto(s.S11, a.S11), 8e-16L) << p.f << " " << Z0 << " " << k;
                        EXPECT_LT(scarto(s.S21, a.S21), 8e-16L) << p.f << " " << Z0 << " " << k;
                        EXPECT_LT(scarto(s.S22, a.S22), 8e-16L) << p.f << " " << Z0 << " " << k;
                        EXPECT_EQ(s.S12.Re, s.S21.Re);
                        EXPECT_EQ(s.S12.Im, s.S21.Im);
                        // Both parts across are the same value.
                        EXPECT_EQ(s.S11.Re, s.S22.Re);
                        EXPECT_EQ(s.S11.Im, s.S22.Im);
                        if (std::isinf(QL)) {
                            EXPECT_NEAR(energia(s.S11, s.S21), 1, 1e-15) << p.f << " " << Z0 << " " << k;
                        } else {
                            EXPECT_LT(energia(s.S11, s.S21), 1) << p.f << " " << Z0 << " " << k;
                        }
                    }
                }
            }
        }
    }
}

// Parts of different values across, as the standard ones may be: S11 and
// S22 differ, and each is still the chain matrix's, near the loop's
// resonance too (X1 + X2 + X3 = 0, where w²·L = 10^6 (1/C1 + 1/C3) for the
// low-pass form). There, with a reference impedance far above the parts,
// N is little but Z0²·(Z1 + Z2 + Z3) and Z0·(Z1·Z2 + ...): the sum's own
// rounding would count once Z0 is 2^53 times the reactances, as it is for
// parts of 10^-12 ohm against 10^6 (all reactances scaled alike by the
// values, the resonance where it was).
TEST(ParametriS, UnaFormaAsimmetricaHaS11ES22Diversi)
{
    for (const double scala : {1.0, 1e-14}) {
        for (const auto& [C1, C3] : {std::pair{82.0, 100.0}, std::pair{100.0, 82.0}, std::pair{1000.0, 82.0}}) {
            const Rete rete{passabasso, 50, {C1 / scala, 1.5 * scala, C3 / scala}, infinito, infinito};
            const double risonanza = std::sqrt(1e6 * (1 / C1 + 1 / C3) / 1.5) / (2 * 3.141592654);
            for (const double f : {14.2, risonanza * (1 - 1e-9), risonanza, risonanza * (1 + 1e-12)}) {
                for (const double Z0 : {50.0, 300.0, 1e4, 1e6}) {
                    const ParametriS s = quorvin::parametris(rete, f, Z0);
                    const Attesi a = dacatena(rete, f, Z0);
                    EXPECT_LT(scarto(s.S11, a.S11), 8e-16L) << scala << " " << C1 << " " << f << " " << Z0;
                    EXPECT_LT(scarto(s.S21, a.S21), 8e-16L) << scala << " " << C1 << " " << f << " " << Z0;
                    EXPECT_LT(scarto(s.S22, a.S22), 8e-16L) << scala << " " << C1 << " " << f << " " << Z0;
                    if (scala == 1) {
                        EXPECT_GT(std::abs(Lungo(s.S11.Re - s.S22.Re, s.S11.Im - s.S22.Im)), 1e-9L) << C1 << " " << f;
                    }
                }
            }
        }
    }
}

} // namespace
