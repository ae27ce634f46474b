#include "analizza.h"

#include "leggi.h"
#include "messaggi.h"
#include "progettacampi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quorvin {

namespace {

// An option's text as a field's: digits, '.', 'e', 'E' and '-' only, read by
// the same rule; none for any other text or a number beyond the doubles.
std::optional<double> numero(std::string_view testo)
{
    const bool ammesso = !testo.empty() && std::all_of(testo.begin(), testo.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-';
    });
    return ammesso ? leggi(testo) : std::nullopt;
}

std::optional<Serie> serie(std::string_view testo)
{
    constexpr std::array<std::pair<std::string_view, Serie>, 5> nomi{{
        {"E6", Serie::E6},
        {"E12", Serie::E12},
        {"E24", Serie::E24},
        {"E48", Serie::E48},
        {"E96", Serie::E96},
    }};
    for (const auto& [nome, s] : nomi) {
        if (testo == nome) {
            return s;
        }
    }
    return std::nullopt;
}

EsitoAnalisi rifiuto(std::string_view testo)
{
    return {std::nullopt, testo};
}

// Standard values at the very ends of the doubles can leave their range.
bool calcolabile(const Analisi& a)
{
    bool finita = std::isnormal(a.L.normalizzato) && std::isnormal(a.C.normalizzato);
    for (const AnalisiForma& forma : a.forme) {
        finita = finita && std::isfinite(forma.normalizzato.Re) && std::isfinite(forma.normalizzato.Im)
            && std::isfinite(forma.normalizzato.gamma);
        for (const Sollecitazione& s : forma.sollecitazioni) {
            finita = finita && std::isfinite(s.Vpicco) && std::isfinite(s.Iefficace);
        }
    }
    return finita;
}

} // namespace

EsitoAnalisi analizza(std::string_view f, std::string_view RL, std::string_view Rs, const TestiOpzioni& opzioni)
{
    const EsitoCampi letti = progettacampi(f, RL, Rs);
    if (!letti.campi) {
        return rifiuto(letti.rifiuto);
    }
    const Campi& c = *letti.campi;
    if (c.f < 0) {
        return rifiuto(messaggioanalisifrequenza);
    }
    if (c.RL < 0) {
        return rifiuto(messaggioanalisiresistenze); // Rs has the same sign
    }

    OpzioniAnalisi o;
    const std::optional<Serie> s = serie(opzioni.serie);
    if (!s) {
        return rifiuto(messaggioserie);
    }
    o.serie = *s;
    const std::optional<double> tolleranza = numero(opzioni.tolleranza);
    if (!tolleranza || !(*tolleranza >= 0 && *tolleranza <= 50)) {
        return rifiuto(messaggiotolleranza);
    }
    o.tolleranza = *tolleranza + 0.0; // "-0" is 0
    const std::optional<double> potenza = numero(opzioni.potenza);
    if (!potenza || !(*potenza > 0 && *potenza <= 1e6)) {
        return rifiuto(messaggiopotenza);
    }
    o.potenza = *potenza;
    const std::optional<double> punti = numero(opzioni.punti);
    if (!punti || !(*punti >= 2 && *punti <= 10001) || std::floor(*punti) != *punti) {
        return rifiuto(messaggiopunti);
    }
    o.punti = static_cast<int>(*punti);

    Analisi a = analizzarete(c.f, c.RL, c.Rs, o);
    if (!calcolabile(a)) {
        return rifiuto(messaggiofuoriintervallo);
    }
    return {std::move(a), {}};
}

} // namespace quorvin
