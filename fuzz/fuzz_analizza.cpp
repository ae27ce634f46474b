// The analysis on arbitrary field and option texts. It refuses exactly what
// "Calcola" refuses, with its message; else a negative f or negative RL and
// Rs, with its own; else the first option whose text is not a value within
// its bounds, with that option's message; and analyses all the rest. An
// analysis holds together (the bands beside or around f, their edges at the
// limits' side, an SWR of at least 1, the lowest SWR no higher than the one
// at f, an efficiency within 0 and 1, a loss no gain), leaves no figure
// undefined, and no writing shows a number it cannot hold: every plot's lines
// stay within its picture, at its own width and at the narrowest, and the
// sweep's CSV has a record of nineteen fields for each frequency; every
// S-parameter the exports write is of a passive network, and the exports too
// show no undefined number.
#include "analizza.h"
#include "calcola.h"
#include "csvspazzata.h"
#include "graficoanalisi.h"
#include "jsonanalisi.h"
#include "leggi.h"
#include "parametris.h"
#include "reteanalizzata.h"
#include "scrivisvg.h"
#include "spazzatarete.h"
#include "spiceanalisi.h"
#include "tabellaanalisi.h"
#include "testianalisiattesi.h"
#include "testoanalisi.h"
#include "touchstoneanalisi.h"
#include "vistegrafici.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace quorvin::prova {

namespace {

[[noreturn]] void fallisci(const char* perche)
{
    std::fprintf(stderr, "fuzz_analizza: %s\n", perche);
    std::abort();
}

// An option's number as the analysis must read it, said here apart from it:
// digits, '.', 'e', 'E' and '-' only, the whole text one decimal number, a
// value too small for the doubles read as 0 and one too large refused.
std::optional<double> numero(std::string_view testo)
{
    if (testo.empty() || !std::all_of(testo.begin(), testo.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-';
        })) {
        return std::nullopt;
    }
    double valore = 0;
    const auto letto = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (letto.ptr != testo.data() + testo.size()) {
        return std::nullopt;
    }
    if (letto.ec == std::errc::result_out_of_range) {
        // Which end: the first significant digit's place plus the exponent.
        const std::size_t e = testo.find_first_of("eE");
        const std::string_view mantissa = testo.substr(0, e);
        long long esponente = 0;
        if (e != std::string_view::npos
            && std::from_chars(testo.data() + e + 1, testo.data() + testo.size(), esponente).ec != std::errc()) {
            esponente = e + 1 < testo.size() && testo[e + 1] == '-' ? -(1LL << 62) : 1LL << 62;
        }
        const std::size_t punto = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t cifra = mantissa.find_first_of("123456789");
        const long long posto = static_cast<long long>(punto) - static_cast<long long>(cifra) - (cifra < punto ? 0 : 1);
        if (posto + esponente > 0) {
            return std::nullopt;
        }
        valore = 0;
    }
    if (letto.ec != std::errc() && letto.ec != std::errc::result_out_of_range) {
        return std::nullopt;
    }
    return valore;
}

// The options' bounds, in their order: series, tolerance, power, points, QL,
// QC, the exports' reference impedance and values.
std::string_view rifiutoopzione(const std::array<std::string_view, 11>& t)
{
    if (t[3] != "E6" && t[3] != "E12" && t[3] != "E24" && t[3] != "E48" && t[3] != "E96") {
        return attesoserie;
    }
    const std::optional<double> tolleranza = numero(t[4]);
    if (!tolleranza || !(*tolleranza >= 0 && *tolleranza <= 50)) {
        return attesotolleranza;
    }
    const std::optional<double> potenza = numero(t[5]);
    if (!potenza || !(*potenza > 0 && *potenza <= 1e6)) {
        return attesopotenza;
    }
    const std::optional<double> punti = numero(t[6]);
    if (!punti || !(*punti >= 2 && *punti <= 10001 && std::floor(*punti) == *punti)) {
        return attesopunti;
    }
    for (const auto& [k, messaggio] : {std::pair{7, attesoQL}, std::pair{8, attesoQC}}) {
        const std::optional<double> Q = numero(t[static_cast<std::size_t>(k)]);
        if (!Q || !(*Q >= 1 && *Q <= 1e6)) {
            return messaggio;
        }
    }
    const std::optional<double> Z0 = numero(t[9]);
    if (!Z0 || !(*Z0 > 0 && *Z0 <= 1e6)) {
        return attesoriferimento;
    }
    if (t[10] != "normalizzati" && t[10] != "ideali") {
        return attesovalori;
    }
    return {};
}

