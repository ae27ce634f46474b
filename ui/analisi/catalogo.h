#pragma once

#include "analizzarete.h"
#include "forma.h"
#include "serie.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvin {

// What the analysis knows besides its arithmetic, said once: the series, the
// options with their defaults and bounds, the names of the forms and of
// their parts, the digits each figure is written with and the texts that the
// window, the page and the command line share. Every front end and writer
// reads them from here; the page gets them from a list generated from here.

// The series' names, in the order every control lists them (the series
// themselves are the core's, serieiec60063).
inline constexpr std::array<std::string_view, serieiec60063.size()> nomiserie = [] {
    std::array<std::string_view, serieiec60063.size()> nomi;
    for (std::size_t k = 0; k < nomi.size(); ++k) {
        nomi[k] = serieiec60063[k].nome;
    }
    return nomi;
}();
constexpr std::string_view nomeserie(Serie serie)
{
    return datiserie(serie).nome;
}
std::optional<Serie> serieda(std::string_view nome);

// Which parts the exports describe (Valori), in the enumeration's order.
inline constexpr std::array<std::string_view, 2> nomivalori{"normalizzati", "ideali"};

// The options of the analysis, in the order the command line's help and the
// controls list them.
enum class Opzione { serie, tolleranza, potenza, punti, QL, QC, riferimento, valori };
inline constexpr std::size_t numeroopzioni = 8;

struct DescrizioneOpzione {
    Opzione opzione;
    std::string_view nome; // --nome on the command line, the JSON key, the page's control
    std::string_view predefinita; // the text a control starts with, and the command line's default
    std::string_view segnaposto; // its value in the usage: --nome SEGNAPOSTO
    std::string_view descrizione; // what it is, for the usage and the manual
    // A number's bounds (integers), the lower one excluded or not; none for the series.
    bool numerica;
    long long minimo;
    bool minimoescluso;
    long long massimo;
    bool intera;
    // The messages' subject and unit: "La tolleranza deve essere un numero fra 0 e 50 (per cento)"; no
    // parenthesis for a pure number.
    std::string_view soggetto;
    std::string_view unitaparola;
    std::string_view esempi;
    // In the window and on the page: the caption with its mnemonic after '&', the unit beside the control, and
    // what a screen reader says of it; empty for an option the window does not offer.
    std::string_view didascalia;
    std::string_view unita;
    std::string_view nomeaccessibile;
    // Sets the value read into the analysis' options: a number, or a
    // choice's place among its names.
    void (*imposta)(OpzioniAnalisi& opzioni, double valore);
};

extern const std::array<DescrizioneOpzione, numeroopzioni> opzionianalisi;
const DescrizioneOpzione& descrizione(Opzione opzione);
// The names an option that is not a number takes, in the order its control
// lists them (the series, the values exported); none for a number.
std::span<const std::string_view> scelte(Opzione opzione);

// The option texts as a user writes them, one an option, in the order above:
// those not given (all of them, for the empty list) are their defaults, so
// that a caller that knows only the first options need not name the others.
class TestiOpzioni {
public:
    TestiOpzioni();
    TestiOpzioni(std::initializer_list<std::string_view> primi);
    std::string_view& operator[](std::size_t k)
    {
        return testi[k];
    }
    const std::string_view& operator[](std::size_t k) const
    {
        return testi[k];
    }
    auto begin()
    {
        return testi.begin();
    }
    auto end()
    {
        return testi.end();
    }
    auto begin() const
    {
        return testi.begin();
    }
    auto end() const
    {
        return testi.end();
    }

private:
    std::array<std::string_view, numeroopzioni> testi;
};
TestiOpzioni testipredefiniti();

// The message that refuses an option's text; the usage's lines of an option
// ("  --tolleranza T  tolleranza delle parti in per cento, da 0 a 50 (5)",
// a long one continued under its description, without the last newline);
// its range in words ("da 0 a 50 (5)").
const std::string& messaggioopzione(Opzione opzione);
std::string rigauso(Opzione opzione);
std::string intervallo(Opzione opzione);

// A design the analysis does not take, beyond the refusals of "Calcola": a
// negative f, or negative RL and Rs, have no band, parts or stress that a
// builder could mean.
extern const std::string_view messaggiofrequenzapositiva;
extern const std::string_view messaggioresistenzepositive;

// The two forms as every view names them, with their parts from the
// generator to the load.
struct NomiForma {
    std::string_view chiave; // the JSON key
    std::string_view nome; // the name every view gives it
    std::string_view sigla; // in the sweep's columns
    std::array<std::string_view, numeroparti> simboli; // as the drawings mark the parts
    std::array<std::string_view, numeroparti> parti; // each part in words
};
extern const std::array<NomiForma, numeroforme> nomiforme;
// The three places of a part, as JSON keys.
extern const std::array<std::string_view, numeroparti> chiaviparti;
// The forms' keys in words, "passabasso oppure passaalto", as the command
// line names a form to export.
std::string chiaviforme();

