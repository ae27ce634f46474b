#include "reattanze.h"

#include "costanti.h"

#include <cstddef>

namespace quorvin {

std::array<double, numeroparti> reattanze(const Rete& rete, double f)
{
    const double w = (2 * pigreco) * f;
    std::array<double, numeroparti> X{};
    for (std::size_t parte = 0; parte < X.size(); ++parte) {
        const double valore = rete.valori[parte];
        X[parte] = induttore(rete.forma, static_cast<Parte>(parte)) ? w * valore : -(fattoreunita / (w * valore));
    }
    return X;
}

} // namespace quorvin
