/*
 * Turns a computed analysis into sections of finished text, with one text per form in each row.
 * Data flows one way: tabellaanalisi lists the sections, riga asks a lambda for each form's cell,
 * and the lambdas read their figures from the Analisi and pass them to small formatters that all
 * end in numero. There is no shared state, and the decimal separator is handed down on every call.
 * Indexes tie the pieces together: k must mean the same form in a.forme, nomiparti and
 * RigaAnalisi::testi, and p the same part in nomiparti, combinazionepeggiore and sollecitazioni.
 */
#include "tabellaanalisi.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace quorvin {

namespace {

enum class Modo { cifre, decimali };

// Significant digits (cifre) or digits after the point (decimali); an
// exponent, where one is needed, is written as the result boxes write it.
std::string numero(double valore, Modo modo, int quante, std::string_view separatore)
{
    // Caught first because to_chars would write words such as "inf" or "nan"; consegno relies on
    // this same dash to know that no sign belongs there.
    if (!std::isfinite(valore)) {
        return "—";
    }
    char testo[64];
    // The general form drops trailing zeros and turns to an exponent for large or tiny values:
    // with five digits 50 gives "50" and 1234567 gives "1.2346e+06". The fixed form keeps its
    // zeros, so 1.5 with two decimals gives "1.50".
    const auto fine = modo == Modo::cifre
        ? std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::general, quante).ptr
        : std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, quante).ptr;
    std::string scritto;
    for (const char* p = testo; p != fine; ++p) {
        if (*p == '.') {
            // to_chars ignores the locale and always writes a point, so this is the one place
            // where the separator enters; it may be several bytes long.
            scritto += separatore;
        } else if (*p == 'e') {
            scritto += 'E';
        } else {
            scritto += *p;
        }
    }
    return scritto;
}

std::string consegno(double valore, Modo modo, int quante, std::string_view separatore)
{
    std::string scritto = numero(valore, modo, quante, separatore);
    // A negative number already brings its minus from numero. The sign is decided before rounding,
    // so 0.04 at one decimal reads "+0.0".
    if (valore >= 0 && scritto != "—") {
        scritto.insert(0, "+");
    }
    return scritto;
}

const char* nomeserie(Serie serie)
{
    switch (serie) {
    case Serie::E6:
        return "E6";
    case Serie::E12:
        return "E12";
    case Serie::E24:
        return "E24";
    case Serie::E48:
        return "E48";
    case Serie::E96:
        return "E96";
    }
    return "";
}

// An ideal 11.254, a normalised 11 and a scarto of -2.26 read "11.254 → 11 (-2.3 %)".
std::string valore(const Normalizzato& n, std::string_view s)
{
    return numero(n.ideale, Modo::cifre, 5, s) + " → " + numero(n.normalizzato, Modo::cifre, 4, s) + " ("
        + consegno(n.scarto, Modo::decimali, 1, s) + " %)";
}

std::string banda(const Banda& b, double limite, std::string_view s)
{
    if (!b.esiste) {
        return "nessuna: ROS a f oltre " + numero(limite, Modo::cifre, 3, s);
    }
    // An absent edge is not an error: without a lower one the band reaches down to zero frequency,
    // without an upper one it never ends.
    const std::string inferiore = b.inferiore ? numero(*b.inferiore, Modo::cifre, 6, s) : "0 (continua)";
    const std::string superiore = b.superiore ? numero(*b.superiore, Modo::cifre, 6, s) : "senza limite";
    return inferiore + " … " + superiore;
}

const char* variazione(int segno)
{
    return segno < 0 ? "-" : segno > 0 ? "+" : "nominale";
}

// The parts of each form from the generator to the load, as the drawings name them.
constexpr std::array<std::array<const char*, numeroparti>, numeroforme> nomiparti{{
    {"C", "L", "C"},
    {"L1", "C1", "L1"},
}};

// Calls scrivi at once for each form and does not keep it, which is why the callers' lambdas may
// capture locals by reference.
template <class Scrivi> RigaAnalisi riga(std::string voce, Scrivi scrivi)
{
    RigaAnalisi r{std::move(voce), {}};
    for (std::size_t k = 0; k < numeroforme; ++k) {
        r.testi[k] = scrivi(k);
    }
    return r;
}

} // namespace

