/*
 * Turns a finished analysis into one JSON text, built by appending to a single string.
 * ScrittoreJson does the punctuation: a flag tells it whether the next item needs a comma, so the
 * functions that use it just open, name, write and close in order. The small helpers write one
 * kind of result each, forma joins them into one form of the network, and jsonanalisi writes the
 * options, the design and the frequencies before calling forma for each form. Most figures are
 * read from the analysis; the lists taken from spazzatarete are computed while writing.
 */
#include "jsonanalisi.h"

#include "catalogo.h"
#include "rete.h"
#include "scrivibreve.h"
#include "spazzatarete.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

namespace quorvin {

namespace {

// Writes JSON from left to right with no check of nesting: each apri needs a chiudi with the
// matching bracket, and inside an object each value needs its chiave first. The sequence chiave a,
// apri [, valore 1, valore 2, chiudi ], chiave b gives "a":[1,2],"b": with the commas placed by
// virgola.
class ScrittoreJson {
public:
    std::string testo;

    // The shortest text that reads back as the same double; null for a
    // value JSON cannot hold.
    void numero(double x)
    {
        // No comma is written here: valore calls virgola first, and a direct call to numero would
        // run two items together.
        if (!std::isfinite(x)) {
            testo += "null";
            return;
        }
        char cifre[32];
        testo.append(cifre, scrivibreve(cifre, x));
    }
    void numero(const std::optional<double>& x)
    {
        if (x) {
            numero(*x);
        } else {
            testo += "null";
        }
    }
    void intero(int n)
    {
        char cifre[16];
        testo.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, n).ptr);
    }
    // Keys and names are plain ASCII here: no escape is ever needed.
    void chiave(std::string_view nome)
    {
        virgola();
        testo += '"';
        testo += nome;
        testo += "\":";
        // The value after a key takes no comma, though the key itself may have needed one.
        primo = true;
    }
    void apri(char c)
    {
        virgola();
        testo += c;
        primo = true;
    }
    void chiudi(char c)
    {
        testo += c;
        // What follows a closed bracket is its sibling and needs a comma, even when the array or
        // object was empty.
        primo = false;
    }
    void stringa(std::string_view s)
    {
        virgola();
        testo += '"';
        testo += s;
        testo += '"';
        primo = false;
    }
    void valore(double x)
    {
        virgola();
        numero(x);
        primo = false;
    }
    void valore(const std::optional<double>& x)
    {
        virgola();
        numero(x);
        primo = false;
    }
    void valore(int n)
    {
        virgola();
        intero(n);
        primo = false;
    }
    void valore(bool b)
    {
        virgola();
        testo += b ? "true" : "false";
        primo = false;
    }
    // A name of the program's, plain ASCII: no escape is ever needed.
    void valore(std::string_view s)
    {
        // Text has to arrive as a string_view: a bare string literal would prefer the bool
        // overload and come out as true.
        stringa(s);
    }
    template <class T> void campo(std::string_view nome, const T& x)
    {
        chiave(nome);
        valore(x);
    }
    template <class T> void elenco(std::string_view nome, const std::vector<T>& valori)
    {
        chiave(nome);
        apri('[');
        for (const T& x : valori) {
            valore(x);
        }
        chiudi(']');
    }

private:
    // True at the start, after an opening bracket and after a key: the places where the next item
    // takes no comma.
    bool primo = true;
    void virgola()
    {
        if (!primo) {
            testo += ',';
        }
        primo = false;
    }
};

// An object of named values, in the order given: oggetto(s, nome, "Re", a.Re, "Im", a.Im).
void campi(ScrittoreJson&) { }

// Takes the arguments two by two and calls itself with the rest until the empty overload ends it;
// a name without its value does not compile.
template <class T, class... Altri>
void campi(ScrittoreJson& s, std::string_view chiave, const T& valore, const Altri&... altri)
{
    s.campo(chiave, valore);
    campi(s, altri...);
}

template <class... Campi> void oggetto(ScrittoreJson& s, std::string_view nome, const Campi&... coppie)
{
    s.chiave(nome);
    s.apri('{');
    campi(s, coppie...);
    s.chiudi('}');
}

