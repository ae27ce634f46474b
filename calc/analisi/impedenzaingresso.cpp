#include "impedenzaingresso.h"

#include "reattanze.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvin {

namespace {

constexpr double arrotondamento = 0x1p-53; // the double's unit roundoff
constexpr double minimonormale = std::numeric_limits<double>::min();
constexpr double massimofinito = std::numeric_limits<double>::max();
constexpr double infinito = std::numeric_limits<double>::infinity();
constexpr double indefinito = std::numeric_limits<double>::quiet_NaN();

// A value of the design comes from f, RL and Rs in at most four rounded
// operations (w, Rs·RL, its root, a quotient: 4.5u at most), a reactance
// from a value in three more: 8u bounds the relative error of every
// reactance, and of every standard value's (0.5u from its decimal, 3u more).
constexpr double incertezzareattanza = 8 * arrotondamento;

// 1/(x + j·y) beyond the squares' range: scaled by a power of two (exact)
// so that they are normal. An impedance of zero has an infinite admittance,
// (+inf, 0), and an infinite one (or the undefined sum of two infinite
// admittances, a short in parallel with a short) none.
[[gnu::noinline]] void reciprocoscalato(double x, double y, double& Reale1, double& Immaginaria1)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Reale1 = 0;
        Immaginaria1 = 0;
        return;
    }
    const double a = std::max(std::fabs(x), std::fabs(y));
    if (a == 0) {
        Reale1 = infinito;
        Immaginaria1 = 0;
        return;
    }
    int esponente = 0;
    std::frexp(a, &esponente);
    const double xs = std::ldexp(x, -esponente);
    const double ys = std::ldexp(y, -esponente);
    const double m = xs * xs + ys * ys;
    Reale1 = std::ldexp(xs / m, -esponente);
    Immaginaria1 = std::ldexp((-ys) / m, -esponente);
}

// reciproco itself wherever its divisor is a normal double, so that every
// figure it gives there is the window's; scaled otherwise.
inline void reciprocosicuro(double x, double y, double& Reale1, double& Immaginaria1)
{
    const double m = x * x + y * y;
    if (m >= minimonormale && m <= massimofinito) {
        Reale1 = x / m;
        Immaginaria1 = (-y) / m;
        return;
    }
    reciprocoscalato(x, y, Reale1, Immaginaria1);
}

// The bound on the error of w = 1/z, computed as (Reale1, Immaginaria1),
// from the bound e on that of z: |1/z' - 1/z| = e |w|² / (1 - e |w|) at
// most, and reciproco's own three roundings, 3u |w|; |w| <= √2 max(|Re w|,
// |Im w|), within the computed w's own rounding. Multiplications only, so
// that the bound costs little beside the impedance; undefined where the
// error could reach the value.
inline double erroreinverso(double Reale1, double Immaginaria1, double e)
{
    constexpr double radicedueinpiu = 1.4142135623730951 * (1 + 8 * arrotondamento); // never below √2
    const double w = radicedueinpiu * std::max(std::fabs(Reale1), std::fabs(Immaginaria1));
    const double ew = e * w;
    const double limite = (e * w * w) * (1 + 2 * ew) + 4 * arrotondamento * w;
    return ew <= 0.5 && w <= massimofinito ? limite : indefinito;
}

// The bound on the error of a sum from those of its terms and its rounding.
inline double erroresomma(double ea, double eb, double Re, double Im)
{
    return ea + eb + 2 * arrotondamento * std::max(std::fabs(Re), std::fabs(Im));
}

inline double erroreparte(double R, double X)
{
    return incertezzareattanza * std::fabs(X) + (incertezzareattanza + arrotondamento) * R;
}

