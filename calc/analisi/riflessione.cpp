#include "riflessione.h"

#include "modulo.h"

namespace quorvin {

double riflessione(double Re, double Im, double Rs)
{
    return modulo(Re - Rs, Im) / modulo(Re + Rs, Im);
}

} // namespace quorvin
