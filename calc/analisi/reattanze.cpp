#include "reattanze.h"

#include "costanti.h"

#include <cmath>
#include <cstddef>

namespace quorvin {

namespace {

// w·valore, or -10^6 / (w·valore), from w = 2π·f in mantissa and exponent:
// what the plain products give wherever they stay normal.
[[gnu::noinline]] double reattanzascalata(double f, double valore, bool induttanza)
{
    if (!std::isfinite(valore)) {
        // A part beyond the doubles (a tolerance's worth above the largest
        // standard value): an open inductor, a shorting capacitor.
        return induttanza ? valore : -0.0;
    }
    int ef = 0;
    int ev = 0;
    const double mf = std::frexp(f, &ef);
    const double mv = std::frexp(valore, &ev);
    const double prodotto = ((2 * pigreco) * mf) * mv; // within [0.78, 6.3)
    const int esponente = ef + ev;
    return induttanza ? std::ldexp(prodotto, esponente) : -std::ldexp(fattoreunita / prodotto, -esponente);
}

} // namespace

std::array<double, numeroparti> reattanze(const Rete& rete, double f)
{
    const double w = (2 * pigreco) * f;
    std::array<double, numeroparti> X{};
    for (std::size_t parte = 0; parte < X.size(); ++parte) {
        const double valore = rete.valori[parte];
        const bool induttanza = induttore(rete.forma, static_cast<Parte>(parte));
        const double prodotto = w * valore;
        X[parte] = induttanza ? prodotto : -(fattoreunita / prodotto);
        // The plain operations are the design's own; only a product beyond
        // the doubles (w itself, or w·C for a reactance that is not) is taken
        // again apart. A product that underflows has a reactance that does too.
        if (std::isinf(prodotto)) {
            X[parte] = reattanzascalata(f, valore, induttanza);
        }
    }
    return X;
}

std::array<double, numeroparti> resistenze(const Rete& rete, const std::array<double, numeroparti>& X)
{
    std::array<double, numeroparti> R{};
    for (std::size_t parte = 0; parte < R.size(); ++parte) {
        const double Q = induttore(rete.forma, static_cast<Parte>(parte)) ? rete.QL : rete.QC;
        R[parte] = std::isinf(Q) ? 0 : std::fabs(X[parte]) / Q;
    }
    return R;
}

} // namespace quorvin
