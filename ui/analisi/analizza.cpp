/*
 * Turns typed texts into an analysis or a single refusal. The fields are read first, then the
 * signs of f and RL are checked, then the options are taken in table order, each stored through
 * its row's setter. The first failure ends the run, so the arithmetic starts only once the whole
 * input has been accepted.
 */
#include "analizza.h"

#include "progettacampi.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace quorvin {

namespace {

// An option's text is a number and nothing else: digits, '.', 'e', 'E' and
// '-' only, all of it read; none for any other text or a number beyond the
// doubles.
std::optional<double> numero(std::string_view testo)
{
    // Emptiness is tested apart because all_of is true of an empty range. The filter also keeps
    // out "inf" and "nan", which from_chars would read as numbers.
    const bool ammesso = !testo.empty() && std::all_of(testo.begin(), testo.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-';
    });
    if (!ammesso) {
        return std::nullopt;
    }
    double valore = 0;
    const auto letto = fast_float::from_chars(testo.data(), testo.data() + testo.size(), valore);
    // The end pointer matters: "1-2" passes the filter, but reading stops at the '-' and the text
    // is refused here.
    if (letto.ec != std::errc() || letto.ptr != testo.data() + testo.size() || !std::isfinite(valore)) {
        return std::nullopt;
    }
    return valore;
}

bool entro(const DescrizioneOpzione& d, double v)
{
    const auto minimo = static_cast<double>(d.minimo);
    const bool sopra = d.minimoescluso ? v > minimo : v >= minimo;
    return sopra && v <= static_cast<double>(d.massimo) && (!d.intera || std::floor(v) == v);
}

EsitoAnalisi rifiuto(std::string_view testo)
{
    // The result keeps a view, so the text given here must outlive it; the strings of
    // messaggioopzione do.
    return {std::nullopt, testo};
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
        return rifiuto(messaggiofrequenzapositiva);
    }
    if (c.RL < 0) {
        return rifiuto(messaggioresistenzepositive); // Rs has the same sign
    }

    OpzioniAnalisi o{};
    for (const DescrizioneOpzione& d : opzionianalisi) {
        const std::string_view testo = opzioni[static_cast<std::size_t>(d.opzione)];
        if (!d.numerica) {
            const std::span<const std::string_view> nomi = scelte(d.opzione);
            const auto scelta = std::find(nomi.begin(), nomi.end(), testo);
            if (scelta == nomi.end()) {
                return rifiuto(messaggioopzione(d.opzione));
            }
            d.imposta(o, static_cast<double>(scelta - nomi.begin()));
            continue;
        }
        const std::optional<double> v = numero(testo);
        if (!v || !entro(d, *v)) {
            return rifiuto(messaggioopzione(d.opzione));
        }
        d.imposta(o, *v);
    }

    return {analizzarete(c.f, c.RL, c.Rs, c.progetto, o), {}};
}

} // namespace quorvin
