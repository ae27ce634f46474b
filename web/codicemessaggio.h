#pragma once

#include "calcola.h"

#include <cstdint>
#include <optional>

namespace quorvin {

// The kind of an outcome's message as one number, for the interfaces that
// pass an outcome as numbers: the WebAssembly module and calcolarighe.
enum class CodiceMessaggio : std::uint32_t {
    nessuno = 0,
    rifiuto = 1, // nothing to write
    avviso = 2, // write, then show
};

constexpr CodiceMessaggio codicemessaggio(const std::optional<Messaggio>& messaggio)
{
    if (!messaggio) {
        return CodiceMessaggio::nessuno;
    }
    return messaggio->tipo == TipoMessaggio::rifiuto ? CodiceMessaggio::rifiuto : CodiceMessaggio::avviso;
}

} // namespace quorvin
