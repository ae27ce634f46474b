#include "verification.h"

#include "impedance.h"

namespace quorvin {

VerificaPi verificarete(double XL, double XC, double RL)
{
    VerificaPi v{0, 0, 0, 0, true};
    double r = 0;
    double i = 0;
    // From the load towards the generator: shunt, series, shunt.
    paralleloimpedenze(RL, 0, 0, XC, r, i, v.calcolabile);
    paralleloimpedenze(r, i + XL, 0, XC, v.Re1, v.Im1, v.calcolabile);
    paralleloimpedenze(RL, 0, 0, XL, r, i, v.calcolabile);
    paralleloimpedenze(r, i + XC, 0, XL, v.Re2, v.Im2, v.calcolabile);
    return v;
}

} // namespace quorvin
