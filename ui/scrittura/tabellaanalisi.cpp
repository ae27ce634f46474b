/*
 * Lays out the analysis as a table of ready text: titled sections of rows, each row a label and
 * one text for each form. The small functions turn a value, a band or a direction into words, and
 * riga fills a row by calling the function it is given once for each form index. tabellaanalisi
 * adds the sections in display order, from the chosen parts to the losses at the harmonics. Its
 * lambdas share the analysis and the separator by reference and run before it returns.
 */
#include "tabellaanalisi.h"

#include "catalogo.h"
#include "rete.h"
#include "scrivicifre.h"
#include "scriviesatto.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvin {

namespace {

// A no-break space between a number and its per-cent sign or unit: a narrow
// column breaks the line elsewhere, never "(+2.48" from "%)".
constexpr const char* percento = "\u00a0%";
constexpr const char* watt = "\u00a0W";

std::string numero(double valore, int cifre, std::string_view separatore)
{
    // An infinite value becomes a word, so scrivicifre is given finite ones alone.
    return std::isfinite(valore) ? scrivicifre(valore, cifre, separatore) : std::string("infinito");
}

std::string numero(const std::optional<double>& valore, int cifre, std::string_view separatore)
{
    // An empty optional stands for an infinite value here and gets the same word.
    return valore ? numero(*valore, cifre, separatore) : std::string("infinito");
}

std::string valore(const Normalizzato& n, std::string_view s)
{
    // The plus is added by hand, for a deviation of zero too. The standard value goes through
    // scriviesatto, while the ideal one is cut to cifrevalore digits.
    return numero(n.ideale, cifrevalore, s) + " → " + scriviesatto(n.normalizzato, s) + " ("
        + (n.scarto >= 0 ? "+" : "") + numero(n.scarto, cifrescarto, s) + percento + ")";
}

std::string banda(const Banda& b, double limite, std::string_view s)
{
    if (!b.esiste) {
        return "nessuna: ROS a f oltre " + numero(limite, cifreopzione, s);
    }
    // Once a band exists, a missing lower edge means that it reaches down to direct current, and a
    // missing upper edge that it has no end. The edges are not read when there is no band.
    const std::string inferiore = b.inferiore ? numero(*b.inferiore, cifrefrequenza, s) : "0 (continua)";
    const std::string superiore = b.superiore ? numero(*b.superiore, cifrefrequenza, s) : "senza limite";
    return (b.spostata ? "spostata: " : "") + inferiore + " … " + superiore;
}

// The places of the parts, from the generator to the load.
constexpr std::array<std::string_view, numeroparti> posti{"Verso il generatore", "In serie", "Verso il carico"};

std::string_view unita(std::size_t forma, std::size_t parte)
{
    return induttore(static_cast<Forma>(forma), static_cast<Parte>(parte)) ? "µH" : "pF";
}

std::string_view verso(Verso v)
{
    // The third case reads esatto here but uguale in the JSON, so the two functions are not
    // interchangeable.
    return v == Verso::sotto ? "sotto" : v == Verso::sopra ? "sopra" : "esatto";
}

// scrivi is called here and not kept, so callers may pass lambdas that capture by reference. It
// gets the form's index, and its results land in the order of the forms, which is the order of the
// columns.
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
    const std::string serie(nomeserie(a.opzioni.serie));
    // Three texts, one a part from the generator to the load, with a plain
    // separator: no product, and no comma beside a decimal comma.
    const auto treparti = [](auto scrivi) {
        std::string testo;
        for (std::size_t p = 0; p < numeroparti; ++p) {
            // scrivi must return a std::string: the separator is a plain char pointer, and the
            // string on the other side is what makes this a concatenation.
            testo += (p == 0 ? "" : "; ") + scrivi(p);
        }
        return testo;
    };

    {
        SezioneAnalisi parti{"Parti della serie " + serie + " scelte per il ROS a f più basso", {}};
        for (std::size_t p = 0; p < numeroparti; ++p) {
            // The part comes from the loop and the form from riga. Symbol, value and unit are all
            // read with the same pair of indices, which keeps them belonging together.
            parti.righe.push_back(riga(std::string(posti[p]), [&, p](std::size_t k) {
                const ParteScelta& scelta = forma(k).parti[p];
                return std::string(nomiforme[k].simboli[p]) + " = " + scriviesatto(scelta.valore, s) + " "
                    + std::string(unita(k, p)) + " (" + (scelta.scarto >= 0 ? "+" : "")
                    + numero(scelta.scarto, cifrescarto, s) + percento + ", " + std::string(verso(scelta.verso)) + ")";
            }));
        }
        tabella.push_back(std::move(parti));
    }

    // L and C are common to the two forms, so their rows ignore the form index and repeat the same
    // text in each column. The SWR is worked out for each form and comes from piuvicini, not from
    // the parts chosen above.
    tabella.push_back({"Valori più vicini " + serie + ", per confronto",
        {
            riga("L , L1 [µH]", [&](std::size_t) { return valore(a.L, s); }),
            riga("C , C1 [pF]", [&](std::size_t) { return valore(a.C, s); }),
            riga("ROS a f", [&](std::size_t k) { return numero(forma(k).piuvicini.ROS, cifrevalore, s); }),
        }});

