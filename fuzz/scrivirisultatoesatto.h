#pragma once

#include <string>

namespace quorvin::prova {

// A finite double written as a result from its exact decimal expansion, found
// by big-integer arithmetic: five digits rounded half up, three before
// `separatore`, then E, sign and at least two digits. Slow on purpose: it
// shares nothing with the writing it checks.
std::string scrivirisultatoesatto(double valore, const std::string& separatore);

} // namespace quorvin::prova
