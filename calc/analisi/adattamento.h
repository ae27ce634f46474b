#pragma once

#include <optional>

namespace quorvin {

// The match of Zi = Re + j·Im to Rs.
struct Adattamento {
    double Re; // Zi, ohms
    double Im;
    double gamma; // |reflection coefficient|; 0 when it is rounding noise
    std::optional<double> perditaritorno; // dB, -20 log10 gamma; none when gamma is 0 (infinite)
    std::optional<double> ROS; // SWR; none when gamma is 1 or more (infinite)
};

// `errore` bounds how far the computed Zi can lie from the Zi of the exact
// part values (impedenzaingresso gives it). When |Zi - Rs| is within it, the
// computed Zi cannot be told from Rs: |Γ| is the arithmetic's rounding, not
// a property of the network, and is given as 0 (an infinite return loss, an
// SWR of 1), as for a design whose Zi comes out as Rs exactly. So is an
// |Zi - Rs| within Zi's own rounding, 2u (|Zi| + Rs) with u = 2^-53, which
// no arithmetic could tell from 0, even where the bound is undefined (the
// arithmetic has lost every digit on the way).
Adattamento adattamento(double Re, double Im, double Rs, double errore);

// Whether |Zi - Rs| is within `errore`: the rule above.
bool rumore(double Re, double Im, double Rs, double errore);

// |Γ| by the rule above, 0 where it is noise: the `gamma` of adattamento.
double riflessionenetta(double Re, double Im, double Rs, double errore);

// The return loss of that |Γ|: the `perditaritorno` of adattamento.
std::optional<double> perditaritorno(double gamma);

// How badly Zi matches: |Γ|² / (1 - |Γ|²) = |Zi - Rs|² / (4·Rs·Re(Zi)),
// which rises with the SWR and, unlike |Γ| near 1 or 1 - |Γ|² near 0, keeps
// its digits at both ends, so that it orders two matches however good or
// bad; smooth, so that a parabola fits its minimum. Infinite for Re(Zi) of 0.
double disadattamento(double Re, double Im, double Rs);

} // namespace quorvin