void adattamento(ScrittoreJson& s, std::string_view nome, const Adattamento& a)
{
    oggetto(s, nome, "Re", a.Re, "Im", a.Im, "gamma", a.gamma, "perditaritorno", a.perditaritorno, "ROS", a.ROS);
}

void banda(ScrittoreJson& s, std::string_view nome, const Banda& b)
{
    oggetto(s, nome, "esiste", b.esiste, "spostata", b.spostata, "inferiore", b.inferiore, "superiore", b.superiore);
}

void punto(ScrittoreJson& s, std::string_view nome, const PuntoROS& p)
{
    oggetto(s, nome, "frequenza", p.frequenza, "ROS", p.ROS);
}

std::string_view componente(Forma f, std::size_t parte)
{
    // What a place holds depends on the form as well, so both are needed to find the letter.
    return induttore(f, static_cast<Parte>(parte)) ? "L" : "C";
}

std::string_view verso(Verso v)
{
    return v == Verso::sotto ? "sotto" : v == Verso::sopra ? "sopra" : "uguale";
}

// Γ or Zi at each frequency as [Re, Im].
template <class T> void coppie(ScrittoreJson& s, std::string_view nome, const std::vector<T>& valori)
{
    s.chiave(nome);
    s.apri('[');
    for (const T& g : valori) {
        s.apri('[');
        s.valore(g.Re);
        s.valore(g.Im);
        s.chiudi(']');
    }
    s.chiudi(']');
}

void normalizzato(ScrittoreJson& s, std::string_view nome, const Normalizzato& n)
{
    oggetto(s, nome, "ideale", n.ideale, "normalizzato", n.normalizzato, "scarto", n.scarto);
}

// Writes one form as an object. f must be the form that a was computed for: the component letters
// and the two sweeps near the end come from f, the other figures from a.
void forma(ScrittoreJson& s, const Analisi& analisi, const AnalisiForma& a, Forma f)
{
    s.apri('{');
    s.chiave("parti");
    s.apri('{');
    for (std::size_t p = 0; p < numeroparti; ++p) {
        const ParteScelta& parte = a.parti[p];
        oggetto(s, chiaviparti[p], "componente", componente(f, p), "ideale", parte.ideale, "valore", parte.valore,
            "scarto", parte.scarto, "verso", verso(parte.verso));
    }
    s.chiudi('}');
    adattamento(s, "ideale", a.ideale);
    adattamento(s, "normalizzato", a.normalizzato);
    adattamento(s, "piuvicini", a.piuvicini);
    s.chiave("bande");
    s.apri('[');
    // bandaideale and bandanormalizzata run parallel to limitiROS: entry k of each belongs to
    // limit k.
    for (std::size_t k = 0; k < limitiROS.size(); ++k) {
        s.apri('{');
        s.campo("ROS", limitiROS[k]);
        banda(s, "ideale", a.bandaideale[k]);
        banda(s, "normalizzato", a.bandanormalizzata[k]);
        s.chiudi('}');
    }
    s.chiudi(']');
    s.chiave("minimo");
    s.apri('{');
    punto(s, "ideale", a.minimoideale);
    punto(s, "normalizzato", a.minimonormalizzato);
    s.chiudi('}');
    s.chiave("tolleranza");
    s.apri('{');
    s.campo("ROSpeggiore", a.ROSpeggiore);
    s.chiave("combinazione");
    s.apri('[');
    for (const int segno : a.combinazionepeggiore) {
        s.valore(segno);
    }
    s.chiudi(']');
    s.chiudi('}');
    s.chiave("sollecitazioni");
    s.apri('{');
    for (std::size_t p = 0; p < numeroparti; ++p) {
        const Sollecitazione& z = a.sollecitazioni[p];
        oggetto(s, chiaviparti[p], "componente", componente(f, p), "Vefficace", z.Vefficace, "Vpicco", z.Vpicco,
            "Iefficace", z.Iefficace);
    }
    s.chiudi('}');
    s.chiave("perdite");
    s.apri('{');
    adattamento(s, "adattamento", a.perdite.adattamento);
    s.campo("rendimento", a.perdite.rendimento);
    s.campo("perditainserzione", a.perdite.perditainserzione);
    s.campo("potenzaingresso", a.perdite.potenzaingresso);
    s.chiave("dissipate");
    s.apri('{');
    for (std::size_t p = 0; p < numeroparti; ++p) {
        s.campo(chiaviparti[p], a.perdite.dissipate[p]);
    }
    s.chiudi('}');
    s.chiudi('}');
    s.chiave("armoniche");
    s.apri('[');
    for (std::size_t k = 0; k < armoniche.size(); ++k) {
        s.apri('{');
        s.campo("ordine", armoniche[k]);
        // The harmonic's own frequency, in the unit of f: order 3 of 7 MHz gives 21. A product
        // beyond the range of a double is written as null.
        s.campo("frequenza", armoniche[k] * analisi.f);
        s.campo("perditainserzione", a.perditearmoniche[k]);
        s.chiudi('}');
    }
    s.chiudi(']');
    s.chiave("spazzata");
    s.apri('{');
    s.elenco("ROSideale", a.ROSideale);
    s.elenco("ROSnormalizzato", a.ROSnormalizzato);
    s.elenco("perditaideale", a.perditaideale);
    s.elenco("perditanormalizzata", a.perditanormalizzata);
    coppie(s, "gammaideale", a.gammaideale);
    coppie(s, "gammanormalizzato", a.gammanormalizzato);
    // What the exports' networks give, to check them by.
    const SpazzataRete ideale = spazzatarete(analisi, f, Valori::ideali);
    // The lists with perdite in their name come from this network, while gammanormalizzato above
    // is read from the analysis.
    const SpazzataRete perdite = spazzatarete(analisi, f, Valori::normalizzati);
    coppie(s, "gammaperdite", perdite.gamma);
    coppie(s, "Ziideale", ideale.Zi);
    coppie(s, "Ziperdite", perdite.Zi);
    s.elenco("perditainserzione", a.perditainserzione);
    s.chiudi('}');
    s.chiudi('}');
}

} // namespace

