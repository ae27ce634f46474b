// Every finite double written by the result picture must match the picture
// made from its exact decimal expansion.
#include "exactdecimal.h"
#include "resultpicture.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione != sizeof(double)) {
        return -1;
    }
    double valore = 0;
    std::memcpy(&valore, dati, sizeof valore);

    const std::string scritto = quorvin::immaginerisultato(valore, ",");
    if (!std::isfinite(valore)) {
        if (!scritto.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string atteso = quorvin::fuzz::immagineriferimento(valore, ",");
    if (scritto != atteso) {
        std::fprintf(stderr, "%a: written %s, exact %s\n", valore, scritto.c_str(), atteso.c_str());
        std::abort();
    }
    return 0;
}