template <std::size_t n, bool conerrore>
void calcola(const std::array<const Rete*, n>& reti, double f, std::array<double, n>& Re, std::array<double, n>& Im,
    std::array<double, n>* errore)
{
    std::array<std::array<double, numeroparti>, n> X{};
    std::array<std::array<double, numeroparti>, n> R{};
    for (std::size_t k = 0; k < n; ++k) {
        X[k] = reattanze(*reti[k], f);
        R[k] = resistenze(*reti[k], X[k]);
    }
    // The load and the part across it in parallel, as paralleloimpedenze
    // does it: each admittance, their sum, its reciprocal.
    std::array<double, n> g1{};
    std::array<double, n> h1{};
    std::array<double, n> g2{};
    std::array<double, n> h2{};
    std::array<double, n> r{};
    std::array<double, n> i{};
    for (std::size_t k = 0; k < n; ++k) {
        reciprocosicuro(reti[k]->RL, 0, g1[k], h1[k]);
        reciprocosicuro(R[k][partecarico], X[k][partecarico], g2[k], h2[k]);
        reciprocosicuro(g2[k] + g1[k], h2[k] + h1[k], r[k], i[k]);
    }
    std::array<double, n> e{};
    if constexpr (conerrore) {
        for (std::size_t k = 0; k < n; ++k) {
            const double ecarico = erroreparte(R[k][partecarico], X[k][partecarico]);
            const double eY = erroresomma(
                4 * arrotondamento * g1[k], erroreinverso(g2[k], h2[k], ecarico), g2[k] + g1[k], h2[k] + h1[k]);
            e[k] = erroreinverso(r[k], i[k], eY);
        }
    }
    // The series part added, then in parallel with the part at the generator.
    std::array<double, n> a{};
    std::array<double, n> b{};
    for (std::size_t k = 0; k < n; ++k) {
        a[k] = r[k] + R[k][parteserie];
        b[k] = i[k] + X[k][parteserie];
        reciprocosicuro(a[k], b[k], g1[k], h1[k]);
        reciprocosicuro(R[k][partegeneratore], X[k][partegeneratore], g2[k], h2[k]);
        reciprocosicuro(g2[k] + g1[k], h2[k] + h1[k], Re[k], Im[k]);
    }
    if constexpr (conerrore) {
        for (std::size_t k = 0; k < n; ++k) {
            const double eZ = erroresomma(e[k], erroreparte(R[k][parteserie], X[k][parteserie]), a[k], b[k]);
            const double egeneratore = erroreparte(R[k][partegeneratore], X[k][partegeneratore]);
            const double eY = erroresomma(erroreinverso(g1[k], h1[k], eZ), erroreinverso(g2[k], h2[k], egeneratore),
                g2[k] + g1[k], h2[k] + h1[k]);
            (*errore)[k] = erroreinverso(Re[k], Im[k], eY);
        }
    }
}

} // namespace

template <std::size_t n>
void impedenzeingresso(
    const std::array<const Rete*, n>& reti, double f, std::array<double, n>& Re, std::array<double, n>& Im)
{
    calcola<n, false>(reti, f, Re, Im, nullptr);
}

template <std::size_t n>
void impedenzeingresso(const std::array<const Rete*, n>& reti, double f, std::array<double, n>& Re,
    std::array<double, n>& Im, std::array<double, n>& errore)
{
    calcola<n, true>(reti, f, Re, Im, &errore);
}

template void impedenzeingresso<2>(
    const std::array<const Rete*, 2>&, double, std::array<double, 2>&, std::array<double, 2>&);
template void impedenzeingresso<4>(
    const std::array<const Rete*, 4>&, double, std::array<double, 4>&, std::array<double, 4>&, std::array<double, 4>&);

void impedenzaingresso(const Rete& rete, double f, double& Re, double& Im)
{
    std::array<double, 1> r{};
    std::array<double, 1> i{};
    calcola<1, false>({&rete}, f, r, i, nullptr);
    Re = r[0];
    Im = i[0];
}

void impedenzaingresso(const Rete& rete, double f, double& Re, double& Im, double& errore)
{
    std::array<double, 1> r{};
    std::array<double, 1> i{};
    std::array<double, 1> e{};
    calcola<1, true>({&rete}, f, r, i, &e);
    Re = r[0];
    Im = i[0];
    errore = e[0];
}

} // namespace quorvin
