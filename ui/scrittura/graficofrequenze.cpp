#include "graficofrequenze.h"

#include "catalogo.h"
#include "logaritmodecimale.h"
#include "scrivicifre.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace quorvin {

namespace {

// Room on the right for half of the widest label under the axis, such as
// 2.469e+200 centred on the last tick.
constexpr double margine = 36;
constexpr double corpotesto = 12;
// A number is no wider than 0.6 of its font size a character: the widest of
// digits, point, "e", "+" and "-" in Liberation Sans and Arial is 0.584.
constexpr double cifralarga = 0.6 * corpotesto;
// Between two numbers under the axis.
constexpr double distacco = 12;
constexpr double log10di2 = 0.30102999566398119521;

constexpr unsigned nero = 0x000000;
constexpr unsigned grigio = 0x6b6b6b;
constexpr unsigned grigiochiaro = 0xd0d0d0;

std::string cifre(double x, int quante = cifreasse)
{
    return scrivicifre(x, quante);
}

// 10^n by products of exact tens: exactly rounded up to 10^22, the same on
// every build beyond.
double potenzadieci(int n)
{
    double p = 1;
    for (int k = 0; k < (n < 0 ? -n : n); ++k) {
        p *= 10;
    }
    return n < 0 ? 1 / p : p;
}

// m × 10^n, exactly rounded while 10^|n| is exact.
double pertenze(double m, int n)
{
    return n < 0 ? m / potenzadieci(-n) : m * potenzadieci(n);
}

// Where the plot lies in a picture of a width: below the default width the
// margins narrow, the legend goes under the axis one curve a line and the
// plot moves down, clear of the title, for the name over its axis.
struct Disposizione {
    double larghezza;
    double altezza;
    double sinistra;
    double destra;
    double alto;
    double basso;
    bool stretta;
    std::size_t righelegenda;
};

Disposizione disponi(double larghezza, std::size_t curve, bool nota)
{
    if (!(larghezza >= larghezzaminimagrafico)) {
        larghezza = larghezzaminimagrafico;
    }
    const bool stretta = larghezza < larghezzagrafico;
    const double alto = stretta ? 56.0 : 48.0;
    const double basso = alto + 236;
    const std::size_t righe = stretta ? curve : (curve + numeroforme - 1) / numeroforme;
    const double legenda = 68 + 22 * static_cast<double>(righe + (nota ? 1 : 0) - 1) + (stretta ? 12 : 16);
    return {larghezza, basso + legenda, stretta ? 44.0 : 64.0, larghezza - margine, alto, basso, stretta, righe};
}

double y(const Disposizione& d, const AsseValori& a, double v)
{
    return d.basso - (v - a.minimo) / (a.massimo - a.minimo) * (d.basso - d.alto);
}

// The curve as the pieces that lie within the plot: an infinite value breaks
// it, and where it leaves the top or the bottom it is cut at the border.
void curva(Grafico& g, const Disposizione& d, const AsseValori& a, const CurvaFrequenze& c)
{
    const std::vector<std::optional<double>>& valori = *c.valori;
    const std::size_t n = valori.size();
    const double passo = (d.destra - d.sinistra) / static_cast<double>(n - 1);
    Linea pezzo{{}, c.colore, 2, c.tratto};
    const auto chiudi = [&] {
        if (pezzo.punti.size() >= 2) {
            g.linee.push_back(pezzo);
        }
        pezzo.punti.clear();
    };
    const auto dentro = [&a](double v) { return v >= a.minimo && v <= a.massimo; };
    for (std::size_t k = 0; k < n; ++k) {
        const double x = d.sinistra + passo * static_cast<double>(k);
        if (!valori[k]) {
            chiudi();
            continue;
        }
        const double v = *valori[k];
        if (k == 0 || !valori[k - 1]) {
            if (dentro(v)) {
                pezzo.punti.push_back({x, y(d, a, v)});
            }
            continue;
        }
        // The straight piece from the point before, cut to the axis' range:
        // [inizio, fine] of its way, entering and leaving at a border.
        const double u = *valori[k - 1];
        double inizio = 0;
        double fine = 1;
        double ingresso = u;
        double uscita = v;
        if (u != v) {
            const double ta = (a.minimo - u) / (v - u);
            const double tb = (a.massimo - u) / (v - u);
            const bool salendo = v > u;
            const double primo = salendo ? ta : tb;
            const double secondo = salendo ? tb : ta;
            if (primo > 0) {
                inizio = primo;
                ingresso = salendo ? a.minimo : a.massimo;
            }
            if (secondo < 1) {
                fine = secondo;
                uscita = salendo ? a.massimo : a.minimo;
            }
        }
        if (!(inizio < fine) || (u == v && !dentro(u))) {
            chiudi();
            continue;
        }
        if (inizio > 0) {
            chiudi();
            pezzo.punti.push_back({x - passo + passo * inizio, y(d, a, ingresso)});
        }
        pezzo.punti.push_back({x - passo + passo * fine, y(d, a, uscita)});
        if (fine < 1) {
            chiudi();
        }
    }
    chiudi();
}

void scritta(Grafico& g, double x, double yb, std::string testo, Ancora ancora, double corpo = corpotesto,
    unsigned colore = nero)
{
    g.scritte.push_back({{x, yb}, std::move(testo), ancora, corpo, colore});
}

void linea(Grafico& g, Punto a, Punto b, unsigned colore, double spessore, Tratto tratto)
{
    g.linee.push_back({{a, b}, colore, spessore, tratto});
}

struct Tacca {
    double x;
    std::string testo;
};

// The frequencies under the axis: the multiples of a step of 1, 2 or 5 times
// a power of ten within the sweep, the finest step whose numbers all fit
// without touching (at least two of them where any step gives two). Counted
// in the sweep's own decade, so that no power of ten leaves the doubles.
std::vector<Tacca> taccheasse(const Disposizione& d, double f, double minima, double massima)
{
    const double centro = (d.sinistra + d.destra) / 2;
    const double scala = (d.destra - d.sinistra) / (2 * log10di2);
    const double lf = logaritmodecimale(f);
    const auto ascissa = [&](double t) { return centro + (logaritmodecimale(t) - lf) * scala; };
    const int decade = static_cast<int>(std::floor(logaritmodecimale(massima)));
    // The sweep's ends in units of that decade: from 0.25 to 10.
    const double dal = pertenze(minima, -decade);
    const double al = pertenze(massima, -decade);
    std::vector<Tacca> migliori;
    for (int n = -3; n <= 0; ++n) {
        for (const int passo : {1, 2, 5}) {
            const double p = pertenze(passo, n);
            const auto primo = static_cast<long long>(std::ceil(dal / p));
            const auto ultimo = static_cast<long long>(std::floor(al / p));
            // Four digits at most, so that each number is written whole.
            if (ultimo * passo >= 10000 || ultimo < primo) {
                continue;
            }
            std::vector<Tacca> tacche;
            bool stanno = true;
            double finora = 0;
            for (long long k = primo; k <= ultimo && stanno; ++k) {
                const double t = pertenze(pertenze(static_cast<double>(k * passo), n), decade);
                if (t < minima || t > massima) {
                    continue;
                }
                Tacca tacca{ascissa(t), cifre(t)};
                const double mezza = cifralarga * static_cast<double>(tacca.testo.size()) / 2;
                stanno = tacca.x - mezza >= (tacche.empty() ? 0 : finora + distacco) && tacca.x + mezza <= d.larghezza;
                finora = tacca.x + mezza;
                tacche.push_back(std::move(tacca));
            }
            if (stanno && tacche.size() >= 2) {
                return tacche;
            }
            if (stanno && migliori.empty()) {
                migliori = std::move(tacche);
            }
        }
    }
    return migliori;
}

} // namespace