std::string jsonanalisi(const Analisi& analisi)
{
    // Of the thirty-one numbers a frequency, one is the frequency itself and each of the two forms
    // adds fifteen: four single lists, five lists of pairs and the insertion loss.
    ScrittoreJson s;
    // About 24 bytes a number, thirty-one numbers a frequency of the sweep.
    s.testo.reserve(8192 + 744 * analisi.frequenze.size());
    s.apri('{');
    s.campo("f", analisi.f);
    s.campo("RL", analisi.RL);
    s.campo("Rs", analisi.Rs);
    // An exact comparison: an RL that differs from Rs in its last bit already gives false.
    s.campo("collegamentodiretto", analisi.RL == analisi.Rs);
    s.chiave("opzioni");
    s.apri('{');
    // The option keys are taken from descrizione, so a name changed there changes the key in this
    // document too.
    s.chiave(descrizione(Opzione::serie).nome);
    s.stringa(nomeserie(analisi.opzioni.serie));
    s.campo(descrizione(Opzione::tolleranza).nome, analisi.opzioni.tolleranza);
    s.campo(descrizione(Opzione::potenza).nome, analisi.opzioni.potenza);
    s.campo(descrizione(Opzione::punti).nome, analisi.opzioni.punti);
    s.campo(descrizione(Opzione::QL).nome, analisi.opzioni.QL);
    s.campo(descrizione(Opzione::QC).nome, analisi.opzioni.QC);
    s.chiudi('}');
    s.chiave("progetto");
    s.apri('{');
    s.campo("L", analisi.progetto.L);
    s.campo("C", analisi.progetto.C);
    s.campo("XL", analisi.progetto.XL);
    s.campo("XC", analisi.progetto.XC);
    s.chiudi('}');
    normalizzato(s, "L", analisi.L);
    normalizzato(s, "C", analisi.C);
    s.elenco("frequenze", analisi.frequenze);
    s.chiave("forme");
    s.apri('{');
    for (std::size_t k = 0; k < numeroforme; ++k) {
        s.chiave(nomiforme[k].chiave);
        // k indexes the names, the results and the Forma enumeration alike, so the three must keep
        // the same order.
        forma(s, analisi, analisi.forme[k], static_cast<Forma>(k));
    }
    s.chiudi('}');
    s.chiudi('}');
    s.testo += '\n';
    // A member is not moved implicitly on return; without std::move the whole text would be
    // copied.
    return std::move(s.testo);
}

} // namespace quorvin
