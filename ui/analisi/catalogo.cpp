/*
 * Keeps the analysis' option table and the Italian texts built around it, so that bounds, defaults
 * and setters are written in one place. Refusals, ranges, usage lines and the note on superseded
 * options are assembled from the table's rows, and the same rows check and store the values a user
 * types. Rows are reached by casting an Opzione to an index, which ties their order to the
 * enumeration. The remaining functions write a finished analysis' figures into captions and file
 * names.
 */
#include "catalogo.h"

#include "scriviesatto.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace quorvin {

namespace {

// The setters share one signature, with a double even for a choice, so that the table can hold
// them as plain pointers. They check nothing: the caller must already have held the value to its
// row's bounds, or found it as a place among the option's names.
void impostaserie(OpzioniAnalisi& o, double k)
{
    o.serie = static_cast<Serie>(k);
}
void impostatolleranza(OpzioniAnalisi& o, double v)
{
    // -0.0 equals 0 and so passes the lower bound; adding +0.0 turns it into +0.0, where a plain
    // assignment would keep the sign.
    o.tolleranza = v + 0.0; // "-0" is 0
}
void impostapotenza(OpzioniAnalisi& o, double v)
{
    o.potenza = v;
}
void impostapunti(OpzioniAnalisi& o, double v)
{
    // The cast loses nothing, since the row admits whole numbers from 2 to 10001 only.
    o.punti = static_cast<int>(v);
}
void impostaQL(OpzioniAnalisi& o, double v)
{
    o.QL = v;
}
void impostaQC(OpzioniAnalisi& o, double v)
{
    o.QC = v;
}
void impostariferimento(OpzioniAnalisi& o, double v)
{
    o.riferimento = v;
}
void impostavalori(OpzioniAnalisi& o, double k)
{
    o.valori = static_cast<Valori>(k);
}

std::string intero(long long n)
{
    // The longest long long takes 20 characters with its sign, so to_chars cannot run out of room
    // and its error code is not looked at.
    char cifre[24];
    return {cifre, std::to_chars(cifre, cifre + sizeof cifre, n).ptr};
}

// "fra 0 e 50", "maggiore di 0 e non oltre 1000000".
std::string limiti(const DescrizioneOpzione& d)
{
    return d.minimoescluso ? "maggiore di " + intero(d.minimo) + " e non oltre " + intero(d.massimo)
                           : "fra " + intero(d.minimo) + " e " + intero(d.massimo);
}

// "E6, E12, E24, E48 oppure E96".
std::string elencoscelte(Opzione opzione, std::string_view ultimaseparazione)
{
    const std::span<const std::string_view> nomi = scelte(opzione);
    std::string elenco;
    for (std::size_t k = 0; k < nomi.size(); ++k) {
        // The last separator goes before the final name only: two names give "normalizzati oppure
        // ideali", and a single name would get none.
        elenco += k == 0 ? "" : k + 1 == nomi.size() ? ultimaseparazione : ", ";
        elenco += nomi[k];
    }
    return elenco;
}

std::string scrivimessaggio(const DescrizioneOpzione& d)
{
    if (!d.numerica) {
        return std::string(d.soggetto) + " " + elencoscelte(d.opzione, " oppure ") + ".";
    }
    if (d.intera) {
        return std::string(d.soggetto) + " un numero intero " + limiti(d) + ".";
    }
    const std::string unita = d.unitaparola.empty() ? "" : " (" + std::string(d.unitaparola) + ")";
    return std::string(d.soggetto) + " un numero " + limiti(d) + unita
        + ", con il punto come separatore decimale. Ad es: " + std::string(d.esempi);
}

} // namespace