Grafico graficofrequenze(const Analisi& analisi, double larghezza, std::string_view titolo, std::string descrizione,
    const AsseValori& asse, const std::vector<CurvaFrequenze>& curve, std::string nota)
{
    const Disposizione d = disponi(larghezza, curve.size(), !nota.empty());
    const double sinistra = d.sinistra;
    const double destra = d.destra;
    Grafico g{d.larghezza, d.altezza, std::move(descrizione), {}, {}};

    // The grid and the limits.
    for (const double t : asse.tacche) {
        const bool limite = std::find(asse.limiti.begin(), asse.limiti.end(), t) != asse.limiti.end();
        if (t != asse.minimo && t != asse.massimo) {
            linea(g, {sinistra, y(d, asse, t)}, {destra, y(d, asse, t)}, limite ? grigio : grigiochiaro, 1,
                limite ? Tratto::punteggiato : Tratto::pieno);
        }
        scritta(g, sinistra - 6, y(d, asse, t) + 4, cifre(t), Ancora::fine);
    }
    const std::vector<Tacca> tacche = taccheasse(d, analisi.f, analisi.frequenze.front(), analisi.frequenze.back());
    for (const Tacca& t : tacche) {
        if (t.x > sinistra && t.x < destra) {
            linea(g, {t.x, d.alto}, {t.x, d.basso}, grigiochiaro, 1, Tratto::pieno);
        }
        linea(g, {t.x, d.basso}, {t.x, d.basso + 5}, nero, 1, Tratto::pieno);
        scritta(g, t.x, d.basso + 19, t.testo, Ancora::centro);
    }
    // The design frequency.
    const double centro = (sinistra + destra) / 2;
    linea(g, {centro, d.alto}, {centro, d.basso}, grigio, 1, Tratto::pieno);
    scritta(g, centro, d.alto - 6, "f = " + cifre(analisi.f, cifrevalore) + " MHz", Ancora::centro, corpotesto, grigio);

    for (const CurvaFrequenze& c : curve) {
        curva(g, d, asse, c);
    }

    // The frame over the curves, then the captions.
    g.linee.push_back(
        {{{sinistra, d.alto}, {destra, d.alto}, {destra, d.basso}, {sinistra, d.basso}, {sinistra, d.alto}}, nero, 1,
            Tratto::pieno});
    scritta(g, d.larghezza / 2, 22, std::string(titolo), Ancora::centro, 15);
    scritta(g, sinistra - 6, d.alto - 14, asse.nome, Ancora::fine);
    scritta(g, centro, d.basso + 40, "Frequenza (MHz), scala logaritmica", Ancora::centro);

    // The legend: in a wide picture one column a form, in a narrow one every
    // curve one under the other, from its left edge.
    for (std::size_t j = 0; j < curve.size(); ++j) {
        const std::size_t colonna = d.stretta ? 0 : j / d.righelegenda;
        const std::size_t riga = d.stretta ? j : j % d.righelegenda;
        const double x = d.stretta ? 8 : sinistra + static_cast<double>(colonna) * (destra - sinistra) / 2;
        const double yb = d.basso + 68 + 22 * static_cast<double>(riga);
        linea(g, {x, yb - 4}, {x + 30, yb - 4}, curve[j].colore, 2, curve[j].tratto);
        scritta(g, x + 38, yb, curve[j].legenda, Ancora::inizio);
    }
    if (!nota.empty()) {
        const double yb = d.basso + 68 + 22 * static_cast<double>(d.righelegenda);
        scritta(g, d.stretta ? 8 : sinistra, yb, std::move(nota), Ancora::inizio, corpotesto, grigio);
    }
    return g;
}

AsseValori assetondo(double minimo, double massimo, int quante, std::string nome)
{
    // A hundredth at least, whatever the figures: the steps stay in the doubles.
    if (!(massimo >= minimo + 0.01)) {
        massimo = minimo + 0.01;
    }
    const int decade = static_cast<int>(std::floor(logaritmodecimale(massimo - minimo)));
    for (int n = decade - 1;; ++n) {
        for (const int passo : {1, 2, 5}) {
            const double p = pertenze(passo, n);
            const double basso = std::floor(minimo / p);
            const double alto = std::ceil(massimo / p);
            if (alto - basso <= quante) {
                AsseValori asse{pertenze(basso * passo, n), pertenze(alto * passo, n), {}, {}, std::move(nome)};
                for (double k = basso; k <= alto; ++k) {
                    asse.tacche.push_back(pertenze(k * passo, n));
                }
                return asse;
            }
        }
    }
}

} // namespace quorvin