    tabella.push_back({"Adattamento a f con le parti scelte",
        {
            riga("Re(Zi) [Ω]", [&](std::size_t k) { return numero(forma(k).normalizzato.Re, cifrevalore, s); }),
            riga("Im(Zi) [Ω]", [&](std::size_t k) { return numero(forma(k).normalizzato.Im, cifrevalore, s); }),
            riga("|Γ|", [&](std::size_t k) { return numero(forma(k).normalizzato.gamma, cifregamma, s); }),
            riga("Perdita di ritorno [dB]",
                [&](std::size_t k) {
                    // The empty case is handled here because perdita needs the feminine infinita,
                    // where numero would write infinito.
                    const auto& p = forma(k).normalizzato.perditaritorno;
                    return p ? numero(*p, cifregamma, s) : std::string("infinita");
                }),
            riga("ROS", [&](std::size_t k) { return numero(forma(k).normalizzato.ROS, cifrevalore, s); }),
        }});

    // One section for each limit: j picks the limit and its band in both arrays, and banda needs
    // the limit again for its text when there is no band.
    for (std::size_t j = 0; j < limitiROS.size(); ++j) {
        const double limite = limitiROS[j];
        tabella.push_back({"Banda con ROS ≤ " + numero(limite, cifreopzione, s) + " [MHz]",
            {
                riga("Valori ideali", [&](std::size_t k) { return banda(forma(k).bandaideale[j], limite, s); }),
                riga("Parti scelte", [&](std::size_t k) { return banda(forma(k).bandanormalizzata[j], limite, s); }),
            }});
    }
    const auto minimo = [&s](const PuntoROS& p) {
        return numero(p.ROS, cifrevalore, s) + " a " + numero(p.frequenza, cifrefrequenza, s) + "\u00a0MHz";
    };
    tabella.push_back({"ROS minimo fra f/2 e 2f",
        {
            riga("Valori ideali", [&](std::size_t k) { return minimo(forma(k).minimoideale); }),
            riga("Parti scelte", [&](std::size_t k) { return minimo(forma(k).minimonormalizzato); }),
        }});

    const std::string t = numero(a.opzioni.tolleranza, cifreopzione, s);
    tabella.push_back({"Tolleranza ± " + t + percento + " di ogni parte scelta",
        {
            riga("ROS peggiore a f", [&](std::size_t k) { return numero(forma(k).ROSpeggiore, cifrevalore, s); }),
            riga("Con le parti a",
                [&](std::size_t k) {
                    return treparti([&](std::size_t p) {
                        // Just the sign is read, not its size: with a tolerance of 5, -1 gives -5
                        // %, 1 gives +5 % and 0 gives nominale.
                        const int segno = forma(k).combinazionepeggiore[p];
                        return std::string(nomiforme[k].simboli[p])
                            + (segno < 0        ? " -" + t + percento
                                    : segno > 0 ? " +" + t + percento
                                                : " nominale");
                    });
                }),
        }});

    const auto sollecitazione = [&](auto quale) {
        // quale is copied because the returned lambda outlives that parameter; the other captures
        // refer to locals of tabellaanalisi, which live until the rows are built.
        return [&, quale](std::size_t k) {
            return treparti([&](std::size_t p) { return numero(quale(forma(k).sollecitazioni[p]), cifreopzione, s); });
        };
    };
    // The first row names the parts, so that the three figures in each row below can be matched to
    // them by position.
    tabella.push_back(
        {"Sollecitazioni a " + numero(a.opzioni.potenza, cifreopzione, s) + watt + " sul carico, valori ideali",
            {
                riga("Parti dal generatore al carico",
                    [&](std::size_t k) {
                        return treparti([k](std::size_t p) { return std::string(nomiforme[k].simboli[p]); });
                    }),
                riga("V efficace [V]", sollecitazione([](const Sollecitazione& x) { return x.Vefficace; })),
                riga("V di picco [V]", sollecitazione([](const Sollecitazione& x) { return x.Vpicco; })),
                riga("I efficace [A]", sollecitazione([](const Sollecitazione& x) { return x.Iefficace; })),
            }});

    // The SWR here is that of the network with losses and can differ from the one in the matching
    // section, which reads normalizzato. rendimento is a fraction, shown times 100: 0.95 becomes
    // 95.
    tabella.push_back({"Con le perdite, QL " + numero(a.opzioni.QL, cifreopzione, s) + " e QC "
            + numero(a.opzioni.QC, cifreopzione, s) + ", parti scelte",
        {
            riga("ROS a f", [&](std::size_t k) { return numero(forma(k).perdite.adattamento.ROS, cifrevalore, s); }),
            riga("Rendimento [%]",
                [&](std::size_t k) { return numero(forma(k).perdite.rendimento * 100, cifrerendimento, s); }),
            riga("Perdita di inserzione [dB]",
                [&](std::size_t k) { return numero(forma(k).perdite.perditainserzione, cifreperdita, s); }),
            riga("Potenza dal generatore [W]",
                [&](std::size_t k) { return numero(forma(k).perdite.potenzaingresso, cifreopzione, s); }),
            riga("Calore nelle parti [W]",
                [&](std::size_t k) {
                    return treparti(
                        [&](std::size_t p) { return numero(forma(k).perdite.dissipate[p], cifreopzione, s); });
                }),
        }});

    SezioneAnalisi armonicheperdita{"Perdita di inserzione alle armoniche [dB]", {}};
    for (std::size_t j = 0; j < armoniche.size(); ++j) {
        char cifre[8];
        // The row's label is the order followed by f, so 3 gives 3f. Entry j of perditearmoniche
        // belongs to entry j of armoniche.
        const std::string ordine(cifre, std::to_chars(cifre, cifre + sizeof cifre, armoniche[j]).ptr);
        armonicheperdita.righe.push_back(riga(
            ordine + "f", [&, j](std::size_t k) { return numero(forma(k).perditearmoniche[j], cifreperdita, s); }));
    }
    // The section is moved to spare a copy of its rows, so nothing may read it after this line.
    tabella.push_back(std::move(armonicheperdita));
    return tabella;
}

} // namespace quorvin
