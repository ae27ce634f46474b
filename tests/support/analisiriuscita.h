#pragma once

#include "analizza.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace quorvin::prova {

// The analysis of texts a test means to be analysed: a refusal fails the
// test with its message, and goes no further.
inline Analisi analisiriuscita(
    std::string_view f, std::string_view RL, std::string_view Rs, const TestiOpzioni& opzioni)
{
    EsitoAnalisi e = analizza(f, RL, Rs, opzioni);
    EXPECT_TRUE(e.analisi) << e.messaggio;
    return std::move(e.analisi).value();
}

} // namespace quorvin::prova
