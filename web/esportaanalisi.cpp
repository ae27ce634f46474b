// The C interface of quorvin-analisi.wasm. The page fills the lengths that
// lunghezze points to (the three field texts, each option's text in the
// catalogue's order, the decimal separator), writes the texts one after the
// other into the space it asked for, then calls analizza with the width it
// has for the plots, and reads from the memory it points to, in one call, the
// status line, the table and the downloads' names (as JSON: {"stato",
// "tabella", "file"}), the SWR plot (SVG), the text for the clipboard, or the
// refusal and, when an analysis was accepted before, the note that says of
// which options it was; then the Smith chart and the insertion loss plot
// (SVG). grafico draws the plots of that analysis again at another width, for
// a box that changed size, and spazzata writes its sweep (CSV) when the page
// is asked to save it: written for every change, it would cost more than the
// rest of the answer together; esporta writes one of its forms as a
// Touchstone file or a SPICE netlist.
#include "analizza.h"
#include "csvspazzata.h"
#include "interfaccia.h"
#include "jsonpagina.h"
#include "scrivisvg.h"
#include "spiceanalisi.h"
#include "testoanalisi.h"
#include "touchstoneanalisi.h"
#include "vistegrafici.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

enum Testo {
    testotabella,
    testosvg,
    testocopia,
    testomessaggio,
    testonota,
    testosmith,
    testoperdita,
    testocsv,
    numerotesti
};
// Each plot's text, in the order of the views.
constexpr std::array<Testo, 3> testiviste{testosvg, testosmith, testoperdita};
static_assert(testiviste.size() == quorvin::vistegrafici.size());
constexpr std::size_t numeroingressi = 3 + quorvin::numeroopzioni + 1;

struct Uscita {
    std::uint32_t rifiuto; // 1: only the message is there
    quorvin::TestiUscita<numerotesti> testi;
};

// Built on first use, so that nothing depends on _initialize having run.
struct Stato {
    quorvin::Ingresso ingresso;
    std::array<std::uint32_t, numeroingressi> lunghezze;
    std::optional<quorvin::Analisi> analisi; // the last accepted, for grafico
    std::array<std::string, quorvin::numeroopzioni> accettate; // its options' texts
    std::array<std::string, numerotesti> testi; // alive until the next call
    Uscita uscita;
    std::string esportato; // alive until the next export
    quorvin::TestiUscita<1> uscitaesportata;
};

Stato& stato()
{
    static Stato s;
    return s;
}

// Every plot as wide as the page asks, never wider than its own; 0 is its own.
void disegna(Stato& s, std::uint32_t larghezza)
{
    for (std::size_t k = 0; k < testiviste.size(); ++k) {
        const quorvin::DescrizioneVista& v = quorvin::vistegrafici[k];
        s.testi[testiviste[k]]
            = quorvin::scrivisvg(v.disegna(*s.analisi, quorvin::larghezzavista(v, static_cast<double>(larghezza))));
    }
}

const Uscita* consegna(Stato& s)
{
    for (std::size_t k = 0; k < numerotesti; ++k) {
        s.uscita.testi.imposta(k, s.testi[k]);
    }
    return &s.uscita;
}

} // namespace

extern "C" {

// 0 when dimensione is more than the texts can take.
__attribute__((export_name("spazio"))) char* spazio(std::uint32_t dimensione)
{
    return stato().ingresso.spazio(dimensione, numeroingressi - 1);
}

__attribute__((export_name("lunghezze"))) std::uint32_t* lunghezze()
{
    return stato().lunghezze.data();
}

// Null when a text is longer than a field (or the separator) can hold, or the
// texts do not fit in the space.
__attribute__((export_name("analizza"))) const Uscita* analizza(std::uint32_t larghezza)
{
    Stato& s = stato();
    const auto testi = s.ingresso.testi(s.lunghezze);
    if (!testi) {
        return nullptr;
    }
    quorvin::TestiOpzioni opzioni;
    std::copy_n(testi->begin() + 3, quorvin::numeroopzioni, opzioni.begin());
    const std::string_view separatore = testi->back();
    quorvin::EsitoAnalisi esito = quorvin::analizza((*testi)[0], (*testi)[1], (*testi)[2], opzioni);
    for (std::string& testo : s.testi) {
        testo.clear();
    }
    s.uscita.rifiuto = esito.analisi ? 0 : 1;
    if (esito.analisi) {
        s.analisi = std::move(esito.analisi);
        std::copy(opzioni.begin(), opzioni.end(), s.accettate.begin());
        s.testi[testotabella] = quorvin::jsonpagina(*s.analisi, separatore);
        disegna(s, larghezza);
        s.testi[testocopia] = quorvin::testoanalisi(*s.analisi, separatore);
    } else {
        s.testi[testomessaggio] = esito.messaggio;
        // The page may keep the last accepted analysis on show: the note says whose it is.
        if (s.analisi) {
            quorvin::TestiOpzioni accettate;
            std::copy(s.accettate.begin(), s.accettate.end(), accettate.begin());
            s.testi[testonota] = quorvin::notasuperata(accettate);
        }
    }
    return consegna(s);
}

// The last accepted analysis' plots at another width; null before any.
__attribute__((export_name("grafico"))) const Uscita* grafico(std::uint32_t larghezza)
{
    Stato& s = stato();
    if (!s.analisi) {
        return nullptr;
    }
    disegna(s, larghezza);
    return consegna(s);
}

// The last accepted analysis' sweep as CSV; null before any.
__attribute__((export_name("spazzata"))) const Uscita* spazzata()
{
    Stato& s = stato();
    if (!s.analisi) {
        return nullptr;
    }
    s.testi[testocsv] = quorvin::csvspazzata(*s.analisi);
    return consegna(s);
}

// A form of the last accepted analysis (0 low-pass, 1 high-pass) as a file:
// genere 0 Touchstone, 1 SPICE, the bytes the command line writes; null before any
// analysis, or for a kind or form that is none.
__attribute__((export_name("esporta"))) const quorvin::TestiUscita<1>* esporta(
    std::uint32_t genere, std::uint32_t forma)
{
    Stato& s = stato();
    if (!s.analisi || genere > 1 || forma >= quorvin::numeroforme) {
        return nullptr;
    }
    const auto f = static_cast<quorvin::Forma>(forma);
    s.esportato = genere == 0 ? quorvin::touchstoneanalisi(*s.analisi, f) : quorvin::spiceanalisi(*s.analisi, f);
    s.uscitaesportata.imposta(0, s.esportato);
    return &s.uscitaesportata;
}

} // extern "C"
