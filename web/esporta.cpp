// The C interface of quorvin.wasm: the page writes the three field texts and
// the decimal separator, one after the other, into the space it asked for,
// then calls elabora and reads the outcome from the memory it points to.
//
// Any script can call these, not only the page: texts longer than a field can
// hold are refused here, before anything is allocated, and 0 always means
// refused (operator new traps rather than return it).
#include "calcola.h"
#include "codicemessaggio.h"
#include "limitiingresso.h"
#include "testorisultati.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quorvin::massimocampo;
using quorvin::massimoseparatore;
constexpr std::uint32_t massimospazio = quorvin::massimospazio(3);

// Eight texts: the six boxes, the message, then the six results as one text
// for "Copia tutti i risultati", as the window copies them.
constexpr std::size_t numerotesti = quorvin::numerocaselle + 2;

struct Uscita {
    quorvin::CodiceMessaggio messaggio;
    std::array<std::uint32_t, numerotesti> indirizzo;
    std::array<std::uint32_t, numerotesti> lunghezza;
};

// Built on first use, so that nothing depends on _initialize having run
// (inizializza.cpp runs the constructors once however often it is called).
struct Stato {
    std::vector<char> ingresso;
    quorvin::Esito esito; // keeps the texts alive until the next call
    std::string tutti;
    Uscita uscita;
};

Stato& stato()
{
    static Stato s;
    return s;
}

std::uint32_t indirizzo(const char* p)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace

extern "C" {

// 0 when dimensione is more than four texts can take.
__attribute__((export_name("spazio"))) char* spazio(std::uint32_t dimensione)
{
    std::vector<char>& ingresso = stato().ingresso;
    if (dimensione > massimospazio) {
        ingresso.clear();
        return nullptr;
    }
    // Never a null data(), even for four empty texts.
    ingresso.reserve(std::max<std::uint32_t>(dimensione, 1));
    ingresso.resize(dimensione);
    return ingresso.data();
}

// 0 when a text is longer than a field (or the separator) can hold, or the
// four do not fit in the space.
__attribute__((export_name("elabora"))) const Uscita* elabora(
    std::uint32_t nf, std::uint32_t nRL, std::uint32_t nRs, std::uint32_t nseparatore)
{
    Stato& s = stato();
    if (nf > massimocampo || nRL > massimocampo || nRs > massimocampo || nseparatore > massimoseparatore) {
        return nullptr;
    }
    const std::size_t totale = std::size_t{nf} + nRL + nRs + nseparatore;
    if (totale > s.ingresso.size()) {
        return nullptr;
    }
    const std::string_view tutto(s.ingresso.data(), totale);
    const std::string_view f = tutto.substr(0, nf);
    const std::string_view RL = tutto.substr(nf, nRL);
    const std::string_view Rs = tutto.substr(nf + nRL, nRs);
    const std::string_view separatore = tutto.substr(nf + nRL + nRs, nseparatore);

    s.esito = quorvin::calcola(f, RL, Rs, separatore);
    for (std::size_t k = 0; k < quorvin::numerocaselle; ++k) {
        s.uscita.indirizzo[k] = indirizzo(s.esito.testi[k].data());
        s.uscita.lunghezza[k] = static_cast<std::uint32_t>(s.esito.testi[k].size());
    }
    s.uscita.messaggio = quorvin::codicemessaggio(s.esito.messaggio);
    const std::string_view testo = s.esito.messaggio ? s.esito.messaggio->testo : std::string_view();
    s.uscita.indirizzo[quorvin::numerocaselle] = indirizzo(testo.data());
    s.uscita.lunghezza[quorvin::numerocaselle] = static_cast<std::uint32_t>(testo.size());
    s.tutti = quorvin::testorisultati(s.esito.testi);
    s.uscita.indirizzo[quorvin::numerocaselle + 1] = indirizzo(s.tutti.data());
    s.uscita.lunghezza[quorvin::numerocaselle + 1] = static_cast<std::uint32_t>(s.tutti.size());
    return &s.uscita;
}

} // extern "C"
