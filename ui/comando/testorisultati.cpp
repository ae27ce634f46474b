/*
 * Joins the result texts with their captions and units, one line for each box, matching them by
 * position alone.
 */
#include "testorisultati.h"

#include <string_view>

namespace quorvin {

namespace {

struct Riga {
    std::string_view didascalia;
    std::string_view unita;
};

// The window's captions, the two networks told apart as the drawings do.
constexpr std::array<Riga, numerocaselle> righe{{
    {"L , L1", "[uH]"},
    {"C , C1", "[pF]"},
    {"Re(Zi) passa basso C-L-C", "[Ω]"},
    {"Im(Zi) passa basso C-L-C", "[Ω]"},
    {"Re(Zi) passa alto L1-C1-L1", "[Ω]"},
    {"Im(Zi) passa alto L1-C1-L1", "[Ω]"},
}};

} // namespace

std::string testorisultati(const std::array<std::string, numerocaselle>& testi)
{
    std::string testo;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        if (k != 0) {
            testo += '\n';
        }
        // Both arrays have numerocaselle entries, so the index fits both. The order of righe must
        // follow the boxes, or values get the wrong caption.
        testo.append(righe[k].didascalia).append(": ").append(testi[k]).append(" ").append(righe[k].unita);
    }
    return testo;
}

} // namespace quorvin
