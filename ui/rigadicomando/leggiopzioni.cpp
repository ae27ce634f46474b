/*
 * Turns argv into one Opzioni, going through the arguments once from left to right. Unless
 * --analisi comes first, the arguments are checked against the names of the toolkit's options,
 * which are passed over, and the result is the request for the window. With --analisi the rest
 * goes to a second reader, which fills the fields, the option texts and the format. The first
 * help, version or error met returns at once with a new Opzioni, so nothing read before it is
 * kept.
 */
#include "leggiopzioni.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace quorvin {

namespace {

// Qt's options as QGuiApplication, QApplication and the X11 platform read
// them, the double-dash forms included. Those of the X11 platform are left in
// argv on other platforms, so they cannot be told apart by what Qt removes.
constexpr std::array<std::string_view, 16> opzioniqtconvalore{"platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
    "stylesheet", "display", "name", "visual"};
constexpr std::array<std::string_view, 8> opzioniqtsenzavalore{
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qdevel", "qdebug"};
// Written as -style=NAME rather than -style NAME.
constexpr std::array<std::string_view, 3> opzioniqtconuguale{"style=", "stylesheet=", "qmljsdebugger="};

// The analysis' formats, each an option of its own, the exports followed by
// the form; with "-" only those that one stream can hold, one record or
// document a design, and for the others why not.
struct Formato {
    std::string_view opzione;
    FormatoAnalisi formato;
    // The argument after the option is a form's key, looked up in nomiforme.
    bool conforma;
    std::string_view nonperflusso; // empty: it holds for many designs
};
constexpr std::string_view ungrafico = "un grafico per ogni riga non ha senso in un solo flusso";
constexpr std::string_view unfile = "un file per ogni riga non ha senso in un solo flusso";
constexpr std::array<Formato, 7> formati{{
    {"--json", FormatoAnalisi::json, false, ""},
    {"--svg", FormatoAnalisi::svg, false, ungrafico},
    {"--smith", FormatoAnalisi::smith, false, ungrafico},
    {"--perdita", FormatoAnalisi::perdita, false, ungrafico},
    {"--csv", FormatoAnalisi::csv, false, ""},
    {"--touchstone", FormatoAnalisi::touchstone, true, unfile},
    {"--spice", FormatoAnalisi::spice, true, unfile},
}};

template <std::size_t n> bool tra(std::string_view nome, const std::array<std::string_view, n>& elenco)
{
    return std::find(elenco.begin(), elenco.end(), nome) != elenco.end();
}

Opzioni richiesta(Richiesta r)
{
    Opzioni o;
    o.richiesta = r;
    return o;
}

Opzioni errore(std::string testo)
{
    Opzioni o;
    o.richiesta = Richiesta::errore;
    o.errore = std::move(testo);
    return o;
}

// The analysis' own options, from argv[i], after its three field texts or
// the "-" that reads the designs from standard input.
Opzioni leggianalisi(int i, int argc, const char* const* argv)
{
    Opzioni o;
    o.richiesta = Richiesta::analisi;
    if (i < argc && std::string_view(argv[i]) == "-") {
        o.daingresso = true;
        ++i;
    } else if (argc - i < 3) {
        // For "--analisi 14 50", argc is 4 and i is 2: two arguments are left, one too few.
        return errore("--analisi vuole tre valori: F RL RS, oppure - per leggerli dallo standard input");
    } else {
        for (std::string& campo : o.campi) {
            campo = argv[i++];
        }
    }
    // testiopzioni already holds the defaults, so only these flags tell an option that was given
    // from one that was not.
    std::array<bool, numeroopzioni> date{};
    std::string_view formatodato;
    for (; i < argc; ++i) {
        const std::string_view argomento = argv[i];
        if (argomento == "-h" || argomento == "--help") {
            return richiesta(Richiesta::aiuto);
        }
        if (argomento == "-v" || argomento == "--version") {
            return richiesta(Richiesta::versione);
        }
        bool trovata = false;
        for (const DescrizioneOpzione& d : opzionianalisi) {
            const auto k = static_cast<std::size_t>(d.opzione);
            // The names carry no dashes: a name of five letters matches only an argument of seven
            // characters that starts with "--".
            if (argomento.size() == d.nome.size() + 2 && argomento.starts_with("--") && argomento.substr(2) == d.nome) {
                if (date[k]) {
                    return errore("opzione ripetuta: " + std::string(argomento));
                }
                if (i + 1 == argc) {
                    return errore("manca il valore dell'opzione " + std::string(argomento));
                }
                o.testiopzioni[k] = argv[++i];
                date[k] = true;
                trovata = true;
            }
        }
        if (trovata) {
            continue;
        }
        const auto formato = std::find_if(
            formati.begin(), formati.end(), [argomento](const Formato& f) { return f.opzione == argomento; });
        if (formato != formati.end()) {
            // Repeating a format and mixing two get different messages, so the text first given is
            // kept: "--json --json" is a repeat, "--json --svg" a conflict.
            if (!formatodato.empty()) {
                return errore(formatodato == argomento ? "opzione ripetuta: " + std::string(argomento)
                                                       : std::string(formatodato) + " e " + std::string(argomento)
                            + " si escludono: se ne sceglie uno");
            }
            // daingresso is settled before this loop starts, so the test holds wherever the format
            // stands among the options.
            if (o.daingresso && !formato->nonperflusso.empty()) {
                return errore(
                    std::string(argomento) + " non vale con --analisi -: " + std::string(formato->nonperflusso));
            }
            if (formato->conforma) {
                if (i + 1 == argc) {
                    return errore("manca il valore dell'opzione " + std::string(argomento));
                }
                const std::string_view chiave = argv[++i];
                const auto nota = std::find_if(
                    nomiforme.begin(), nomiforme.end(), [&](const NomiForma& n) { return n.chiave == chiave; });
                if (nota == nomiforme.end()) {
                    return errore("la forma di " + std::string(argomento) + " deve essere " + chiaviforme() + ", non «"
                        + std::string(chiave) + "»");
                }
                // The position in nomiforme becomes the enumerator, so that table must keep the
                // order of Forma.
                o.forma = static_cast<Forma>(nota - nomiforme.begin());
            }
            o.formato = formato->formato;
            formatodato = argomento;
            continue;
        }
        if (!argomento.starts_with('-')) {
            return errore(std::string(o.daingresso ? "valore in più dopo -, che legge i progetti dallo standard input: "
                                                   : "valore in più dopo F RL RS: ")
                + "«" + std::string(argomento) + "»");
        }
        return errore("opzione non riconosciuta con --analisi: " + std::string(argomento));
    }
    // The text format is left only when no format was named, as the table has no entry for it.
    // With "-" JSON takes its place.
    if (o.daingresso && o.formato == FormatoAnalisi::testo) {
        o.formato = FormatoAnalisi::json;
    }
    return o;
}

} // namespace

std::array<std::string, numeroopzioni> Opzioni::predefinite()
{
    std::array<std::string, numeroopzioni> testi;
    for (std::size_t k = 0; k < numeroopzioni; ++k) {
        // Filled by position, while leggianalisi writes at the value of d.opzione: the entry at k
        // in opzionianalisi must be the one whose value is k, or a default would land on another
        // option.
        testi[k] = opzionianalisi[k].predefinita;
    }
    return testi;
}

TestiOpzioni Opzioni::testi() const
{
    TestiOpzioni t;
    for (std::size_t k = 0; k < numeroopzioni; ++k) {
        t[k] = testiopzioni[k];
    }
    return t;
}

Opzioni leggiopzioni(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argomento = argv[i];
        if (argomento == "-h" || argomento == "--help") {
            return richiesta(Richiesta::aiuto);
        }
        if (argomento == "-v" || argomento == "--version") {
            return richiesta(Richiesta::versione);
        }
        if (argomento == "--analisi") {
            // What follows --analisi is read by other rules, so nothing may come before it: in
            // "-reverse --analisi" i is 2 and the line is refused.
            if (i != 1) {
                return errore("--analisi va scritta per prima");
            }
            return leggianalisi(i + 1, argc, argv);
        }
        // The size test also guards argomento[1] below; it refuses an empty argument and a lone
        // "-".
        if (argomento.size() < 2 || argomento[0] != '-') {
            return errore("argomento non previsto: " + std::string(argomento));
        }
        // One dash or two give the same name, so -style and --style are matched alike.
        std::string_view nome = argomento.substr(argomento[1] == '-' ? 2 : 1);
        if (tra(nome, opzioniqtsenzavalore)) {
            continue;
        }
        if (tra(nome, opzioniqtconvalore)) {
            if (i + 1 == argc) {
                return errore("manca il valore dell'opzione " + std::string(argomento));
            }
            // Stepped over unread: in "-title -h" the -h is the title, not a request for help.
            ++i;
            continue;
        }
        const std::size_t uguale = nome.find('=');
        // For "style=fusion" uguale is 5 and the first six characters, "style=", are looked up;
        // "style=" alone has no value (6 < 6 is false) and is refused.
        if (uguale != std::string_view::npos && uguale + 1 < nome.size()
            && tra(nome.substr(0, uguale + 1), opzioniqtconuguale)) {
            continue;
        }
        return errore("opzione non riconosciuta: " + std::string(argomento));
    }
    // Nothing but toolkit options, or no arguments at all: the default request is the window.
    return {};
}

} // namespace quorvin
