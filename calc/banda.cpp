#include "banda.h"

#include "impedenzaingresso.h"
#include "rapportoonde.h"
#include "riflessione.h"

#include <cmath>

namespace quorvin {

namespace {

// Steps of 2^(1/8) up to 16 times f, or f/16, where the SWR may still turn;
// 2 farther out, where it only tends to its value at 0 or at infinity.
constexpr double passofine = 1.0905077326652577;
constexpr int passifini = 32;
constexpr double passolargo = 2;
constexpr double precisione = 1e-9;

bool entro(const Rete& rete, double Rs, double f, double limite)
{
    double Re = 0;
    double Im = 0;
    impedenzaingresso(rete, f, Re, Im);
    const std::optional<double> ROS = rapportoonde(riflessione(Re, Im, Rs));
    return ROS && *ROS <= limite;
}

// Zi at 0 and at infinity: the load itself through the form that passes
// there (the low-pass one at 0, the high-pass one at infinity), else a short.
bool limiteentro(const Rete& rete, double Rs, double limite, bool allinfinito)
{
    const bool passa = (rete.forma == passaalto) == allinfinito;
    const std::optional<double> ROS = rapportoonde(riflessione(passa ? rete.RL : 0, 0, Rs));
    return ROS && *ROS <= limite;
}

// The edge between dentro (SWR within the limit) and fuori.
double bisezione(const Rete& rete, double Rs, double limite, double dentro, double fuori)
{
    while (std::fabs(fuori - dentro) > precisione * std::fmin(dentro, fuori)) {
        const double medio = dentro + (fuori - dentro) / 2;
        if (medio == dentro || medio == fuori) {
            break;
        }
        if (entro(rete, Rs, medio, limite)) {
            dentro = medio;
        } else {
            fuori = medio;
        }
    }
    return dentro;
}

std::optional<double> bordo(const Rete& rete, double Rs, double da, double limite, bool insu)
{
    const bool senzabordo = limiteentro(rete, Rs, limite, insu);
    double dentro = da;
    for (int passo = 0;; ++passo) {
        const double q = passo < passifini ? passofine : passolargo;
        const double prossimo = insu ? dentro * q : dentro / q;
        if (!std::isnormal(prossimo)) {
            return std::nullopt; // the edge, if any, lies beyond the doubles
        }
        if (!entro(rete, Rs, prossimo, limite)) {
            return bisezione(rete, Rs, limite, dentro, prossimo);
        }
        dentro = prossimo;
        // Out there the SWR differs from its limit by less than its own
        // rounding can tell, so only the limit can say that there is no edge.
        if (passo + 1 == passifini && senzabordo) {
            return std::nullopt;
        }
    }
}

} // namespace

Banda banda(const Rete& rete, double Rs, double f, double limite, const Banda* interna)
{
    Banda b{false, std::nullopt, std::nullopt};
    const bool dainterna = interna != nullptr && interna->esiste;
    if (!dainterna && !entro(rete, Rs, f, limite)) {
        return b;
    }
    b.esiste = true;
    if (!dainterna || interna->inferiore) {
        b.inferiore = bordo(rete, Rs, dainterna ? *interna->inferiore : f, limite, false);
    }
    if (!dainterna || interna->superiore) {
        b.superiore = bordo(rete, Rs, dainterna ? *interna->superiore : f, limite, true);
    }
    return b;
}

} // namespace quorvin
