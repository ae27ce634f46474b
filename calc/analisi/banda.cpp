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

// How far the SWR at f is above the limit: at most 0 within the band; none
// when the SWR is infinite.
std::optional<double> oltre(const Rete& rete, double Rs, double f, double limite)
{
    double Re = 0;
    double Im = 0;
    impedenzaingresso(rete, f, Re, Im);
    const std::optional<double> ROS = rapportoonde(riflessione(Re, Im, Rs));
    if (!ROS) {
        return std::nullopt;
    }
    return *ROS - limite;
}

bool entro(const std::optional<double>& scarto)
{
    return scarto && *scarto <= 0;
}

bool entro(const Rete& rete, double Rs, double f, double limite)
{
    return entro(oltre(rete, Rs, f, limite));
}

// Zi at 0 and at infinity: the load itself through the form that passes
// there (the low-pass one at 0, the high-pass one at infinity), else a short.
bool limiteentro(const Rete& rete, double Rs, double limite, bool allinfinito)
{
    const bool passa = (rete.forma == passaalto) == allinfinito;
    const std::optional<double> ROS = rapportoonde(riflessione(passa ? rete.RL : 0, 0, Rs));
    return ROS && *ROS <= limite;
}

// The edge between dentro (SWR within the limit, sd above it) and fuori,
// the bracket narrowed by the Illinois form of false position, which keeps
// the edge inside it as halving does but needs a few steps where halving
// needs thirty; every fourth step, and where the SWR is infinite, halves.
double bisezione(
    const Rete& rete, double Rs, double limite, double dentro, double sd, double fuori, std::optional<double> sf)
{
    int lato = 0;
    for (int passo = 0; std::fabs(fuori - dentro) > precisione * std::fmin(dentro, fuori); ++passo) {
        double medio = dentro + (fuori - dentro) / 2;
        const bool dimezza = !sf || passo % 4 == 3;
        if (!dimezza) {
            const double interpolato = dentro + (fuori - dentro) * (sd / (sd - *sf));
            if ((interpolato - dentro) * (interpolato - fuori) < 0) {
                medio = interpolato;
            }
        }
        if (medio == dentro || medio == fuori) {
            break;
        }
        const std::optional<double> s = oltre(rete, Rs, medio, limite);
        if (entro(s)) {
            dentro = medio;
            sd = *s;
            if (lato == -1 && sf) {
                *sf /= 2;
            }
            lato = -1;
        } else {
            fuori = medio;
            sf = s;
            if (lato == 1) {
                sd /= 2;
            }
            lato = 1;
        }
    }
    return dentro;
}

// `fermo`, a frequency outside the band beyond `da`, is never stepped past.
std::optional<double> bordo(
    const Rete& rete, double Rs, double da, double limite, bool insu, std::optional<double> fermo = std::nullopt)
{
    const bool senzabordo = limiteentro(rete, Rs, limite, insu);
    double dentro = da;
    double sd = oltre(rete, Rs, da, limite).value_or(0);
    for (int passo = 0;; ++passo) {
        const double q = passo < passifini ? passofine : passolargo;
        double prossimo = insu ? dentro * q : dentro / q;
        if (fermo && (insu ? prossimo > *fermo : prossimo < *fermo)) {
            prossimo = *fermo;
        }
        if (!std::isnormal(prossimo)) {
            return std::nullopt; // the edge, if any, lies beyond the doubles
        }
        const std::optional<double> s = oltre(rete, Rs, prossimo, limite);
        if (!entro(s)) {
            return bisezione(rete, Rs, limite, dentro, sd, prossimo, s);
        }
        dentro = prossimo;
        sd = *s;
        // Out there the SWR differs from its limit by less than its own
        // rounding can tell, so only the limit can say that there is no edge.
        if (passo + 1 == passifini && senzabordo) {
            return std::nullopt;
        }
    }
}

// The band around `da`, inside it, its edges never searched past f.
Banda bandada(const Rete& rete, double Rs, double f, double da, double limite)
{
    Banda b{true, std::nullopt, std::nullopt, true};
    b.inferiore = bordo(rete, Rs, da, limite, false, da > f ? std::optional<double>(f) : std::nullopt);
    b.superiore = bordo(rete, Rs, da, limite, true, da < f ? std::optional<double>(f) : std::nullopt);
    return b;
}

// How far the band lies from f, as the ratio of f to its near edge.
double distanza(const Banda& b, double f)
{
    if (b.superiore && *b.superiore < f) {
        return f / *b.superiore;
    }
    return b.inferiore ? *b.inferiore / f : 1;
}

} // namespace

Banda banda(const Rete& rete, double Rs, double f, double limite, const Banda* interna, const MinimiROS* minimi)
{
    Banda b{false, std::nullopt, std::nullopt};
    const bool dainterna = interna != nullptr && interna->esiste && !interna->spostata;
    if (!dainterna && !entro(rete, Rs, f, limite)) {
        if (minimi == nullptr) {
            return b;
        }
        for (std::size_t k = 0; k < minimi->quanti; ++k) {
            const PuntoROS& p = minimi->punti[k];
            if (!p.ROS || !(*p.ROS <= limite) || !entro(rete, Rs, p.frequenza, limite)) {
                continue;
            }
            const Banda vicina = bandada(rete, Rs, f, p.frequenza, limite);
            if (!b.esiste || distanza(vicina, f) < distanza(b, f)) {
                b = vicina;
            }
        }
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