// Row k must describe the enumerator of value k, because descrizione, TestiOpzioni and
// messaggioopzione index by that number; a new option needs its enumerator, its row and
// numeroopzioni changed together. A default is a text read just as a typed one, so it must satisfy
// its own row. An excluded minimum refuses the bound itself: potenza takes 0.5 but not 0.
const std::array<DescrizioneOpzione, numeroopzioni> opzionianalisi{{
    {Opzione::serie, "serie", "E12", "S", "serie dei valori normalizzati", false, 0, false, 0, false,
        "La serie dei valori normalizzati deve essere", "", "", "&Serie", "", "Serie dei valori normalizzati",
        impostaserie},
    {Opzione::tolleranza, "tolleranza", "5", "T", "tolleranza delle parti in per cento", true, 0, false, 50, false,
        "La tolleranza deve essere", "per cento", "5 , 2.5", "&Tolleranza ±", "%", "Tolleranza delle parti [%]",
        impostatolleranza},
    {Opzione::potenza, "potenza", "100", "P", "potenza sul carico in watt", true, 0, true, 1000000, false,
        "La potenza deve essere", "watt", "100 , 1.5E3", "&Potenza sul carico", "W", "Potenza sul carico [W]",
        impostapotenza},
    {Opzione::punti, "punti", "401", "N", "frequenze della spazzata", true, 2, false, 10001, true,
        "I punti della spazzata devono essere", "", "", "", "", "", impostapunti},
    // An air-core coil's Q, and a mica or C0G capacitor's, as the parts a
    // builder of such a network would likely buy.
    {Opzione::QL, "QL", "100", "Q", "fattore di merito a vuoto degli induttori", true, 1, false, 1000000, false,
        "Il fattore di merito QL degli induttori deve essere", "", "100 , 250", "Q&L induttori", "",
        "Fattore di merito a vuoto degli induttori", impostaQL},
    {Opzione::QC, "QC", "1000", "Q", "fattore di merito a vuoto dei condensatori", true, 1, false, 1000000, false,
        "Il fattore di merito QC dei condensatori deve essere", "", "1000 , 5E3", "&QC condensatori", "",
        "Fattore di merito a vuoto dei condensatori", impostaQC},
    // What the exports (Touchstone, SPICE) alone read: the usual 50 Ω of
    // instruments and cables, and the network one would build.
    {Opzione::riferimento, "riferimento", "50", "Z0", "impedenza di riferimento in ohm", true, 0, true, 1000000, false,
        "L'impedenza di riferimento Z0 deve essere", "ohm", "50 , 75", "", "", "", impostariferimento},
    {Opzione::valori, "valori", "normalizzati", "V", "parti esportate", false, 0, false, 0, false,
        "I valori delle parti esportate devono essere", "", "", "", "", "", impostavalori},
}};

const DescrizioneOpzione& descrizione(Opzione opzione)
{
    return opzionianalisi[static_cast<std::size_t>(opzione)];
}

std::span<const std::string_view> scelte(Opzione opzione)
{
    switch (opzione) {
    case Opzione::serie:
        return nomiserie;
    case Opzione::valori:
        return nomivalori;
    // An option whose row is not numeric needs a case above: with this empty list analizza would
    // find no name and refuse whatever was written.
    default:
        return {};
    }
}

std::optional<Serie> serieda(std::string_view nome)
{
    // Names match exactly, capitals included: "e12" gives none.
    for (std::size_t k = 0; k < nomiserie.size(); ++k) {
        if (nomiserie[k] == nome) {
            return static_cast<Serie>(k);
        }
    }
    return std::nullopt;
}

// The parentheses are needed: ({}) passes an empty list to the constructor below, while plain
// braces would choose this constructor again.
TestiOpzioni::TestiOpzioni()
    : TestiOpzioni({})
{
}

TestiOpzioni::TestiOpzioni(std::initializer_list<std::string_view> primi)
{
    for (std::size_t k = 0; k < numeroopzioni; ++k) {
        // A text that is given is kept even when empty; only missing places take the default. So
        // {"E24"} changes the series and leaves the tolerance at "5", and texts past the last
        // option are ignored. Views are stored, not copies, so the caller's strings must outlive
        // this object.
        testi[k] = k < primi.size() ? primi.begin()[k] : opzionianalisi[k].predefinita;
    }
}

TestiOpzioni testipredefiniti()
{
    return {};
}

// The first call builds the messages of the whole table, whichever option asked. A reference to
// lasting strings is returned because EsitoAnalisi keeps just a view of the message.
const std::string& messaggioopzione(Opzione opzione)
{
    // Written once, on first use, and kept for the program's life.
    static const std::array<std::string, numeroopzioni> messaggi = [] {
        std::array<std::string, numeroopzioni> m;
        for (std::size_t k = 0; k < numeroopzioni; ++k) {
            m[k] = scrivimessaggio(opzionianalisi[k]);
        }
        return m;
    }();
    return messaggi[static_cast<std::size_t>(opzione)];
}