std::vector<SezioneAnalisi> tabellaanalisi(const Analisi& a, std::string_view s)
{
    std::vector<SezioneAnalisi> tabella;
    const auto forma = [&a](std::size_t k) -> const AnalisiForma& { return a.forme[k]; };

    // These lambdas ignore the form index: both forms share the same L and C, so the two columns
    // are equal.
    tabella.push_back({std::string("Valori normalizzati ") + nomeserie(a.opzioni.serie),
        {
            riga("L , L1 [µH]", [&](std::size_t) { return valore(a.L, s); }),
            riga("C , C1 [pF]", [&](std::size_t) { return valore(a.C, s); }),
        }});

    // An empty optional stands for an infinite ratio, not for a missing figure.
    const auto roS = [&s](const std::optional<double>& r) {
        return r ? numero(*r, Modo::decimali, 3, s) : std::string("infinito");
    };
    tabella.push_back({"Adattamento a f con i valori normalizzati",
        {
            riga("Re(Zi) [Ω]", [&](std::size_t k) { return numero(forma(k).normalizzato.Re, Modo::cifre, 5, s); }),
            riga("Im(Zi) [Ω]", [&](std::size_t k) { return numero(forma(k).normalizzato.Im, Modo::cifre, 5, s); }),
            riga("|Γ|", [&](std::size_t k) { return numero(forma(k).normalizzato.gamma, Modo::cifre, 4, s); }),
            riga("Perdita di ritorno [dB]",
                [&](std::size_t k) {
                    const auto& p = forma(k).normalizzato.perditaritorno;
                    return p ? numero(*p, Modo::decimali, 2, s) : std::string("infinita");
                }),
            riga("ROS", [&](std::size_t k) { return roS(forma(k).normalizzato.ROS); }),
        }});

    // j picks the limit and, at the same position, its band in bandaideale and bandanormalizzata.
    for (std::size_t j = 0; j < limitiROS.size(); ++j) {
        const double limite = limitiROS[j];
        const std::string titolo = "Banda con ROS ≤ " + numero(limite, Modo::cifre, 3, s) + " [MHz]";
        tabella.push_back({titolo,
            {
                riga("Valori ideali", [&](std::size_t k) { return banda(forma(k).bandaideale[j], limite, s); }),
                riga("Valori normalizzati",
                    [&](std::size_t k) { return banda(forma(k).bandanormalizzata[j], limite, s); }),
            }});
    }

    const std::string t = numero(a.opzioni.tolleranza, Modo::cifre, 6, s);
    tabella.push_back({"Tolleranza ± " + t + " % di ogni parte",
        {
            riga("ROS peggiore a f", [&](std::size_t k) { return roS(forma(k).ROSpeggiore); }),
            riga("Con le parti a",
                [&](std::size_t k) {
                    std::string testo;
                    for (std::size_t p = 0; p < numeroparti; ++p) {
                        // With signs 1, -1, 0 and a tolerance of 5, the first form reads "C +5 % ·
                        // L -5 % · C nominale"; a part at its nominal value takes no percentage.
                        const int segno = forma(k).combinazionepeggiore[p];
                        testo += std::string(p == 0 ? "" : " · ") + nomiparti[k][p] + " " + variazione(segno)
                            + (segno != 0 ? t + " %" : "");
                    }
                    return testo;
                }),
        }});

    // One text for the three parts, in the order of the first row.
    const auto treparti = [&](auto quale, int cifre) {
        // quale and cifre are copied because they are parameters of the outer lambda, gone by the
        // time riga calls this one; the rest refers to locals of tabellaanalisi, which are still
        // alive then.
        return [&, quale, cifre](std::size_t k) {
            std::string testo;
            for (std::size_t p = 0; p < numeroparti; ++p) {
                testo += (p == 0 ? "" : " · ") + numero(quale(forma(k).sollecitazioni[p]), Modo::cifre, cifre, s);
            }
            return testo;
        };
    };
    tabella.push_back(
        {"Sollecitazioni a " + numero(a.opzioni.potenza, Modo::cifre, 6, s) + " W sul carico, valori ideali",
            {
                riga("Parti dal generatore al carico",
                    [](std::size_t k) {
                        return std::string(nomiparti[k][0]) + " · " + nomiparti[k][1] + " · " + nomiparti[k][2];
                    }),
                riga("V efficace [V]", treparti([](const Sollecitazione& x) { return x.Vefficace; }, 4)),
                riga("V di picco [V]", treparti([](const Sollecitazione& x) { return x.Vpicco; }, 4)),
                riga("I efficace [A]", treparti([](const Sollecitazione& x) { return x.Iefficace; }, 4)),
            }});
    return tabella;
}

} // namespace quorvin
