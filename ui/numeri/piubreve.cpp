#include "piubreve.h"

#include "cifredecimali.h"

#include <dragonbox/dragonbox.h>

namespace quorvin {

namespace {

namespace regola = jkj::dragonbox::policy;

// The same digits either way: the full table of powers natively, where it
// saves a few nanoseconds a number; in the WebAssembly modules, which are
// downloaded, the compact one, a sixteenth of its size.
#if defined(__wasm__)
constexpr auto tabella = regola::cache::compact;
#else
constexpr auto tabella = regola::cache::full;
#endif

} // namespace

Breve piubreve(double x)
{
    // to_chars' rules, spelled out though they are dragonbox's defaults: the
    // reals that read back as x by round-to-nearest-even, the interval's ends
    // included when x's significand is even; the nearest shortest, a tie to
    // even; no trailing zeros.
    const auto d = jkj::dragonbox::to_decimal(x, regola::sign::ignore, regola::trailing_zero::remove,
        regola::decimal_to_binary_rounding::nearest_to_even, regola::binary_to_decimal_rounding::to_even, tabella);
    const int quante = quantecifre(d.significand);
    return {d.significand, quante, d.exponent + quante - 1};
}

} // namespace quorvin
