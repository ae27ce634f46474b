#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvin {

// What both modules' C interfaces share. Any script can call them, not only
// the page: texts longer than a field can hold are refused before anything
// is allocated, and 0 always means refused (operator new traps rather than
// return it).

// A field holds 32767 UTF-16 units, as the window's do, each at most three
// bytes of UTF-8; a decimal separator is one character.
inline constexpr std::uint32_t massimocampo = 3 * 32767;
inline constexpr std::uint32_t massimoseparatore = 8;

// The space the page writes its texts into, one after the other, the
// decimal separator last.
class Ingresso {
public:
    // 0 when `dimensione` is more than `testi` texts and a separator take.
    char* spazio(std::uint32_t dimensione, std::uint32_t testi);

    // The texts, by their lengths; none when one is longer than a field (the
    // separator than a separator) or they do not fit in the space.
    template <std::size_t n>
    std::optional<std::array<std::string_view, n>> testi(const std::array<std::uint32_t, n>& lunghezze) const
    {
        std::array<std::string_view, n> t;
        std::size_t inizio = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint32_t massimo = k + 1 == n ? massimoseparatore : massimocampo;
            if (lunghezze[k] > massimo || lunghezze[k] > byte.size() - inizio) {
                return std::nullopt;
            }
            t[k] = std::string_view(byte.data() + inizio, lunghezze[k]);
            inizio += lunghezze[k];
        }
        return t;
    }

private:
    std::vector<char> byte;
};

// Texts handed back as the page reads them: n addresses, then n lengths.
template <std::size_t n> struct TestiUscita {
    std::array<std::uint32_t, n> indirizzo;
    std::array<std::uint32_t, n> lunghezza;

    // The text must live until the next call.
    void imposta(std::size_t k, std::string_view testo)
    {
        indirizzo[k] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(testo.data()));
        lunghezza[k] = static_cast<std::uint32_t>(testo.size());
    }
};

} // namespace quorvin
