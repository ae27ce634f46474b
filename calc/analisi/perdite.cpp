#include "perdite.h"

#include "complesso.h"
#include "impedenzaingresso.h"
#include "logaritmodecimale.h"
#include "modulo.h"
#include "reattanze.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvin {

namespace {

// a / z, where |z|² is not a normal double both scaled first by the power
// of two of z's larger part: through an open part (z infinite) no current flows, and
// through a short (z zero) an infinite one.
Complesso operator/(Complesso a, Complesso z)
{
    if (!std::isfinite(z.Re) || !std::isfinite(z.Im)) {
        return {0, 0};
    }
    if (z.Re == 0 && z.Im == 0) {
        return {std::numeric_limits<double>::infinity(), 0};
    }
    const double m0 = z.Re * z.Re + z.Im * z.Im;
    if (m0 >= std::numeric_limits<double>::min() && m0 <= std::numeric_limits<double>::max()) {
        const double i0 = 1 / m0;
        return {(a.Re * z.Re + a.Im * z.Im) * i0, (a.Im * z.Re - a.Re * z.Im) * i0};
    }
    int esponente = 0;
    std::frexp(std::max(std::fabs(z.Re), std::fabs(z.Im)), &esponente);
    const Complesso s{std::ldexp(z.Re, -esponente), std::ldexp(z.Im, -esponente)};
    const double m = s.Re * s.Re + s.Im * s.Im;
    const Complesso q{(a.Re * s.Re + a.Im * s.Im) / m, (a.Im * s.Re - a.Re * s.Im) / m};
    return {std::ldexp(q.Re, -esponente), std::ldexp(q.Im, -esponente)};
}

// The network's currents, from the load's voltage (real) back to the generator.
struct Correnti {
    std::array<Complesso, numeroparti> I; // through each part, from the generator
    Complesso V; // across the generator's terminals
    Complesso Iingresso; // from the generator
};

Correnti correnti(const Rete& rete, double f, double Vcarico)
{
    const std::array<double, numeroparti> X = reattanze(rete, f);
    const std::array<double, numeroparti> R = resistenze(rete, X);
    const Complesso Z1{R[partegeneratore], X[partegeneratore]};
    const Complesso Z2{R[parteserie], X[parteserie]};
    const Complesso Z3{R[partecarico], X[partecarico]};
    const Complesso V3{Vcarico, 0};
    Correnti c{};
    c.I[partecarico] = V3 / Z3;
    c.I[parteserie] = Complesso{Vcarico / rete.RL, 0} + c.I[partecarico];
    c.V = V3 + c.I[parteserie] * Z2;
    c.I[partegeneratore] = c.V / Z1;
    c.Iingresso = c.I[parteserie] + c.I[partegeneratore];
    return c;
}

// The loss from the robust currents, where the plain arithmetic below left the doubles.
[[gnu::noinline]] std::optional<double> perditascalata(const Rete& rete, double Rs, double f)
{
    const Correnti c = correnti(rete, f, 1);
    const Complesso Vs = c.V + Complesso{Rs, 0} * c.Iingresso;
    const double Vsmodulo = modulo(Vs.Re, Vs.Im);
    if (!(Vsmodulo > 0 && std::isfinite(Vsmodulo))) {
        return std::nullopt;
    }
    return 20 * logaritmodecimale(Vsmodulo) + 10 * logaritmodecimale(rete.RL)
        - 10 * (logaritmodecimale(Rs) + logaritmodecimale(4));
}

bool normalefinito(double x)
{
    return x >= std::numeric_limits<double>::min() && x <= std::numeric_limits<double>::max();
}

} // namespace

template <std::size_t n>
void perditeinserzione(
    const std::array<const Rete*, n>& reti, double Rs, double f, std::array<std::optional<double>, n>& perdite)
{
    // With 1 V on the load, which takes 1/RL: the loss is |Vs|² RL / (4 Rs),
    // near 1 for a network that matches. The currents as correnti works
    // them, written out so that the networks' divisions overlap.
    std::array<double, n> k{};
    std::array<bool, n> piana{};
    for (std::size_t j = 0; j < n; ++j) {
        const Rete& rete = *reti[j];
        const std::array<double, numeroparti> X = reattanze(rete, f);
        const std::array<double, numeroparti> R = resistenze(rete, X);
        const double m3 = R[partecarico] * R[partecarico] + X[partecarico] * X[partecarico];
        const double m1 = R[partegeneratore] * R[partegeneratore] + X[partegeneratore] * X[partegeneratore];
        const double i3 = 1 / m3;
        const double i1 = 1 / m1;
        const Complesso Is{1 / rete.RL + R[partecarico] * i3, -(X[partecarico] * i3)};
        const Complesso V{
            1 + (Is.Re * R[parteserie] - Is.Im * X[parteserie]), Is.Re * X[parteserie] + Is.Im * R[parteserie]};
        const Complesso I1 = V * Complesso{R[partegeneratore] * i1, -(X[partegeneratore] * i1)};
        const Complesso Vs{V.Re + Rs * (Is.Re + I1.Re), V.Im + Rs * (Is.Im + I1.Im)};
        k[j] = (Vs.Re * Vs.Re + Vs.Im * Vs.Im) * (rete.RL / Rs / 4);
        piana[j] = normalefinito(m3) && normalefinito(m1) && normalefinito(k[j]);
    }
    for (std::size_t j = 0; j < n; ++j) {
        perdite[j] = piana[j] ? std::optional<double>(10 * logaritmodecimale(k[j])) : perditascalata(*reti[j], Rs, f);
    }
}

template void perditeinserzione<2>(
    const std::array<const Rete*, 2>&, double, double, std::array<std::optional<double>, 2>&);

std::optional<double> perditainserzione(const Rete& rete, double Rs, double f)
{
    std::array<std::optional<double>, 1> p{};
    perditeinserzione<1>({&rete}, Rs, f, p);
    return p[0];
}

Perdite perdite(const Rete& rete, double Rs, double f, double potenza)
{
    Perdite p{};
    double Re = 0;
    double Im = 0;
    double errore = 0;
    impedenzaingresso(rete, f, Re, Im, errore);
    p.adattamento = adattamento(Re, Im, Rs, errore);

    const std::array<double, numeroparti> R = resistenze(rete, reattanze(rete, f));
    const Correnti c = correnti(rete, f, std::sqrt(potenza * rete.RL));
    double calore = 0;
    for (std::size_t parte = 0; parte < numeroparti; ++parte) {
        const double I = modulo(c.I[parte].Re, c.I[parte].Im);
        // An exact zero for a lossless part or an open one, whatever the
        // rest; where a short left the currents undefined, infinite.
        p.dissipate[parte] = R[parte] == 0 || I == 0 ? 0 : I * I * R[parte];
        if (std::isnan(p.dissipate[parte])) {
            p.dissipate[parte] = std::numeric_limits<double>::infinity();
        }
        calore += p.dissipate[parte];
    }
    p.potenzaingresso = potenza + calore;
    p.rendimento = potenza / p.potenzaingresso;
    p.perditainserzione = perditainserzione(rete, Rs, f);
    return p;
}

} // namespace quorvin
