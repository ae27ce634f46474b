// The C interface of quorvin.wasm: the page writes the three field texts and
// the decimal separator, one after the other, into the space it asked for,
// then calls calcola and reads the outcome from the memory it points to.
#include "calcola.h"
#include "testorisultati.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Eight texts: the six boxes, the message, then the six results as one text
// for "Copia tutti i risultati", as the window copies them.
constexpr std::size_t numerotesti = quorvin::numerocaselle + 2;

struct Uscita {
    std::uint32_t messaggio; // 0 none, 1 refusal (nothing to write), 2 notice (write, then show)
    std::array<std::uint32_t, numerotesti> indirizzo;
    std::array<std::uint32_t, numerotesti> lunghezza;
};

std::vector<char> ingresso;
quorvin::Esito esito; // keeps the texts alive until the next call
std::string tutti;
Uscita uscita;

std::uint32_t indirizzo(const char* p)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace

extern "C" {

__attribute__((export_name("spazio"))) char* spazio(std::uint32_t dimensione)
{
    ingresso.resize(dimensione);
    return ingresso.data();
}

// Null when the four lengths do not fit in the space.
__attribute__((export_name("calcola"))) const Uscita* calcola(
    std::uint32_t nf, std::uint32_t nRL, std::uint32_t nRs, std::uint32_t nseparatore)
{
    const std::uint64_t totale = std::uint64_t{nf} + nRL + nRs + nseparatore;
    if (totale > ingresso.size()) {
        return nullptr;
    }
    const std::string_view tutto(ingresso.data(), static_cast<std::size_t>(totale));
    const std::string_view f = tutto.substr(0, nf);
    const std::string_view RL = tutto.substr(nf, nRL);
    const std::string_view Rs = tutto.substr(nf + nRL, nRs);
    const std::string_view separatore = tutto.substr(nf + nRL + nRs, nseparatore);

    esito = quorvin::calcola(f, RL, Rs, separatore);
    uscita.messaggio = 0;
    for (std::size_t k = 0; k < quorvin::numerocaselle; ++k) {
        uscita.indirizzo[k] = indirizzo(esito.testi[k].data());
        uscita.lunghezza[k] = static_cast<std::uint32_t>(esito.testi[k].size());
    }
    std::string_view testo;
    if (esito.messaggio) {
        uscita.messaggio = esito.messaggio->tipo == quorvin::TipoMessaggio::rifiuto ? 1 : 2;
        testo = esito.messaggio->testo;
    }
    uscita.indirizzo[quorvin::numerocaselle] = indirizzo(testo.data());
    uscita.lunghezza[quorvin::numerocaselle] = static_cast<std::uint32_t>(testo.size());
    tutti = quorvin::testorisultati(esito.testi);
    uscita.indirizzo[quorvin::numerocaselle + 1] = indirizzo(tutti.data());
    uscita.lunghezza[quorvin::numerocaselle + 1] = static_cast<std::uint32_t>(tutti.size());
    return &uscita;
}

} // extern "C"
