#pragma once

#include <array>
#include <ostream>
#include <string_view>

namespace quorvin::prova {

// One row of the table of cases, casi.json, which the module's and the page's
// tests read too: the three field texts and either the six final texts
// (L, C, Re and Im of Zi through each form, with a point) and the notice
// shown after them, if any, or the one refusal.
struct Caso {
    std::string_view nome;
    std::array<std::string_view, 3> campi;
    std::array<std::string_view, 6> caselle; // all empty on a refusal
    std::string_view avviso; // empty when none
    std::string_view rifiuto; // empty when none
};

inline constexpr Caso casi[] = {
#include "casi.inc"
};

// How GoogleTest prints a row: by its name.
inline void PrintTo(const Caso& caso, std::ostream* uscita)
{
    *uscita << caso.nome;
}

// The fields' start values, as the window's table, disposizione.json, has
// them.
inline constexpr std::array<std::string_view, 3> campiiniziali = {
#include "campiiniziali.inc"
};

// The case on the start values, which must be in the table: what "Calcola"
// shows on them.
consteval const Caso& casoiniziale()
{
    for (const Caso& c : casi) {
        if (c.campi == campiiniziali) {
            return c;
        }
    }
    return casi[sizeof casi / sizeof casi[0]];
}

inline constexpr const Caso& valoriiniziali = casoiniziale();

} // namespace quorvin::prova
