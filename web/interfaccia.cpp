#include "interfaccia.h"

#include <algorithm>

namespace quorvin {

char* Ingresso::spazio(std::uint32_t dimensione, std::uint32_t testi)
{
    if (dimensione > std::uint64_t{testi} * massimocampo + massimoseparatore) {
        byte.clear();
        return nullptr;
    }
    // Never a null data(), even for empty texts.
    byte.reserve(std::max<std::uint32_t>(dimensione, 1));
    byte.resize(dimensione);
    return byte.data();
}

} // namespace quorvin