std::string intervallo(Opzione opzione)
{
    const DescrizioneOpzione& d = descrizione(opzione);
    const std::string predefinita = " (" + std::string(d.predefinita) + ")";
    if (!d.numerica) {
        return elencoscelte(opzione, ", ") + predefinita;
    }
    // An excluded minimum is worded differently: potenza gives "oltre 0 e fino a 1000000 (100)".
    return (d.minimoescluso ? "oltre " + intero(d.minimo) + " e fino a " : "da " + intero(d.minimo) + " a ")
        + intero(d.massimo) + predefinita;
}

std::string rigauso(Opzione opzione)
{
    const DescrizioneOpzione& d = descrizione(opzione);
    // As GNU programs lay out their help: the descriptions in one column from
    // the 19th, a name too long for it alone on its line, and the range on a
    // line of its own where it would pass the 79th column.
    constexpr std::size_t colonna = 18;
    constexpr std::size_t larghezza = 79;
    const std::string acapo = "\n" + std::string(colonna, ' ');
    std::string riga = "  --" + std::string(d.nome) + " " + std::string(d.segnaposto);
    // A head of exactly 18 characters breaks too, as no blank would be left before the
    // description: "  --riferimento Z0" has 18 and breaks, "  --tolleranza T" has 16 and gets two
    // blanks.
    riga += riga.size() < colonna ? std::string(colonna - riga.size(), ' ') : acapo;
    riga += std::string(d.descrizione) + (d.numerica ? "," : ":");
    const std::string campo = intervallo(opzione);
    const std::size_t acapoultimo = riga.rfind('\n');
    // Only the last line counts towards the width. Sizes are in bytes, which equal columns as long
    // as the rows' names and descriptions stay ASCII.
    const std::size_t usate = riga.size() - (acapoultimo == std::string::npos ? 0 : acapoultimo + 1);
    // The 1 is the blank before the range. For riferimento 50 + 1 + 29 = 80 passes 79, so the
    // range moves down; for potenza 45 + 1 + 30 = 76 and it stays.
    return riga + (usate + 1 + campo.size() > larghezza ? acapo : " ") + campo;
}

const std::string_view messaggiofrequenzapositiva = "L'analisi della rete vale soltanto per una frequenza f positiva.";
const std::string_view messaggioresistenzepositive
    = "L'analisi della rete vale soltanto per resistenze RL e Rs positive.";

const std::array<NomiForma, numeroforme> nomiforme{{
    {"passabasso", "Passa-basso C-L-C", "PB", {"C", "L", "C"},
        {"C verso il generatore", "L in serie", "C verso il carico"}},
    {"passaalto", "Passa-alto L1-C1-L1", "PA", {"L1", "C1", "L1"},
        {"L1 verso il generatore", "C1 in serie", "L1 verso il carico"}},
}};

const std::array<std::string_view, numeroparti> chiaviparti{"generatore", "serie", "carico"};

std::string chiaviforme()
{
    std::string elenco;
    for (std::size_t k = 0; k < nomiforme.size(); ++k) {
        elenco += k == 0 ? "" : k + 1 == nomiforme.size() ? " oppure " : ", ";
        elenco += nomiforme[k].chiave;
    }
    return elenco;
}

