#include "testoanalisi.h"

#include "scrivibreve.h"
#include "scrivicifre.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace quorvin {

namespace {

constexpr std::array<std::string_view, 5> nomiserie{"E6", "E12", "E24", "E48", "E96"};
constexpr std::array<std::string_view, numeroforme> titoliforme{"Passa-basso (C-L-C)", "Passa-alto (L-C-L)"};
constexpr std::array<std::array<std::string_view, numeroparti>, numeroforme> nomiparti{{
    {"C verso il generatore", "L in serie", "C verso il carico"},
    {"L verso il generatore", "C in serie", "L verso il carico"},
}};

class Scrittore {
public:
    Scrittore(std::string_view separatore)
        : separatore_(separatore)
    {
    }
    std::string testo;

    Scrittore& operator<<(std::string_view parte)
    {
        testo += parte;
        return *this;
    }

    Scrittore& numero(double x, int cifre = 5)
    {
        testo += std::isfinite(x) ? scrivicifre(x, cifre, separatore_) : "infinito";
        return *this;
    }
    Scrittore& numero(const std::optional<double>& x, int cifre = 5)
    {
        if (!x) {
            testo += "infinito";
            return *this;
        }
        return numero(*x, cifre);
    }
    // The shortest text that reads back as the same double, for the inputs and the standard values.
    Scrittore& esatto(double x)
    {
        char buffer[40];
        const char* fine = scrivibreve(buffer, x);
        for (const char* p = buffer; p != fine; ++p) {
            if (*p == '.') {
                testo += separatore_;
            } else {
                testo += *p;
            }
        }
        return *this;
    }

private:
    std::string_view separatore_;
};

void adattamento(Scrittore& s, std::string_view come, const Adattamento& a)
{
    s << "  " << come << ": Zi = ";
    s.numero(a.Re, 6) << " Ω di parte reale e ";
    s.numero(a.Im, 6) << " Ω di parte immaginaria, |Γ| = ";
    s.numero(a.gamma, 4) << ", perdita di ritorno ";
    if (a.perditaritorno) {
        s.numero(*a.perditaritorno, 4) << " dB";
    } else {
        s << "infinita";
    }
    s << ", ROS ";
    s.numero(a.ROS, 6) << "\n";
}

void banda(Scrittore& s, double limite, std::string_view come, const Banda& b)
{
    s << "  Banda con ROS ≤ ";
    s.numero(limite) << ", " << come << ": ";
    if (!b.esiste) {
        s << "nessuna banda (il ROS a f supera già ";
        s.numero(limite) << ")\n";
        return;
    }
    if (b.inferiore) {
        s << "da ";
        s.numero(*b.inferiore, 7) << " MHz";
    } else {
        s << "fino alla continua";
    }
    if (b.superiore) {
        s << (b.inferiore ? " a " : " in basso, fino a ");
        s.numero(*b.superiore, 7) << " MHz";
        if (!b.inferiore) {
            s << " in alto";
        }
    } else {
        s << ", senza limite superiore";
    }
    s << "\n";
}

std::string_view segno(int k)
{
    return k < 0 ? " -" : k > 0 ? " +" : "";
}

void forma(Scrittore& s, const Analisi& a, std::size_t k)
{
    const AnalisiForma& f = a.forme[k];
    const std::string_view serie = nomiserie[static_cast<std::size_t>(a.opzioni.serie)];
    s << titoliforme[k] << "\n";
    adattamento(s, "Con i valori ideali", f.ideale);
    adattamento(s, "Con i valori normalizzati", f.normalizzato);
    for (std::size_t l = 0; l < limitiROS.size(); ++l) {
        banda(s, limitiROS[l], "valori ideali", f.bandaideale[l]);
        banda(s, limitiROS[l], "valori normalizzati", f.bandanormalizzata[l]);
    }
    s << "  Tolleranza ±";
    s.numero(a.opzioni.tolleranza) << " % sui valori " << serie << ": ROS peggiore a f ";
    s.numero(f.ROSpeggiore, 6) << ", con ";
    for (std::size_t p = 0; p < numeroparti; ++p) {
        const int c = f.combinazionepeggiore[p];
        s << (p == 0 ? "" : p + 1 == numeroparti ? " e " : ", ") << nomiparti[k][p];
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
        s << "    " << nomiparti[k][p] << ": ";
        s.numero(z.Vefficace) << " V efficaci, ";
        s.numero(z.Vpicco) << " V di picco, ";
        s.numero(z.Iefficace) << " A efficaci\n";
    }
}

void normalizzato(Scrittore& s, std::string_view nome, std::string_view unita, const Normalizzato& n)
{
    s << nome << " = ";
    s.numero(n.ideale, 6) << " " << unita << ", normalizzato ";
    s.esatto(n.normalizzato) << " " << unita << " (" << (n.scarto >= 0 ? "+" : "");
    s.numero(n.scarto, 3) << " %)\n";
}

} // namespace

std::string testoanalisi(const Analisi& a, std::string_view separatore)
{
    Scrittore s(separatore);
    s.testo.reserve(4096 + 96 * a.frequenze.size());
    s << "Analisi della rete adattatrice a Pi greco\n";
    s << "f = ";
    s.esatto(a.f) << " MHz, RL = ";
    s.esatto(a.RL) << " Ω, Rs = ";
    s.esatto(a.Rs) << " Ω\n";
    if (a.RL == a.Rs) {
        s << "RL è uguale a Rs: non occorre rete adattatrice; qui si analizza comunque la rete progettata.\n";
    }
    s << "Serie " << nomiserie[static_cast<std::size_t>(a.opzioni.serie)] << ", tolleranza ±";
    s.numero(a.opzioni.tolleranza) << " %, potenza sul carico ";
    s.numero(a.opzioni.potenza) << " W\n\n";
    normalizzato(s, "L", "µH", a.L);
    normalizzato(s, "C", "pF", a.C);
    for (std::size_t k = 0; k < numeroforme; ++k) {
        s << "\n";
        forma(s, a, k);
    }

    s << "\nSpazzata da f/2 a 2f, " << std::to_string(a.frequenze.size())
      << " punti (ROS e perdita di ritorno in dB; PB passa-basso, PA passa-alto):\n";
    s << "f (MHz)\tROS PB ideale\tROS PB normalizzato\tROS PA ideale\tROS PA normalizzato"
         "\tPR PB ideale\tPR PB normalizzato\tPR PA ideale\tPR PA normalizzato\n";
    const AnalisiForma& pb = a.forme[passabasso];
    const AnalisiForma& pa = a.forme[passaalto];
    for (std::size_t k = 0; k < a.frequenze.size(); ++k) {
        s.numero(a.frequenze[k], 7) << "\t";
        s.numero(pb.ROSideale[k], 6) << "\t";
        s.numero(pb.ROSnormalizzato[k], 6) << "\t";
        s.numero(pa.ROSideale[k], 6) << "\t";
        s.numero(pa.ROSnormalizzato[k], 6) << "\t";
        s.numero(pb.perditaideale[k], 4) << "\t";
        s.numero(pb.perditanormalizzata[k], 4) << "\t";
        s.numero(pa.perditaideale[k], 4) << "\t";
        s.numero(pa.perditanormalizzata[k], 4) << "\n";
    }
    return std::move(s.testo);
}

} // namespace quorvin