void controllaros(const std::optional<double>& ROS)
{
    if (ROS && !(*ROS >= 1 && std::isfinite(*ROS))) {
        fallisci("an SWR below 1 or not finite");
    }
}

void definito(double x)
{
    if (std::isnan(x)) {
        fallisci("an undefined figure");
    }
}

void definito(const std::optional<double>& x)
{
    if (x) {
        definito(*x);
    }
}

void adattamento(const Adattamento& m)
{
    definito(m.Re);
    definito(m.Im);
    if (!(m.gamma >= 0 && m.gamma <= 1 + 1e-12)) {
        fallisci("an |Gamma| out of 0 ... 1");
    }
    controllaros(m.ROS);
    definito(m.perditaritorno);
}

// "inf" or "nan" as a number, not within a word such as "infinito".
bool nonnumero(std::string_view testo)
{
    for (const std::string_view parola : {"inf", "nan"}) {
        for (std::size_t i = testo.find(parola); i != std::string_view::npos; i = testo.find(parola, i + 1)) {
            const std::size_t dopo = i + parola.size();
            if (dopo == testo.size() || !(testo[dopo] >= 'a' && testo[dopo] <= 'z')) {
                return true;
            }
        }
    }
    return false;
}

void controllabande(const Analisi& a, const AnalisiForma& forma)
{
    for (const auto* bande : {&forma.bandaideale, &forma.bandanormalizzata}) {
        for (const Banda& b : *bande) {
            if (!b.esiste && (b.inferiore || b.superiore || b.spostata)) {
                fallisci("edges of a band that does not exist");
            }
            if ((b.inferiore && !(*b.inferiore > 0 && std::isfinite(*b.inferiore)))
                || (b.superiore && !(*b.superiore > 0 && std::isfinite(*b.superiore)))
                || (b.inferiore && b.superiore && *b.inferiore > *b.superiore)) {
                fallisci("a band's edges out of order");
            }
            const bool attorno = (!b.inferiore || *b.inferiore <= a.f) && (!b.superiore || *b.superiore >= a.f);
            if (b.esiste && attorno == b.spostata) {
                fallisci("a band beside f that holds it, or one around f that does not");
            }
        }
    }
    for (const PuntoROS* p : {&forma.minimoideale, &forma.minimonormalizzato}) {
        controllaros(p->ROS);
        if (!(p->frequenza >= a.f / 2 && p->frequenza <= 2 * a.f)) {
            fallisci("the lowest SWR outside f/2 ... 2f");
        }
    }
    const auto nonsopra
        = [](const PuntoROS& p, const std::optional<double>& ROS) { return !ROS || (p.ROS && *p.ROS <= *ROS); };
    if (!nonsopra(forma.minimoideale, forma.ideale.ROS)
        || !nonsopra(forma.minimonormalizzato, forma.normalizzato.ROS)) {
        fallisci("the lowest SWR above the SWR at f");
    }
}

