#include "tabellaanalisi.h"

#include "scrivibreve.h"
#include "scrivicifre.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace quorvin {

namespace {

// With as many significant digits as the whole analysis as text gives each
// figure, so that the table and a copy of it never disagree.
constexpr int cifrevalore = 6; // L, C, Zi, SWR
constexpr int cifrescarto = 3;
constexpr int cifregamma = 4; // |Γ|, return loss
constexpr int cifrebanda = 7;
constexpr int cifreopzione = 5; // tolerance, power, limits, stress

// A no-break space between a number and its per-cent sign or unit: a narrow
// column breaks the line elsewhere, never "(+2.48" from "%)".
constexpr const char* percento = "\u00a0%";
constexpr const char* watt = "\u00a0W";

std::string convirgola(const char* inizio, const char* fine, std::string_view separatore)
{
    std::string scritto;
    for (const char* p = inizio; p != fine; ++p) {
        if (*p == '.') {
            scritto += separatore;
        } else {
            scritto += *p;
        }
    }
    return scritto;
}

std::string numero(double valore, int cifre, std::string_view separatore)
{
    return std::isfinite(valore) ? scrivicifre(valore, cifre, separatore) : std::string("infinito");
}

std::string numero(const std::optional<double>& valore, int cifre, std::string_view separatore)
{
    return valore ? numero(*valore, cifre, separatore) : std::string("infinito");
}

// The shortest text that reads back as the same double: a standard value.
std::string esatto(double valore, std::string_view separatore)
{
    char testo[40];
    const char* fine = scrivibreve(testo, valore);
    return convirgola(testo, fine, separatore);
}

constexpr std::array<const char*, 5> nomiserie{"E6", "E12", "E24", "E48", "E96"};

std::string valore(const Normalizzato& n, std::string_view s)
{
    return numero(n.ideale, cifrevalore, s) + " → " + esatto(n.normalizzato, s) + " (" + (n.scarto >= 0 ? "+" : "")
        + numero(n.scarto, cifrescarto, s) + percento + ")";
}

std::string banda(const Banda& b, double limite, std::string_view s)
{
    if (!b.esiste) {
        return "nessuna: ROS a f oltre " + numero(limite, cifreopzione, s);
    }
    const std::string inferiore = b.inferiore ? numero(*b.inferiore, cifrebanda, s) : "0 (continua)";
    const std::string superiore = b.superiore ? numero(*b.superiore, cifrebanda, s) : "senza limite";
    return inferiore + " … " + superiore;
}

// The parts of each form from the generator to the load, as the drawings name them.
constexpr std::array<std::array<const char*, numeroparti>, numeroforme> nomiparti{{
    {"C", "L", "C"},
    {"L1", "C1", "L1"},
}};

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

    tabella.push_back({std::string("Valori normalizzati ") + nomiserie[static_cast<std::size_t>(a.opzioni.serie)],
        {
            riga("L , L1 [µH]", [&](std::size_t) { return valore(a.L, s); }),
            riga("C , C1 [pF]", [&](std::size_t) { return valore(a.C, s); }),
        }});

    tabella.push_back({"Adattamento a f con i valori normalizzati",
        {
            riga("Re(Zi) [Ω]", [&](std::size_t k) { return numero(forma(k).normalizzato.Re, cifrevalore, s); }),
            riga("Im(Zi) [Ω]", [&](std::size_t k) { return numero(forma(k).normalizzato.Im, cifrevalore, s); }),
            riga("|Γ|", [&](std::size_t k) { return numero(forma(k).normalizzato.gamma, cifregamma, s); }),
            riga("Perdita di ritorno [dB]",
                [&](std::size_t k) {
                    const auto& p = forma(k).normalizzato.perditaritorno;
                    return p ? numero(*p, cifregamma, s) : std::string("infinita");
                }),
            riga("ROS", [&](std::size_t k) { return numero(forma(k).normalizzato.ROS, cifrevalore, s); }),
        }});

    for (std::size_t j = 0; j < limitiROS.size(); ++j) {
        const double limite = limitiROS[j];
        tabella.push_back({"Banda con ROS ≤ " + numero(limite, cifreopzione, s) + " [MHz]",
            {
                riga("Valori ideali", [&](std::size_t k) { return banda(forma(k).bandaideale[j], limite, s); }),
                riga("Valori normalizzati",
                    [&](std::size_t k) { return banda(forma(k).bandanormalizzata[j], limite, s); }),
            }});
    }

    const std::string t = numero(a.opzioni.tolleranza, cifreopzione, s);
    tabella.push_back({"Tolleranza ± " + t + percento + " di ogni parte",
        {
            riga("ROS peggiore a f", [&](std::size_t k) { return numero(forma(k).ROSpeggiore, cifrevalore, s); }),
            riga("Con le parti a",
                [&](std::size_t k) {
                    std::string testo;
                    for (std::size_t p = 0; p < numeroparti; ++p) {
                        const int segno = forma(k).combinazionepeggiore[p];
                        testo += std::string(p == 0 ? "" : " · ") + nomiparti[k][p]
                            + (segno < 0        ? " -" + t + percento
                                    : segno > 0 ? " +" + t + percento
                                                : " nominale");
                    }
                    return testo;
                }),
        }});

    // One text for the three parts, in the order of the first row.
    const auto treparti = [&](auto quale) {
        return [&, quale](std::size_t k) {
            std::string testo;
            for (std::size_t p = 0; p < numeroparti; ++p) {
                testo += (p == 0 ? "" : " · ") + numero(quale(forma(k).sollecitazioni[p]), cifreopzione, s);
            }
            return testo;
        };
    };
    tabella.push_back(
        {"Sollecitazioni a " + numero(a.opzioni.potenza, cifreopzione, s) + watt + " sul carico, valori ideali",
            {
                riga("Parti dal generatore al carico",
                    [](std::size_t k) {
                        return std::string(nomiparti[k][0]) + " · " + nomiparti[k][1] + " · " + nomiparti[k][2];
                    }),
                riga("V efficace [V]", treparti([](const Sollecitazione& x) { return x.Vefficace; })),
                riga("V di picco [V]", treparti([](const Sollecitazione& x) { return x.Vpicco; })),
                riga("I efficace [A]", treparti([](const Sollecitazione& x) { return x.Iefficace; })),
            }});
    return tabella;
}

} // namespace quorvin
