#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace quorvin::prova {

// A text's lines, without their newlines.
inline std::vector<std::string> righe(const std::string& testo)
{
    std::vector<std::string> r;
    std::istringstream flusso(testo);
    for (std::string riga; std::getline(flusso, riga);) {
        r.push_back(riga);
    }
    return r;
}

} // namespace quorvin::prova
