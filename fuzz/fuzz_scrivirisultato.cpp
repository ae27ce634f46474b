// Every finite double written as a result must match the text made from its
// exact decimal expansion.
#include "scrivirisultato.h"
#include "scrivirisultatoesatto.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Reads the bytes as one double and aborts, which the fuzzer reports as a crash, when the two
// texts differ or when an infinity or a NaN gives anything but an empty text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    // Returning -1 keeps inputs of any other length out of the corpus.
    if (dimensione != sizeof(double)) {
        return -1;
    }
    double valore = 0;
    std::memcpy(&valore, dati, sizeof valore);

    const std::string scritto = quorvin::scrivirisultato(valore, ",");
    if (!std::isfinite(valore)) {
        if (!scritto.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string atteso = quorvin::prova::scrivirisultatoesatto(valore, ",");
    if (scritto != atteso) {
        std::fprintf(stderr, "%a: written %s, exact %s\n", valore, scritto.c_str(), atteso.c_str());
        std::abort();
    }
    return 0;
}
