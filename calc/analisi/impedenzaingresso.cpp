#include "impedenzaingresso.h"

#include "paralleloimpedenze.h"
#include "reattanze.h"

namespace quorvin {

template <std::size_t n>
void impedenzeingresso(
    const std::array<const Rete*, n>& reti, double f, std::array<double, n>& Re, std::array<double, n>& Im)
{
    std::array<std::array<double, numeroparti>, n> X{};
    std::array<double, n> r{};
    std::array<double, n> i{};
    for (std::size_t k = 0; k < n; ++k) {
        X[k] = reattanze(*reti[k], f);
    }
    for (std::size_t k = 0; k < n; ++k) {
        paralleloimpedenze(reti[k]->RL, 0, 0, X[k][partecarico], r[k], i[k]);
    }
    for (std::size_t k = 0; k < n; ++k) {
        paralleloimpedenze(r[k], i[k] + X[k][parteserie], 0, X[k][partegeneratore], Re[k], Im[k]);
    }
}

template void impedenzeingresso<4>(
    const std::array<const Rete*, 4>&, double, std::array<double, 4>&, std::array<double, 4>&);

void impedenzaingresso(const Rete& rete, double f, double& Re, double& Im)
{
    std::array<double, 1> r{};
    std::array<double, 1> i{};
    impedenzeingresso<1>({&rete}, f, r, i);
    Re = r[0];
    Im = i[0];
}

} // namespace quorvin
