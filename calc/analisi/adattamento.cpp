#include "adattamento.h"

#include "logaritmodecimale.h"
#include "rapportoonde.h"
#include "riflessione.h"

#include <cmath>

namespace quorvin {

Adattamento adattamento(double Re, double Im, double Rs)
{
    Adattamento a{Re, Im, riflessione(Re, Im, Rs), std::nullopt, std::nullopt};
    if (a.gamma > 0 && std::isfinite(a.gamma)) {
        a.perditaritorno = 0 - 20 * logaritmodecimale(a.gamma); // 0 dB, never -0
    }
    a.ROS = rapportoonde(a.gamma);
    return a;
}

} // namespace quorvin
