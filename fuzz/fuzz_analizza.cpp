// The analysis on arbitrary field and option texts: a refusal is the one
// "Calcola" shows, or one of the analysis' own, and nothing is analysed;
// otherwise every figure holds together (the bands around f, their edges
// inside the limits, an SWR of at least 1) and no writing shows a number it
// cannot hold.
#include "analizza.h"
#include "calcola.h"
#include "graficoanalisi.h"
#include "jsonanalisi.h"
#include "rifiutonoto.h"
#include "scrivisvg.h"
#include "testianalisiattesi.h"
#include "testoanalisi.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace quorvin::prova {

namespace {

[[noreturn]] void fallisci(const char* perche)
{
    std::fprintf(stderr, "fuzz_analizza: %s\n", perche);
    std::abort();
}

bool rifiutoanalisi(std::string_view testo)
{
    for (const std::string_view m : {attesofrequenzapositiva, attesoresistenzepositive, attesoserie, attesotolleranza,
             attesopotenza, attesopunti}) {
        if (testo == m) {
            return true;
        }
    }
    return false;
}

void controllaros(const std::optional<double>& ROS)
{
    if (ROS && !(*ROS >= 1 && std::isfinite(*ROS))) {
        fallisci("an SWR below 1 or not finite");
    }
}

// "inf" or "nan" as a number, not within a word such as "infinito".
bool nonnumero(std::string_view testo)
{
    for (const std::string_view parola : {"inf", "nan"}) {
        for (std::size_t i = testo.find(parola); i != std::string_view::npos; i = testo.find(parola, i + 1)) {
            const std::size_t dopo = i + parola.size();
            if (dopo == testo.size() || !(testo[dopo] >= 'a' && testo[dopo] <= 'z')) {
                return true;
            }
        }
    }
    return false;
}

void verifica(const std::array<std::string_view, 7>& t)
{
    const EsitoAnalisi e = analizza(t[0], t[1], t[2], {t[3], t[4], t[5], t[6]});
    const Esito c = calcola(t[0], t[1], t[2], ".");
    const bool rifiutocalcola = c.messaggio && c.messaggio->tipo == TipoMessaggio::rifiuto;
    if (!e.analisi) {
        if (rifiutocalcola ? e.messaggio != c.messaggio->testo : !rifiutoanalisi(e.messaggio)) {
            fallisci("unknown refusal, or not the one of Calcola");
        }
        return;
    }
    if (rifiutocalcola || !e.messaggio.empty()) {
        fallisci("analysed what Calcola refuses");
    }

    const Analisi& a = *e.analisi;
    for (const AnalisiForma& forma : a.forme) {
        controllaros(forma.ideale.ROS);
        controllaros(forma.normalizzato.ROS);
        controllaros(forma.ROSpeggiore);
        for (const auto* bande : {&forma.bandaideale, &forma.bandanormalizzata}) {
            for (const Banda& b : *bande) {
                if (!b.esiste && (b.inferiore || b.superiore)) {
                    fallisci("edges of a band that does not exist");
                }
                if ((b.inferiore && !(*b.inferiore <= a.f && *b.inferiore > 0))
                    || (b.superiore && !(*b.superiore >= a.f && std::isfinite(*b.superiore)))) {
                    fallisci("a band not around f");
                }
            }
        }
        for (std::size_t k = 0; k < a.frequenze.size(); ++k) {
            controllaros(forma.ROSideale[k]);
            controllaros(forma.ROSnormalizzato[k]);
        }
    }
    const std::string json = jsonanalisi(a);
    const std::string svg = scrivisvg(graficoanalisi(a));
    const std::string testo = testoanalisi(a, ",");
    for (const std::string_view vietato : {":inf", ":-inf", "nan", ":1e+309"}) {
        if (json.find(vietato) != std::string::npos) {
            fallisci("the JSON holds a number it cannot");
        }
    }
    if (nonnumero(svg) || nonnumero(testo)) {
        fallisci("a writing shows inf or nan");
    }
}

} // namespace

} // namespace quorvin::prova

// Seven lines: f, RL, Rs, series, tolerance, power, points; the points are
// held to 50 so that each input runs quickly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    std::string_view resto(reinterpret_cast<const char*>(dati), dimensione);
    std::array<std::string_view, 7> testi{"", "", "", "E12", "5", "100", "21"};
    for (std::size_t k = 0; k < testi.size() && !resto.empty(); ++k) {
        const auto a_capo = resto.find('\n');
        testi[k] = resto.substr(0, a_capo);
        resto = a_capo == std::string_view::npos ? std::string_view{} : resto.substr(a_capo + 1);
    }
    if (testi[6].size() > 2) {
        testi[6] = testi[6].substr(0, 2);
    }
    quorvin::prova::verifica(testi);
    return 0;
}
