/*
 * Builds the analysis as one Italian text by appending to a single string, held by a small writer
 * that also carries the decimal separator. The helpers each append one sentence or block and hand
 * nothing back, so the order of the calls is the order of the text. The inputs come first, then
 * the two component values, a block for each form and a tab-separated table of the sweep. The
 * figures arrive already worked out: the code here chooses digits, units and wording.
 */
#include "testoanalisi.h"

#include "catalogo.h"
#include "scrivicifre.h"
#include "scriviesatto.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace quorvin {

namespace {

// Each operation returns the writer, so that text and numbers chain in one expression. The
// separator is kept as a view: its characters must outlive the writer.
class ScrittoreTesto {
public:
    ScrittoreTesto(std::string_view separatore)
        : separatore_(separatore)
    {
    }
    std::string testo;

    ScrittoreTesto& operator<<(std::string_view parte)
    {
        testo += parte;
        return *this;
    }

    // Only finite values reach scrivicifre; the others become a word, and a unit that the caller
    // appends still follows it.
    ScrittoreTesto& numero(double x, int cifre = cifreopzione)
    {
        testo += std::isfinite(x) ? scrivicifre(x, cifre, separatore_) : "infinito";
        return *this;
    }
    // An empty optional stands for infinity and gets the same word as a number that is not finite.
    ScrittoreTesto& numero(const std::optional<double>& x, int cifre = cifreopzione)
    {
        if (!x) {
            testo += "infinito";
            return *this;
        }
        return numero(*x, cifre);
    }
    // The shortest text that reads back as the same double, for the inputs and the standard values.
    ScrittoreTesto& esatto(double x)
    {
        testo += scriviesatto(x, separatore_);
        return *this;
    }

private:
    std::string_view separatore_;
};

// Appends the rest of a line and its newline. With `rientro` false it continues a line already
// begun: perdite passes an empty `come` as well, so that its own words run straight into ": Zi =
// ".
void adattamento(ScrittoreTesto& s, std::string_view come, const Adattamento& a, bool rientro = true)
{
    s << (rientro ? "  " : "") << come << ": Zi = ";
    s.numero(a.Re, cifrevalore) << " Ω di parte reale e ";
    s.numero(a.Im, cifrevalore) << " Ω di parte immaginaria, |Γ| = ";
    s.numero(a.gamma, cifregamma) << ", perdita di ritorno ";
    // Handled here and not by the optional overload of numero: that one would write "infinito"
    // with " dB" after it, while the word here agrees with "perdita" and takes no unit.
    if (a.perditaritorno) {
        s.numero(*a.perditaritorno, cifregamma) << " dB";
    } else {
        s << "infinita";
    }
    s << ", ROS ";
    s.numero(a.ROS, cifrevalore) << "\n";
}

// One line for a band whose ends may each be missing. With both ends it reads "da 13 MHz a 15
// MHz"; without the lower, "fino alla continua in basso, fino a 15 MHz in alto"; with neither,
// "fino alla continua, senza limite superiore".
void banda(ScrittoreTesto& s, double limite, std::string_view come, const Banda& b)
{
    s << "  Banda con ROS ≤ ";
    s.numero(limite) << ", " << come << ": ";
    if (!b.esiste) {
        s << "nessuna banda fra f/2 e 2f (il ROS a f supera già ";
        s.numero(limite) << ")\n";
        return;
    }
    if (b.spostata) {
        s << "spostata, il ROS a f supera ";
        s.numero(limite) << "; ";
    }
    if (b.inferiore) {
        s << "da ";
        s.numero(*b.inferiore, cifrefrequenza) << " MHz";
    } else {
        s << "fino alla continua";
    }
    if (b.superiore) {
        s << (b.inferiore ? " a " : " in basso, fino a ");
        s.numero(*b.superiore, cifrefrequenza) << " MHz";
        if (!b.inferiore) {
            s << " in alto";
        }
    } else {
        s << ", senza limite superiore";
    }
    s << "\n";
}

// The space before the sign is part of the text, and the tolerance follows directly. forma deals
// with zero before it calls this.
std::string_view segno(int k)
{
    return k < 0 ? " -" : k > 0 ? " +" : "";
}

// Both indexes are cast to their enumerations, so the loops that pass them must count in the order
// of Forma and Parte. The same part can be an inductor in one form and a capacitor in another,
// hence the question for each pair.
std::string_view unita(std::size_t forma, std::size_t parte)
{
    return induttore(static_cast<Forma>(forma), static_cast<Parte>(parte)) ? "µH" : "pF";
}

std::string_view verso(Verso v)
{
    return v == Verso::sotto ? "il valore sotto" : v == Verso::sopra ? "il valore sopra" : "il valore stesso";
}

void minimo(ScrittoreTesto& s, std::string_view come, const PuntoROS& p)
{
    s << "  ROS minimo fra f/2 e 2f, " << come << ": ";
    s.numero(p.ROS, cifrevalore) << " a ";
    s.numero(p.frequenza, cifrefrequenza) << " MHz\n";
}

// `k` picks both the results and the part names, so a.forme and nomiforme must keep the same
// order.
void perdite(ScrittoreTesto& s, const Analisi& a, std::size_t k)
{
    const AnalisiForma& f = a.forme[k];
    const Perdite& p = f.perdite;
    s << "  Con le perdite, QL = ";
    s.numero(a.opzioni.QL) << " e QC = ";
    s.numero(a.opzioni.QC) << " (valori normalizzati, a f)";
    adattamento(s, "", p.adattamento, false);
    s << "    rendimento ";
    // The efficiency is held as a fraction: 0.95 is written as 95 %.
    s.numero(p.rendimento * 100, cifrerendimento) << " %, perdita di inserzione ";
    s.numero(p.perditainserzione, cifreperdita) << " dB\n    con ";
    s.numero(a.opzioni.potenza) << " W sul carico il generatore eroga ";
    s.numero(p.potenzaingresso) << " W; dissipati:";
    for (std::size_t parte = 0; parte < numeroparti; ++parte) {
        // Joins a list the Italian way: three parts would give "A, B e C". The first part is
        // tested before the last, so a single one would get no " e ".
        s << (parte == 0 ? " " : parte + 1 == numeroparti ? " e " : ", ") << nomiforme[k].parti[parte] << " ";
        s.numero(p.dissipate[parte]) << " W";
    }
    s << "\n  Perdita di inserzione alle armoniche:";
    // The losses are matched to the harmonics by position, so both arrays must keep one order.
    for (std::size_t j = 0; j < armoniche.size(); ++j) {
        s << (j == 0 ? " " : ", ") << std::to_string(armoniche[j]) << "f ";
        s.numero(f.perditearmoniche[j], cifreperdita) << " dB";
    }
    s << "\n";
}

// Writes the whole block of one form, its name first and the lossy results last, through perdite.
// Parts, bands and stresses are matched to their names and limits by index.
void forma(ScrittoreTesto& s, const Analisi& a, std::size_t k)
{
    const AnalisiForma& f = a.forme[k];
    const std::string_view serie = nomeserie(a.opzioni.serie);
    s << nomiforme[k].nome << "\n";
    s << "  Valori " << serie << " scelti, fra quelli sotto e sopra ciascun valore ideale, per il ROS a f più basso:";
    for (std::size_t p = 0; p < numeroparti; ++p) {
        const ParteScelta& parte = f.parti[p];
        s << (p == 0 ? " " : p + 1 == numeroparti ? " e " : ", ") << nomiforme[k].parti[p] << " ";
        // The plus is added by hand for zero and above; a negative deviation brings its own minus
        // from the number.
        s.esatto(parte.valore) << " " << unita(k, p) << " (" << (parte.scarto >= 0 ? "+" : "");
        s.numero(parte.scarto, cifrescarto) << " %, " << verso(parte.verso) << ")";
    }
    s << "\n";
    adattamento(s, "Con i valori ideali", f.ideale);
    adattamento(s, "Con i valori normalizzati", f.normalizzato);
    // These values come from the analysis and not from the form, so each form repeats the same
    // pair; what differs is the match that follows on the same line.
    s << "  Con i valori più vicini, L ";
    s.esatto(a.L.normalizzato) << " µH e C ";
    s.esatto(a.C.normalizzato) << " pF, ";
    adattamento(s, "per confronto", f.piuvicini, false);
    // Ideal and normalised follow each other under each limit, so that the two can be compared
    // line by line.
    for (std::size_t l = 0; l < limitiROS.size(); ++l) {
        banda(s, limitiROS[l], "valori ideali", f.bandaideale[l]);
        banda(s, limitiROS[l], "valori normalizzati", f.bandanormalizzata[l]);
    }
    minimo(s, "valori ideali", f.minimoideale);
    minimo(s, "valori normalizzati", f.minimonormalizzato);
    s << "  Tolleranza ±";
    s.numero(a.opzioni.tolleranza) << " % sui valori " << serie << ": ROS peggiore a f ";
    s.numero(f.ROSpeggiore, cifrevalore) << ", con ";
    for (std::size_t p = 0; p < numeroparti; ++p) {
        // Which way each part strays in the worst case: with a tolerance of 5, a negative entry
        // gives " -5 %", a positive one " +5 %" and zero " nominale".
        const int c = f.combinazionepeggiore[p];
        s << (p == 0 ? "" : p + 1 == numeroparti ? " e " : ", ") << nomiforme[k].parti[p];
        if (c == 0) {
            s << " nominale";
        } else {
            s << segno(c);
            s.numero(a.opzioni.tolleranza) << " %";
        }
    }
    s << "\n  Sollecitazioni con ";
    s.numero(a.opzioni.potenza) << " W sul carico (valori ideali, a f):\n";
    for (std::size_t p = 0; p < numeroparti; ++p) {
        const Sollecitazione& z = f.sollecitazioni[p];
        s << "    " << nomiforme[k].parti[p] << ": ";
        s.numero(z.Vefficace) << " V efficaci, ";
        s.numero(z.Vpicco) << " V di picco, ";
        s.numero(z.Iefficace) << " A efficaci\n";
    }
    perdite(s, a, k);
}

// The parameter `unita` hides the function of that name: the unit is the caller's choice here,
// since L and C are not tied to a form.
void normalizzato(ScrittoreTesto& s, std::string_view nome, std::string_view unita, const Normalizzato& n)
{
    s << nome << " = ";
    s.numero(n.ideale, cifrevalore) << " " << unita << ", normalizzato ";
    s.esatto(n.normalizzato) << " " << unita << " (" << (n.scarto >= 0 ? "+" : "");
    s.numero(n.scarto, cifrescarto) << " %)\n";
}

} // namespace

