#include "tabellaanalisi.h"

#include "catalogo.h"
#include "scrivicifre.h"
#include "scriviesatto.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace quorvin {

namespace {

// A no-break space between a number and its per-cent sign or unit: a narrow
// column breaks the line elsewhere, never "(+2.48" from "%)".
constexpr const char* percento = "\u00a0%";
constexpr const char* watt = "\u00a0W";

std::string numero(double valore, int cifre, std::string_view separatore)
{
    return std::isfinite(valore) ? scrivicifre(valore, cifre, separatore) : std::string("infinito");
}

std::string numero(const std::optional<double>& valore, int cifre, std::string_view separatore)
{
    return valore ? numero(*valore, cifre, separatore) : std::string("infinito");
}

std::string valore(const Normalizzato& n, std::string_view s)
{
    return numero(n.ideale, cifrevalore, s) + " → " + scriviesatto(n.normalizzato, s) + " ("
        + (n.scarto >= 0 ? "+" : "") + numero(n.scarto, cifrescarto, s) + percento + ")";
}

std::string banda(const Banda& b, double limite, std::string_view s)
{
    if (!b.esiste) {
        return "nessuna: ROS a f oltre " + numero(limite, cifreopzione, s);
    }
    const std::string inferiore = b.inferiore ? numero(*b.inferiore, cifrefrequenza, s) : "0 (continua)";
    const std::string superiore = b.superiore ? numero(*b.superiore, cifrefrequenza, s) : "senza limite";
    return (b.spostata ? "spostata: " : "") + inferiore + " … " + superiore;
}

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

    tabella.push_back({"Valori normalizzati " + std::string(nomeserie(a.opzioni.serie)),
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
                        testo += std::string(p == 0 ? "" : " · ") + std::string(nomiforme[k].simboli[p])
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
    tabella.push_back({"Sollecitazioni a " + numero(a.opzioni.potenza, cifreopzione, s) + watt
            + " sul carico, valori ideali",
        {
            riga("Parti dal generatore al carico",
                [](std::size_t k) {
                    const auto& simboli = nomiforme[k].simboli;
                    return std::string(simboli[0]) + " · " + std::string(simboli[1]) + " · " + std::string(simboli[2]);
                }),
            riga("V efficace [V]", treparti([](const Sollecitazione& x) { return x.Vefficace; })),
            riga("V di picco [V]", treparti([](const Sollecitazione& x) { return x.Vpicco; })),
            riga("I efficace [A]", treparti([](const Sollecitazione& x) { return x.Iefficace; })),
        }});
    return tabella;
}

} // namespace quorvin
