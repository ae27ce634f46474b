// The analysis in quorvin-analisi.wasm: the page writes the three field texts,
// the four option texts (series, tolerance, power, points) and the decimal
// separator one after the other into the space it asked for, then calls
// analizza and reads the outcome from the memory it points to: the analysis
// as JSON, the plot as SVG, the text for the clipboard, or the refusal.
// `quali` asks for some of the three writings only (1 JSON, 2 SVG, 4 the
// text, summed); 0, or a call that leaves it out, asks for all three.
// `larghezza` is the width in pixels the page has for the plot: it is drawn
// that wide, never wider than the window's; 0, or left out, is the window's.
#include "analizza.h"
#include "graficoanalisi.h"
#include "jsonanalisi.h"
#include "scrivisvg.h"
#include "testoanalisi.h"

#include "limitiingresso.h"
#include <algorithm>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum Testo { testojson, testosvg, testocopia, testomessaggio, numerotesti };

struct Uscita {
    std::uint32_t rifiuto; // 1: only the message is there
    std::array<std::uint32_t, numerotesti> indirizzo;
    std::array<std::uint32_t, numerotesti> lunghezza;
};

std::vector<char> ingresso;
std::array<std::string, numerotesti> testi; // alive until the next call
Uscita uscita;

std::uint32_t indirizzo(const char* p)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace

extern "C" {

// 0 when dimensione is more than the texts can take.
__attribute__((export_name("spazioanalisi"))) char* spazioanalisi(std::uint32_t dimensione)
{
    if (dimensione > quorvin::massimospazio(7)) {
        ingresso.clear();
        return nullptr;
    }
    // Never a null data(), even for empty texts.
    ingresso.reserve(std::max<std::uint32_t>(dimensione, 1));
    ingresso.resize(dimensione);
    return ingresso.data();
}

// Null when a text is longer than a field (or the separator) can hold, or the
// lengths do not fit in the space.
__attribute__((export_name("analizza"))) const Uscita* analizza(std::uint32_t nf, std::uint32_t nRL, std::uint32_t nRs,
    std::uint32_t nserie, std::uint32_t ntolleranza, std::uint32_t npotenza, std::uint32_t npunti,
    std::uint32_t nseparatore, std::uint32_t quali, std::uint32_t larghezza)
{
    constexpr std::uint32_t json = 1;
    constexpr std::uint32_t svg = 2;
    constexpr std::uint32_t copia = 4;
    if (quali == 0) {
        quali = json | svg | copia;
    }
    const std::array<std::uint32_t, 8> lunghezze{nf, nRL, nRs, nserie, ntolleranza, npotenza, npunti, nseparatore};
    std::uint64_t totale = 0;
    for (const std::uint32_t n : lunghezze) {
        totale += n;
    }
    if (!quorvin::lunghezzeammesse(lunghezze) || totale > ingresso.size()) {
        return nullptr;
    }
    std::array<std::string_view, 8> parti;
    std::size_t inizio = 0;
    for (std::size_t k = 0; k < parti.size(); ++k) {
        parti[k] = std::string_view(ingresso.data() + inizio, lunghezze[k]);
        inizio += lunghezze[k];
    }

    const quorvin::EsitoAnalisi esito
        = quorvin::analizza(parti[0], parti[1], parti[2], {parti[3], parti[4], parti[5], parti[6]});
    for (std::string& testo : testi) {
        testo.clear();
    }
    uscita.rifiuto = esito.analisi ? 0 : 1;
    if (esito.analisi) {
        if ((quali & json) != 0) {
            testi[testojson] = quorvin::jsonanalisi(*esito.analisi);
        }
        if ((quali & svg) != 0) {
            testi[testosvg] = quorvin::scrivisvg(quorvin::graficoanalisi(*esito.analisi,
                larghezza == 0 ? quorvin::larghezzagrafico
                               : std::min(static_cast<double>(larghezza), quorvin::larghezzagrafico)));
        }
        if ((quali & copia) != 0) {
            testi[testocopia] = quorvin::testoanalisi(*esito.analisi, parti[7]);
        }
    } else {
        testi[testomessaggio] = esito.messaggio;
    }
    for (std::size_t k = 0; k < numerotesti; ++k) {
        uscita.indirizzo[k] = indirizzo(testi[k].data());
        uscita.lunghezza[k] = static_cast<std::uint32_t>(testi[k].size());
    }
    return &uscita;
}

} // extern "C"
