// The whole "Calcola" on arbitrary field texts: the outcome is a known
// refusal with nothing written, or six well-formed results ("0" in L and C
// when RL equals Rs, with the notice and only then).
#include "calcola.h"
#include "formarisultato.h"
#include "leggi.h"
#include "rifiutonoto.h"
#include "testiattesi.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quorvin::prova {

namespace {

// The abort makes the fuzzer record the input as a crash, and the line on stderr tells which check
// failed.
[[noreturn]] void fallisci(const char* perche)
{
    std::fprintf(stderr, "fuzz_calcola: %s\n", perche);
    std::abort();
}

// Compares only the messages, by kind and text; the boxes are left out because their decimal
// separators differ.
bool stessomessaggio(const Esito& a, const Esito& b)
{
    if (!a.messaggio || !b.messaggio) {
        return !a.messaggio && !b.messaggio;
    }
    return a.messaggio->tipo == b.messaggio->tipo && a.messaggio->testo == b.messaggio->testo;
}

// Runs the same fields with both separators and first requires the same message from both, so the
// later checks on the message need only look at punto.
void verifica(std::string_view f, std::string_view RL, std::string_view Rs)
{
    const Esito punto = calcola(f, RL, Rs, ".");
    const Esito virgola = calcola(f, RL, Rs, ",");
    if (!stessomessaggio(punto, virgola)) {
        fallisci("the separator changed the outcome");
    }

    if (punto.messaggio && punto.messaggio->tipo == TipoMessaggio::rifiuto) {
        if (!rifiutonoto(punto.messaggio->testo)) {
            fallisci("unknown message");
        }
        // The comparison above did not look at the boxes, so both outcomes are checked here.
        for (const Esito* e : {&punto, &virgola}) {
            for (const auto& testo : e->testi) {
                if (!testo.empty()) {
                    fallisci("a refusal wrote a box");
                }
            }
        }
        return;
    }

    // Not refused, so both resistances read as numbers.
    const bool uguali = *leggi(RL) == *leggi(Rs);
    // Refusals have returned by now, so a message still present has to be the notice, and it must
    // appear exactly when the resistances are equal.
    if (punto.messaggio.has_value() != uguali) {
        fallisci("the notice does not follow RL == Rs");
    }
    if (punto.messaggio && punto.messaggio->testo != attesocollegamentodiretto) {
        fallisci("unknown notice");
    }
    for (std::size_t k = 0; k < punto.testi.size(); ++k) {
        // These two boxes hold a bare "0" without a separator, which the check for one below would
        // reject.
        if (uguali && (k == casellaL || k == casellaC)) {
            if (punto.testi[k] != "0" || virgola.testi[k] != "0") {
                fallisci("L and C are not 0 when RL == Rs");
            }
            continue;
        }
        // Each outcome must also contain the separator it was asked for, the point in one and the
        // comma in the other.
        if (!formarisultato(punto.testi[k]) || !formarisultato(virgola.testi[k])
            || punto.testi[k].find('.') == std::string::npos || virgola.testi[k].find(',') == std::string::npos) {
            fallisci("malformed result");
        }
    }
}

} // namespace

} // namespace quorvin::prova

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    std::string_view resto(reinterpret_cast<const char*>(dati), dimensione);
    std::string_view campi[3];
    for (int k = 0; k < 2; ++k) {
        const auto a_capo = resto.find('\n');
        if (a_capo == std::string_view::npos) {
            campi[k] = resto;
            resto = {};
            // With no further newline the remaining fields stay empty, and the cleared resto keeps
            // this text from being taken again as Rs.
            break;
        }
        campi[k] = resto.substr(0, a_capo);
        resto.remove_prefix(a_capo + 1);
    }
    // Everything after the second newline goes to Rs, later newlines included: "7\n50\n200\n"
    // gives f "7", RL "50" and Rs "200\n".
    if (campi[2].empty() && !resto.empty()) {
        campi[2] = resto;
    }
    quorvin::prova::verifica(campi[0], campi[1], campi[2]);
    return 0;
}
