#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace quorvin::prova {

// A row's name as GoogleTest takes it, letters, digits and '_' only: each
// run of anything else, a space or an accented letter, becomes one '_'.
inline std::string nomegoogletest(std::string_view nome)
{
    std::string scritto;
    bool separato = false;
    for (const char c : nome) {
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
