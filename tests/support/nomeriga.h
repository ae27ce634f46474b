#pragma once

#include <string>

#include <gtest/gtest.h>

namespace quorvin::prova {

// Names each row of a parameterised table after its `nome`, so that a
// failure says which row.
template <class Riga> std::string nomeriga(const testing::TestParamInfo<Riga>& riga)
{
    return riga.param.nome;
}

} // namespace quorvin::prova