void controlla(const Analisi& a)
{
    for (const AnalisiForma& forma : a.forme) {
        for (const Adattamento* m :
            {&forma.ideale, &forma.normalizzato, &forma.piuvicini, &forma.perdite.adattamento}) {
            adattamento(*m);
        }
        controllaros(forma.ROSpeggiore);
        controllabande(a, forma);
        for (const ParteScelta& p : forma.parti) {
            if (!(p.valore > 0 && std::isfinite(p.valore)) || (p.verso == Verso::sotto) != (p.valore < p.ideale)
                || (p.verso == Verso::uguale) != (p.valore == p.ideale)) {
                fallisci("a standard value not below or above as said");
            }
            definito(p.scarto);
        }
        for (const Sollecitazione& s : forma.sollecitazioni) {
            definito(s.Vefficace);
            definito(s.Vpicco);
            definito(s.Iefficace);
        }
        const Perdite& p = forma.perdite;
        if (!(p.rendimento >= 0 && p.rendimento <= 1) || !(p.potenzaingresso >= a.opzioni.potenza)) {
            fallisci("an efficiency out of 0 ... 1");
        }
        for (const double calore : p.dissipate) {
            if (!(calore >= 0)) {
                fallisci("a part that gives power");
            }
        }
        const auto perdita = [](const std::optional<double>& dB) {
            if (dB && !(*dB >= -1e-9 && std::isfinite(*dB))) {
                fallisci("an insertion loss that is a gain");
            }
        };
        perdita(p.perditainserzione);
        for (const auto& dB : forma.perditearmoniche) {
            perdita(dB);
        }
        for (std::size_t k = 0; k < a.frequenze.size(); ++k) {
            controllaros(forma.ROSideale[k]);
            controllaros(forma.ROSnormalizzato[k]);
            definito(forma.perditaideale[k]);
            definito(forma.perditanormalizzata[k]);
            perdita(forma.perditainserzione[k]);
            for (const Riflessione& g : {forma.gammaideale[k], forma.gammanormalizzato[k]}) {
                if (!(std::hypot(g.Re, g.Im) <= 1 + 1e-9)) {
                    fallisci("a Gamma outside the unit circle");
                }
            }
        }
    }
}

// Both forms' networks, as either kind of export describes them: where their
// S-parameters are finite, no more power out of the two-port than in.
void controllaesportazioni(const Analisi& a)
{
    const auto potenza = [](const ParametroS& x, const ParametroS& y) {
        return x.Re * x.Re + x.Im * x.Im + y.Re * y.Re + y.Im * y.Im;
    };
    for (std::size_t k = 0; k < numeroforme; ++k) {
        const auto forma = static_cast<Forma>(k);
        for (const Valori valori : {Valori::normalizzati, Valori::ideali}) {
            for (const Riflessione& g : spazzatarete(a, forma, valori).gamma) {
                if (!(std::hypot(g.Re, g.Im) <= 1 + 1e-9)) {
                    fallisci("an exported network's Gamma outside the unit circle");
                }
            }
            const Rete rete = reteanalizzata(a, forma, valori);
            for (const double f : a.frequenze) {
                const ParametriS s = parametris(rete, f, a.opzioni.riferimento);
                const double ingresso = potenza(s.S11, s.S21);
                const double uscita = potenza(s.S22, s.S12);
                if (std::isfinite(ingresso) && std::isfinite(uscita) && !(ingresso <= 1 + 1e-9 && uscita <= 1 + 1e-9)) {
                    fallisci("an exported two-port that gives power");
                }
            }
        }
        for (const std::string& file : {touchstoneanalisi(a, forma), spiceanalisi(a, forma)}) {
            if (nonnumero(file) || file.empty() || file.back() != '\n') {
                fallisci("an export shows inf or nan, or does not end a line");
            }
        }
    }
}