std::string testoanalisi(const Analisi& a, std::string_view separatore)
{
    ScrittoreTesto s(separatore);
    // An estimate that spares reallocations, not a limit: a row has eleven numbers, at about ten
    // bytes each with its tab. For 201 frequencies it reserves 8192 + 22512 = 30704 bytes.
    s.testo.reserve(8192 + 112 * a.frequenze.size());
    s << "Analisi della rete adattatrice a Pi greco\n";
    s << "f = ";
    s.esatto(a.f) << " MHz, RL = ";
    s.esatto(a.RL) << " Ω, Rs = ";
    s.esatto(a.Rs) << " Ω\n";
    // An exact comparison that only adds a remark; the analysis is written in full either way.
    if (a.RL == a.Rs) {
        s << "RL è uguale a Rs: non occorre rete adattatrice; qui si analizza comunque la rete progettata.\n";
    }
    s << "Serie " << nomeserie(a.opzioni.serie) << ", tolleranza ±";
    s.numero(a.opzioni.tolleranza) << " %, potenza sul carico ";
    s.numero(a.opzioni.potenza) << " W\n\n";
    normalizzato(s, "L", "µH", a.L);
    normalizzato(s, "C", "pF", a.C);
    for (std::size_t k = 0; k < numeroforme; ++k) {
        s << "\n";
        forma(s, a, k);
    }

    const NomiForma& npb = nomiforme[passabasso];
    const NomiForma& npa = nomiforme[passaalto];
    s << "\nSpazzata da f/2 a 2f, " << std::to_string(a.frequenze.size())
      << " punti (ROS, perdita di ritorno PR e, con le perdite, perdita di inserzione PI in dB; " << npb.sigla << " "
      << npb.nome << ", " << npa.sigla << " " << npa.nome << "):\nf (MHz)";
    // The headings come out as quantity, then form, then ideal before normalised. The rows below
    // are written out by hand in that same order, so a column added or moved here must change
    // there too.
    for (const std::string_view grandezza : {"ROS", "PR"}) {
        for (const NomiForma* n : {&npb, &npa}) {
            s << "\t" << grandezza << " " << n->sigla << " ideale\t" << grandezza << " " << n->sigla << " normalizzato";
        }
    }
    s << "\tPI " << npb.sigla << " normalizzato\tPI " << npa.sigla << " normalizzato\n";
    const AnalisiForma& pb = a.forme[passabasso];
    const AnalisiForma& pa = a.forme[passaalto];
    // Each series must hold one entry for each frequency, as one index reads them all. The last
    // column ends with a newline in place of the tab.
    for (std::size_t k = 0; k < a.frequenze.size(); ++k) {
        s.numero(a.frequenze[k], cifrefrequenza) << "\t";
        s.numero(pb.ROSideale[k], cifrevalore) << "\t";
        s.numero(pb.ROSnormalizzato[k], cifrevalore) << "\t";
        s.numero(pa.ROSideale[k], cifrevalore) << "\t";
        s.numero(pa.ROSnormalizzato[k], cifrevalore) << "\t";
        s.numero(pb.perditaideale[k], cifregamma) << "\t";
        s.numero(pb.perditanormalizzata[k], cifregamma) << "\t";
        s.numero(pa.perditaideale[k], cifregamma) << "\t";
        s.numero(pa.perditanormalizzata[k], cifregamma) << "\t";
        s.numero(pb.perditainserzione[k], cifreperdita) << "\t";
        s.numero(pa.perditainserzione[k], cifreperdita) << "\n";
    }
    // The text is a member of the writer, not a local variable, so a plain return would copy it.
    return std::move(s.testo);
}

} // namespace quorvin