// The texts are matched to the members of TestiFinestraAnalisi by position alone. As the members
// share one type, a text added or moved out of step still compiles and shifts those after it, so
// change both lists together.
const TestiFinestraAnalisi testifinestraanalisi{
    "Analisi della rete",
    "Nessuna rete da analizzare: premi «Calcola» nella finestra principale.",
    "L'analisi non è disponibile: quorvin-analisi.wasm non è arrivato o non si avvia.",
    "L'analisi di questi valori si è interrotta: cambia un valore per riprovare.",
    "Analisi delle due forme",
    "Voce",
    "Grafico del ROS in funzione della frequenza",
    "Carta di Smith del coefficiente di riflessione",
    "Grafico della perdita di inserzione in funzione della frequenza",
    "&Copia",
    "Copia l'analisi negli appunti",
    "Salva grafico S&VG…",
    "Salva il grafico come SVG",
    "Salva grafico P&NG…",
    "Salva il grafico come PNG",
    "Salva spa&zzata CSV…",
    "Salva la spazzata come CSV",
    "C&hiudi",
    "Chiudi l'analisi",
    "Scarica il grafico del ROS (SVG)",
    "Scarica la carta di Smith (SVG)",
    "Scarica la perdita di inserzione (SVG)",
    "Scarica la spazzata CSV",
    "Copia collegamento",
    "Fai clic per analizzare la rete (F3)",
    "Analizza la rete…",
    "Il grafico non è stato salvato: impossibile scrivere «%1».",
    "La spazzata non è stata salvata: impossibile scrivere «%1».",
    "Viste dell'analisi",
    "T&abella",
    "&ROS",
    "S&mith",
    "Per&dita",
    "Tabella e grafici restano quelli delle ultime opzioni valide (%1): correggi l'opzione per aggiornarli.",
    "&Esporta…",
    "Esporta la rete per altri programmi: Touchstone, SPICE",
    "Esporta i parametri S in un file Touchstone",
    "Esporta la rete come netlist SPICE",
    "Touchstone",
    "Scarica il file Touchstone della forma %1",
    "SPICE",
    "Scarica la netlist SPICE della forma %1",
    "Il file non è stato salvato: impossibile scrivere «%1».",
};

std::string notasuperata(const TestiOpzioni& accettate)
{
    std::string elenco;
    for (const DescrizioneOpzione& d : opzionianalisi) {
        // Options without a caption have no control in the window, so punti, riferimento and
        // valori stay out of the note.
        if (d.didascalia.empty()) {
            continue;
        }
        // A no-break space ties a number to its unit, so a line cannot end between "5" and "%".
        elenco += (elenco.empty() ? "" : ", ") + std::string(d.nome) + " "
            + std::string(accettate[static_cast<std::size_t>(d.opzione)])
            + (d.unita.empty() ? "" : "\u00a0" + std::string(d.unita));
    }
    const std::string_view modello = testifinestraanalisi.superata;
    const std::size_t segnaposto = modello.find("%1");
    // The template must contain "%1". Without it find returns npos, npos + 2 wraps round to 1, and
    // nearly the whole sentence would be written twice.
    return std::string(modello.substr(0, segnaposto)) + elenco + std::string(modello.substr(segnaposto + 2));
}

std::string testoretemostrata(const Analisi& a, std::string_view separatore)
{
    return "Rete dell'ultimo «Calcola»: f = " + scriviesatto(a.f, separatore)
        + " MHz, RL = " + scriviesatto(a.RL, separatore) + " Ω, Rs = " + scriviesatto(a.Rs, separatore) + " Ω.";
}

// The point is fixed here, unlike in testoretemostrata, so the text does not vary with the
// separator a front end uses.
std::string testoprogetto(const Analisi& a)
{
    const auto numero = [](double x) { return scriviesatto(x, "."); };
    return "f = " + numero(a.f) + " MHz, RL = " + numero(a.RL) + " Ω, Rs = " + numero(a.Rs) + " Ω, serie "
        + std::string(nomeserie(a.opzioni.serie)) + ", QL " + numero(a.opzioni.QL) + ", QC " + numero(a.opzioni.QC);
}

// The point before the extension is added here, so `estensione` comes without one. Tolerance,
// power and sweep points are not part of the name: analyses that differ only in these share it.
std::string nomefile(const Analisi& a, std::string_view radice, std::string_view estensione)
{
    // The shortest texts of the numbers, a few characters whatever was typed.
    const auto numero = [](double x) { return scriviesatto(x, "."); };
    return std::string(radice) + "-f" + numero(a.f) + "MHz-RL" + numero(a.RL) + "ohm-Rs" + numero(a.Rs) + "ohm-"
        + std::string(nomeserie(a.opzioni.serie)) + "-QL" + numero(a.opzioni.QL) + "-QC" + numero(a.opzioni.QC) + "."
        + std::string(estensione);
}

std::string senzaacapo(std::string_view nome)
{
    std::string testo;
    // Going byte by byte is sound in UTF-8, where the byte of '-' never occurs inside a longer
    // character. Each hyphen becomes three bytes, so the result may be longer than the name.
    for (const char c : nome) {
        testo += c == '-' ? std::string("\u2011") : std::string(1, c);
    }
    return testo;
}

} // namespace quorvin