void verifica(const std::array<std::string_view, 11>& t)
{
    const EsitoAnalisi e = analizza(t[0], t[1], t[2], {t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10]});
    const Esito c = calcola(t[0], t[1], t[2], ".");
    std::string_view atteso;
    if (c.messaggio && c.messaggio->tipo == TipoMessaggio::rifiuto) {
        atteso = c.messaggio->testo;
    } else if (*leggi(t[0]) < 0) {
        atteso = attesofrequenzapositiva;
    } else if (*leggi(t[1]) < 0) {
        atteso = attesoresistenzepositive; // Rs has the same sign, or Calcola refuses
    } else {
        atteso = rifiutoopzione(t);
    }
    if (!atteso.empty()) {
        if (e.analisi || e.messaggio != atteso) {
            fallisci(e.analisi ? "analysed what it must refuse" : "refused with another message");
        }
        return;
    }
    if (!e.analisi || !e.messaggio.empty()) {
        fallisci("refused what Calcola designs, with valid options");
    }

    const Analisi& a = *e.analisi;
    controlla(a);
    controllaesportazioni(a);
    const std::string json = jsonanalisi(a);
    const std::string testo = testoanalisi(a, ",");
    for (const std::string_view vietato : {":inf", ":-inf", "[inf", "nan", ":1e+309"}) {
        if (json.find(vietato) != std::string::npos) {
            fallisci("the JSON holds a number it cannot");
        }
    }
    if (nonnumero(testo)) {
        fallisci("a writing shows inf or nan");
    }
    for (const SezioneAnalisi& sezione : tabellaanalisi(a, ",")) {
        for (const RigaAnalisi& riga : sezione.righe) {
            if (nonnumero(riga.testi[0]) || nonnumero(riga.testi[1])) {
                fallisci("the table shows inf or nan");
            }
        }
    }
    for (const DescrizioneVista& v : vistegrafici) {
        for (const double larghezza : {larghezzaminimagrafico, v.larghezza}) {
            const Grafico g = v.disegna(a, larghezza);
            for (const Linea& l : g.linee) {
                for (const Punto& p : l.punti) {
                    if (!(p.x >= 0 && p.x <= g.larghezza && p.y >= 0 && p.y <= g.altezza)) {
                        fallisci("a plot's line leaves its picture");
                    }
                }
            }
            if (nonnumero(scrivisvg(g))) {
                fallisci("a plot shows inf or nan");
            }
        }
    }
    const std::string csv = csvspazzata(a);
    if (nonnumero(csv) || csv.find('"') != std::string::npos) {
        fallisci("the sweep's CSV shows inf or nan, or quotes");
    }
    std::size_t record = 0;
    for (std::size_t inizio = 0; inizio < csv.size(); ++record) {
        const std::size_t fine = csv.find("\r\n", inizio);
        if (fine == std::string::npos
            || std::count(csv.begin() + static_cast<std::ptrdiff_t>(inizio),
                   csv.begin() + static_cast<std::ptrdiff_t>(fine), ',')
                != 18) {
            fallisci("a record of the sweep's CSV without its nineteen fields or its CRLF");
        }
        inizio = fine + 2;
    }
    if (record != a.frequenze.size() + 1) {
        fallisci("the sweep's CSV without a record for each frequency");
    }
}

} // namespace

} // namespace quorvin::prova

// Eleven lines: f, RL, Rs, series, tolerance, power, points, QL, QC, the
// reference impedance and the values exported (those missing at their
// defaults); the points are held to two digits so that each input runs
// quickly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    std::string_view resto(reinterpret_cast<const char*>(dati), dimensione);
    std::array<std::string_view, 11> testi{"", "", "", "E12", "5", "100", "21", "100", "1000", "50", "normalizzati"};
    for (std::size_t k = 0; k < testi.size() && !resto.empty(); ++k) {
        const auto a_capo = resto.find('\n');
        testi[k] = resto.substr(0, a_capo);
        resto = a_capo == std::string_view::npos ? std::string_view{} : resto.substr(a_capo + 1);
    }
    if (testi[6].size() > 2) {
        testi[6] = testi[6].substr(0, 2);
    }
    quorvin::prova::verifica(testi);
    return 0;
}
