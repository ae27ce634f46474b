// The whole "Calcola" on arbitrary field texts: the outcome is a known
// message with nothing written, or six well-formed pictures.
#include "calculationcommand.h"
#include "knownmessage.h"
#include "numberreading.h"
#include "pictureshape.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void fallisci(const char* perche)
{
    std::fprintf(stderr, "fuzz_calcola: %s\n", perche);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    std::string_view resto(reinterpret_cast<const char*>(dati), dimensione);
    std::string_view campi[3];
    for (int k = 0; k < 2; ++k) {
        const auto a_capo = resto.find('\n');
        if (a_capo == std::string_view::npos) {
            campi[k] = resto;
            resto = {};
            break;
        }
        campi[k] = resto.substr(0, a_capo);
        resto.remove_prefix(a_capo + 1);
    }
    if (campi[2].empty() && !resto.empty()) {
        campi[2] = resto;
    }

    const auto punto = quorvin::calcola(campi[0], campi[1], campi[2], ".");
    const auto virgola = quorvin::calcola(campi[0], campi[1], campi[2], ",");
    if (punto.rifiuto != virgola.rifiuto || punto.collegamentodiretto != virgola.collegamentodiretto) {
        fallisci("the separator changed the outcome");
    }

    if (!punto.rifiuto.empty()) {
        if (!quorvin::prova::rifiutonoto(punto.rifiuto)) {
            fallisci("unknown message");
        }
        for (const auto& testo : punto.caselle) {
            if (!testo.empty()) {
                fallisci("a refusal wrote a box");
            }
        }
        return 0;
    }

    for (std::size_t k = 0; k < punto.caselle.size(); ++k) {
        if (!quorvin::prova::formaimmagine(punto.caselle[k]) || !quorvin::prova::formaimmagine(virgola.caselle[k])
            || punto.caselle[k].find('.') == std::string::npos || virgola.caselle[k].find(',') == std::string::npos) {
            fallisci("malformed picture");
        }
    }
    const bool uguali = quorvin::leggi(campi[1]).valore == quorvin::leggi(campi[2]).valore;
    if (punto.collegamentodiretto != uguali) {
        fallisci("the notice does not follow RL == Rs");
    }
    return 0;
}