// The significant digits of each kind of figure, in the text, the table and
// the plot alike.
inline constexpr int cifrevalore = 6; // L, C, Zi, SWR
inline constexpr int cifrescarto = 3; // a standard value's deviation
inline constexpr int cifregamma = 4; // |Γ|, return loss
inline constexpr int cifrefrequenza = 7; // band edges, the sweep's frequencies
inline constexpr int cifreopzione = 5; // tolerance, power, SWR limits, stress
inline constexpr int cifreasse = 4; // the plot's axes
inline constexpr int cifreperdita = 4; // insertion loss, dB
inline constexpr int cifrerendimento = 5; // efficiency, per cent

// The analysis' window and the page's dialog: one text each. A caption
// carries its mnemonic after '&' (the page shows it without).
struct TestiFinestraAnalisi {
    std::string_view titolo;
    std::string_view nessunarete; // nothing calculated yet, or cleared
    std::string_view nondisponibile; // the page's module did not come or does not start
    std::string_view fallita; // the page's module stopped on these values
    std::string_view tabella; // the table's caption, for a screen reader
    std::string_view voce; // the first column's header
    std::string_view grafico; // the SWR plot, for a screen reader
    std::string_view graficosmith; // the Smith chart, for a screen reader
    std::string_view graficoperdita; // the insertion loss plot, for a screen reader
    std::string_view copia;
    std::string_view copiaaccessibile;
    std::string_view salvasvg;
    std::string_view salvasvgaccessibile;
    std::string_view salvapng;
    std::string_view salvapngaccessibile;
    std::string_view salvacsv; // the sweep as CSV
    std::string_view salvacsvaccessibile;
    std::string_view chiudi;
    std::string_view chiudiaccessibile;
    // The page's downloads: each plot as SVG, the sweep as CSV.
    std::string_view scaricaros;
    std::string_view scaricasmith;
    std::string_view scaricaperdita;
    std::string_view scaricacsv;
    std::string_view copiacollegamento; // the page's link to the design on show
    std::string_view suggerimento; // over the drawings of the main window
    std::string_view analizzarete; // the result boxes' menu entry
    std::string_view nonsalvato; // a plot's save that failed: %1 is the path
    std::string_view nonsalvatacsv; // the sweep's save that failed: %1 is the path
    std::string_view viste; // the tabs of the table and the plots, for a screen reader
    std::string_view schedatabella; // the table's tab, where it has no room beside the plots
    std::string_view schedaros; // the SWR plot's tab
    std::string_view schedasmith; // the Smith chart's tab
    std::string_view schedaperdita; // the insertion loss plot's tab
    // Over a table and plots left from the last options accepted while the
    // ones written are refused: %1 lists those accepted (notasuperata).
    std::string_view superata;
    // The exports of a form: the window's button, with a menu of each kind
    // for each form, and what a screen reader calls it; what the save dialog
    // calls each kind; the page's downloads, %1 the form's name; and a file
    // that could not be written (%1 its path).
    std::string_view esporta;
    std::string_view esportaaccessibile;
    std::string_view esportatouchstoneaccessibile;
    std::string_view esportaspiceaccessibile;
    std::string_view scaricatouchstone;
    std::string_view scaricatouchstoneaccessibile;
    std::string_view scaricaspice;
    std::string_view scaricaspiceaccessibile;
    std::string_view nonesportato;
};
extern const TestiFinestraAnalisi testifinestraanalisi;

// The exported files: the extension their readers expect, and the type a
// save dialog names.
struct FileEsportato {
    std::string_view estensione;
    std::string_view tipo;
};
inline constexpr FileEsportato filetouchstone{"s2p", "File Touchstone"};
inline constexpr FileEsportato filespice{"cir", "Netlist SPICE"};

// The note over an analysis left from the options `accettate` while the
// ones written are refused: superata with the options a control shows.
std::string notasuperata(const TestiOpzioni& accettate);

// What the status line says of the design on show: its f, RL and Rs as
// numbers, with `separatore` as decimal separator.
std::string testoretemostrata(const Analisi& analisi, std::string_view separatore);

// The design that a saved plot or sweep belongs to, with a point: "f = 14.2
// MHz, RL = 50 Ω, Rs = 300 Ω, serie E12, QL 100, QC 1000"; and as a file's
// name, `radice` first: "ros-f14.2MHz-RL50ohm-Rs300ohm-E12-QL100-QC1000.svg".
std::string testoprogetto(const Analisi& analisi);
std::string nomefile(const Analisi& analisi, std::string_view radice, std::string_view estensione);

// A name with every hyphen made a non-breaking one (U+2011), for a heading
// that a narrow column may break at its blanks only: "Passa‑basso C‑L‑C".
std::string senzaacapo(std::string_view nome);

} // namespace quorvin
