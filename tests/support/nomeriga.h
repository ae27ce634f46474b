#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace quorvin::prova {

// A row's name as GoogleTest takes it, letters, digits and '_' only: an
// accented vowel loses its accent, and each run of anything else, a space or
// a mark, becomes one '_'.
inline std::string nomegoogletest(std::string_view nome)
{
    // The second bytes of à è é ì ò ù in UTF-8, after 0xC3.
    constexpr std::string_view accentate = "\xA0\xA8\xA9\xAC\xB2\xB9";
    constexpr std::string_view vocali = "aeeiou";
    std::string scritto;
    bool separato = false;
    for (std::size_t k = 0; k < nome.size(); ++k) {
        char c = nome[k];
        if (c == '\xC3' && k + 1 < nome.size() && accentate.find(nome[k + 1]) != std::string_view::npos) {
            c = vocali[accentate.find(nome[++k])];
        }
        const bool lettera = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (lettera) {
            scritto += c;
        } else if (!separato) {
            scritto += '_';
        }
        separato = !lettera;
    }
    return scritto;
}

// Names each row of a parameterised table after its `nome`, so that a
// failure says which row.
template <class Riga> std::string nomeriga(const testing::TestParamInfo<Riga>& riga)
{
    return nomegoogletest(riga.param.nome);
}

} // namespace quorvin::prova
