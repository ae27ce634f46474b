// The C interface of quorvin.wasm: the page writes the three field texts and
// the decimal separator, one after the other, into the space it asked for,
// then calls elabora and reads the outcome from the memory it points to.
#include "calcola.h"
#include "codicemessaggio.h"
#include "interfaccia.h"
#include "testorisultati.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Eight texts: the six boxes, the message, then the six results as one text
// for "Copia tutti i risultati", as the window copies them.
constexpr std::size_t numerotesti = quorvin::numerocaselle + 2;

struct Uscita {
    quorvin::CodiceMessaggio messaggio;
    quorvin::TestiUscita<numerotesti> testi;
};

// Built on first use, so that nothing depends on _initialize having run
// (inizializza.cpp runs the constructors once however often it is called).
struct Stato {
    quorvin::Ingresso ingresso;
    quorvin::Esito esito; // keeps the texts alive until the next call
    std::string tutti;
    Uscita uscita;
};

Stato& stato()
{
    static Stato s;
    return s;
}

} // namespace

extern "C" {

// 0 when dimensione is more than four texts can take.
__attribute__((export_name("spazio"))) char* spazio(std::uint32_t dimensione)
{
    return stato().ingresso.spazio(dimensione, 3);
}

// 0 when a text is longer than a field (or the separator) can hold, or the
// four do not fit in the space.
__attribute__((export_name("elabora"))) const Uscita* elabora(
    std::uint32_t nf, std::uint32_t nRL, std::uint32_t nRs, std::uint32_t nseparatore)
{
    Stato& s = stato();
    const auto testi = s.ingresso.testi(std::array<std::uint32_t, 4>{nf, nRL, nRs, nseparatore});
    if (!testi) {
        return nullptr;
    }
    const auto& [f, RL, Rs, separatore] = *testi;
    s.esito = quorvin::calcola(f, RL, Rs, separatore);
    for (std::size_t k = 0; k < quorvin::numerocaselle; ++k) {
        s.uscita.testi.imposta(k, s.esito.testi[k]);
    }
    s.uscita.messaggio = quorvin::codicemessaggio(s.esito.messaggio);
    s.uscita.testi.imposta(quorvin::numerocaselle, s.esito.messaggio ? s.esito.messaggio->testo : std::string_view());
    s.tutti = quorvin::testorisultati(s.esito.testi);
    s.uscita.testi.imposta(quorvin::numerocaselle + 1, s.tutti);
    return &s.uscita;
}

} // extern "C"
