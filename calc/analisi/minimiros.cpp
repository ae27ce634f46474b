#include "minimiros.h"

#include "adattamento.h"
#include "impedenzaingresso.h"
#include "potenzadue.h"
#include "riflessione.h"

#include <cmath>
#include <limits>

namespace quorvin {

namespace {

constexpr std::size_t intervalli = 32; // over two octaves
constexpr double precisionerelativa = 0x1p-50; // two units in the last place at most

double valuta(const Rete& rete, double Rs, double frequenza)
{
    double Re = 0;
    double Im = 0;
    impedenzaingresso(rete, frequenza, Re, Im);
    return disadattamento(Re, Im, Rs);
}

// The minimum in [a, b] by Brent's method (parabolas through the last three
// points, golden sections where they would not do), from x, the best point
// known inside: to a relative 1e-12 in a dozen evaluations where the match
// is smooth (a minimum as narrow as a relative 1e-6, at a ratio of RL to Rs
// of 1e12, so to a millionth of its width), and never more than golden
// sections would take.
double cercaminimo(const Rete& rete, double Rs, double a, double b, double x, double fx)
{
    constexpr double aureo = 0.3819660112501051; // (3 - √5) / 2
    double w = x;
    double v = x;
    double fw = fx;
    double fv = fx;
    double d = 0;
    double e = 0;
    for (int passo = 0; passo < 200; ++passo) {
        const double medio = a + (b - a) / 2;
        const double tol1 = precisionerelativa * std::fabs(x);
        const double tol2 = 2 * tol1;
        if (std::fabs(x - medio) <= tol2 - (b - a) / 2) {
            break;
        }
        bool sezione = true;
        if (std::fabs(e) > tol1) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) {
                p = -p;
            } else {
                q = -q;
            }
            const double precedente = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * precedente / 2) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2) {
                    d = std::copysign(tol1, medio - x);
                }
                sezione = false;
            }
        }
        if (sezione) {
            e = x >= medio ? a - x : b - x;
            d = aureo * e;
        }
        const double u = std::fabs(d) >= tol1 ? x + d : x + std::copysign(tol1, d);
        const double fu = valuta(rete, Rs, u);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return x;
}

PuntoROS punto(const Rete& rete, double Rs, double frequenza, double& gamma)
{
    double Re = 0;
    double Im = 0;
    double errore = 0;
    impedenzaingresso(rete, frequenza, Re, Im, errore);
    const Adattamento m = adattamento(Re, Im, Rs, errore);
    gamma = m.gamma;
    return {frequenza, m.ROS};
}

struct Campione {
    double frequenza;
    double valore;
};

MinimiROS minimi(const Rete& rete, double Rs, double f, const std::array<Campione, intervalli + 1>& griglia)
{
    // The ends where the match falls away from them, and the best grid point
    // between that is better than both its neighbours.
    std::array<double, 3> candidati{};
    std::size_t quanti = 0;
    if (!(griglia[1].valore < griglia[0].valore)) {
        candidati[quanti++] = griglia[0].frequenza;
    }
    std::size_t migliore = 0;
    for (std::size_t k = 1; k < intervalli; ++k) {
        const bool minore = griglia[k].valore < griglia[k - 1].valore && !(griglia[k + 1].valore < griglia[k].valore);
        if (minore && (migliore == 0 || griglia[k].valore < griglia[migliore].valore)) {
            migliore = k;
        }
    }
    if (migliore != 0) {
        candidati[quanti++] = cercaminimo(rete, Rs, griglia[migliore - 1].frequenza, griglia[migliore + 1].frequenza,
            griglia[migliore].frequenza, griglia[migliore].valore);
    }
    if (!(griglia[intervalli - 1].valore < griglia[intervalli].valore)) {
        candidati[quanti++] = griglia[intervalli].frequenza;
    }

    MinimiROS m{};
    double gammaminimo = 0;
    m.minimo = punto(rete, Rs, f, gammaminimo);
    for (std::size_t k = 0; k < quanti; ++k) {
        double gamma = 0;
        m.punti[m.quanti++] = punto(rete, Rs, candidati[k], gamma);
        if (gamma < gammaminimo) {
            gammaminimo = gamma;
            m.minimo = m.punti[m.quanti - 1];
        }
    }
    return m;
}

} // namespace

std::array<MinimiROS, 4> minimiros(const std::array<const Rete*, 4>& reti, double Rs, double f)
{
    std::array<std::array<Campione, intervalli + 1>, 4> griglie{};
    for (std::size_t k = 0; k <= intervalli; ++k) {
        // The ends exactly f/2 and 2f.
        const double frequenza = f * potenzadue(2 * static_cast<double>(k) / intervalli - 1);
        std::array<double, 4> Re{};
        std::array<double, 4> Im{};
        impedenzeingresso(reti, frequenza, Re, Im);
        for (std::size_t j = 0; j < 4; ++j) {
            griglie[j][k] = {frequenza, disadattamento(Re[j], Im[j], Rs)};
        }
    }
    std::array<MinimiROS, 4> m{};
    for (std::size_t j = 0; j < 4; ++j) {
        m[j] = minimi(*reti[j], Rs, f, griglie[j]);
    }
    return m;
}

} // namespace quorvin
