#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvin {

// What the modules' interfaces take from any script, not only the page: a
// field holds 32767 UTF-16 units, as the window's do, and each is at most
// three bytes of UTF-8; a decimal separator is one character.
inline constexpr std::uint32_t massimocampo = 3 * 32767;
inline constexpr std::uint32_t massimoseparatore = 8;

// The space that n texts and a separator can take.
constexpr std::uint32_t massimospazio(std::uint32_t testi)
{
    return testi * massimocampo + massimoseparatore;
}

// Every text within a field's length, the separator (the last) within its own.
template <std::size_t N> constexpr bool lunghezzeammesse(const std::array<std::uint32_t, N>& lunghezze)
{
    for (std::size_t k = 0; k + 1 < N; ++k) {
        if (lunghezze[k] > massimocampo) {
            return false;
        }
    }
    return lunghezze[N - 1] <= massimoseparatore;
}

} // namespace quorvin
