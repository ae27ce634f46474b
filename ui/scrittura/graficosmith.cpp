#include "graficosmith.h"

#include "catalogo.h"
#include "scrivicifre.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quorvin {

namespace {

constexpr double corpotesto = 12;
// Room beside the rim for its reactances' numbers, and over it for the title.
constexpr double margine = 40;
constexpr double cima = 72;
// From the rim to a number written outside it.
constexpr double fuori = 8;

constexpr unsigned nero = 0x000000;
constexpr unsigned grigio = 0x6b6b6b;
constexpr unsigned grigiochiaro = 0xd0d0d0;

// The circles of the chart, normalised to Rs: constant resistance and
// constant reactance (each with its opposite).
constexpr std::array<double, 5> resistenze{0.2, 0.5, 1, 2, 5};
constexpr std::array<double, 5> reattanze{0.2, 0.5, 1, 2, 5};

// The unit circle in steps of 5 degrees, by rotations of the four operations
// alone (no sine, which the C libraries round each their own way): on the
// largest circle at 800 pixels a chord strays from the arc by a third of a
// pixel.
constexpr std::size_t passi = 72;
const std::array<Punto, passi>& cerchio()
{
    static const std::array<Punto, passi> punti = [] {
        constexpr double coseno = 0.9961946980917455;
        constexpr double seno = 0.08715574274765817;
        std::array<Punto, passi> p{};
        p[0] = {1, 0};
        for (std::size_t k = 1; k < passi; ++k) {
            p[k] = {p[k - 1].x * coseno - p[k - 1].y * seno, p[k - 1].x * seno + p[k - 1].y * coseno};
        }
        return p;
    }();
    return punti;
}

struct Carta {
    double larghezza;
    double altezza;
    double cx;
    double cy;
    double raggio;
};

Carta disponi(double larghezza)
{
    if (!(larghezza >= larghezzaminimagrafico)) {
        larghezza = larghezzaminimagrafico;
    }
    const double raggio = larghezza / 2 - margine;
    // Under the rim its lowest number, then the legend: four curves, f and
    // the SWR circles.
    const double altezza = cima + 2 * raggio + 46 + 22 * 5 + 12;
    return {larghezza, altezza, larghezza / 2, cima + raggio, raggio};
}

// A point of the Γ plane on the picture.
Punto punto(const Carta& c, double Re, double Im)
{
    return {c.cx + c.raggio * Re, c.cy - c.raggio * Im};
}

void scritta(Grafico& g, Punto p, std::string testo, Ancora ancora, unsigned colore = nero, double corpo = corpotesto)
{
    g.scritte.push_back({p, std::move(testo), ancora, corpo, colore});
}

// A whole circle of the Γ plane, from its point to the right of its centre.
Linea circonferenza(
    const Carta& c, double Re, double Im, double raggio, unsigned colore, double spessore, Tratto tratto)
{
    Linea l{{}, colore, spessore, tratto};
    for (const Punto& u : cerchio()) {
        l.punti.push_back(punto(c, Re + raggio * u.x, Im + raggio * u.y));
    }
    l.punti.push_back(l.punti.front());
    return l;
}

// The arc of constant reactance x inside the rim, from Γ = 1 to where it
// meets the rim, (x² - 1 + 2jx) / (x² + 1).
Linea arcoreattanza(const Carta& c, double x)
{
    Linea l{{punto(c, 1, 0)}, grigiochiaro, 1, Tratto::pieno};
    // Its centre 1 + j/x, Γ = 1 straight below it (above, for x < 0); from
    // there the arc runs into the rim's inside clockwise (anticlockwise).
    const double raggio = 1 / (x < 0 ? -x : x);
    const std::array<Punto, passi>& u = cerchio();
    const std::size_t partenza = x > 0 ? 3 * passi / 4 : passi / 4;
    for (std::size_t j = 1; j < passi; ++j) {
        const std::size_t k = x > 0 ? (partenza + passi - j) % passi : (partenza + j) % passi;
        const double Re = 1 + raggio * u[k].x;
        const double Im = 1 / x + raggio * u[k].y;
        if (Re * Re + Im * Im >= 1) {
            break;
        }
        l.punti.push_back(punto(c, Re, Im));
    }
    const double x2 = x * x;
    l.punti.push_back(punto(c, (x2 - 1) / (x2 + 1), 2 * x / (x2 + 1)));
    return l;
}

// The chart's circles of resistance and reactance, its axis and rim, the SWR
// limits, and the numbers of the first two (the limits are in the legend:
// wherever they were written on the chart, near its centre, some design's
// curves ran through them).
void carta(Grafico& g, const Carta& c)
{
    g.linee.push_back({{punto(c, -1, 0), punto(c, 1, 0)}, grigiochiaro, 1, Tratto::pieno});
    for (const double r : resistenze) {
        g.linee.push_back(circonferenza(c, r / (1 + r), 0, 1 / (1 + r), grigiochiaro, 1, Tratto::pieno));
    }
    for (const double x : reattanze) {
        g.linee.push_back(arcoreattanza(c, x));
        g.linee.push_back(arcoreattanza(c, -x));
    }
    for (const double s : limitiROS) {
        g.linee.push_back(circonferenza(c, 0, 0, (s - 1) / (s + 1), grigio, 1, Tratto::punteggiato));
    }
    g.linee.push_back(circonferenza(c, 0, 0, 1, nero, 1, Tratto::pieno));

    // Each resistance just over the axis, right of where its circle crosses it.
    for (const double r : resistenze) {
        const Punto p = punto(c, (r - 1) / (r + 1), 0);
        scritta(g, {p.x + 2, p.y - 3}, scrivicifre(r, cifreasse), Ancora::inizio, grigio);
    }
    // Each reactance outside the rim where its arc meets it.
    for (const double x : reattanze) {
        for (const double segno : {1.0, -1.0}) {
            const double x2 = x * x;
            const double Re = (x2 - 1) / (x2 + 1);
            const double Im = segno * 2 * x / (x2 + 1);
            const double lontano = (c.raggio + fuori) / c.raggio;
            Punto p = punto(c, Re * lontano, Im * lontano);
            p.y += Im > 0 ? -2 : 10;
            const Ancora ancora = Re < -0.3 ? Ancora::fine : Re > 0.3 ? Ancora::inizio : Ancora::centro;
            scritta(g, p, std::string(segno > 0 ? "+j" : "-j") + scrivicifre(x, cifreasse), ancora, grigio);
        }
    }
}

// A small ring around a point of the picture.
Linea anello(Punto centro, unsigned colore)
{
    constexpr double raggio = 4;
    Linea l{{}, colore, 2, Tratto::pieno};
    const std::array<Punto, passi>& u = cerchio();
    for (std::size_t k = 0; k < passi; k += passi / 24) {
        l.punti.push_back({centro.x + raggio * u[k].x, centro.y - raggio * u[k].y});
    }
    l.punti.push_back(l.punti.front());
    return l;
}

} // namespace

Grafico graficosmith(const Analisi& analisi, double larghezza)
{
    const Carta c = disponi(larghezza);
    const std::string serie(nomeserie(analisi.opzioni.serie));
    Grafico g{c.larghezza, c.altezza, {}, {}, {}};
    g.titolo = "Carta di Smith: coefficiente di riflessione rispetto a Rs da "
        + scrivicifre(analisi.frequenze.front(), cifreasse) + " a " + scrivicifre(analisi.frequenze.back(), cifreasse)
        + " MHz, per i valori ideali e per quelli della serie " + serie + ", delle forme "
        + std::string(nomiforme[passabasso].nome) + " e " + std::string(nomiforme[passaalto].nome)
        + ", con f segnata su ogni curva; " + testoprogetto(analisi);
    carta(g, c);

    // The curves, then f on each, over them.
    std::vector<Linea> anelli;
    for (std::size_t k = 0; k < numeroforme; ++k) {
        const AnalisiForma& forma = analisi.forme[k];
        for (const bool ideale : {true, false}) {
            const std::vector<Riflessione>& gamma = ideale ? forma.gammaideale : forma.gammanormalizzato;
            Linea l{{}, coloriforme[k], 2, ideale ? Tratto::pieno : Tratto::tratteggiato};
            for (const Riflessione& r : gamma) {
                l.punti.push_back(punto(c, r.Re, r.Im));
            }
            g.linee.push_back(std::move(l));
            const Riflessione& af = ideale ? forma.riflessioneideale : forma.riflessionenormalizzata;
            anelli.push_back(anello(punto(c, af.Re, af.Im), coloriforme[k]));
        }
    }
    g.linee.insert(g.linee.end(), anelli.begin(), anelli.end());

    scritta(g, {c.larghezza / 2, 22}, "Carta di Smith", Ancora::centro, nero, 15);
    scritta(g, {c.larghezza / 2, 42}, "Γ rispetto a Rs = " + scrivicifre(analisi.Rs, cifrevalore) + " Ω",
        Ancora::centro, grigio);

    // The legend, one line a curve, then the ring that marks f.
    const double sinistra = 8;
    double yb = c.cy + c.raggio + 46;
    for (std::size_t k = 0; k < numeroforme; ++k) {
        for (const bool ideale : {true, false}) {
            g.linee.push_back({{{sinistra, yb - 4}, {sinistra + 30, yb - 4}}, coloriforme[k], 2,
                ideale ? Tratto::pieno : Tratto::tratteggiato});
            scritta(g, {sinistra + 38, yb},
                std::string(nomiforme[k].nome) + (ideale ? ", valori ideali" : ", valori della serie " + serie),
                Ancora::inizio);
            yb += 22;
        }
    }
    g.linee.push_back(anello({sinistra + 15, yb - 4}, grigio));
    scritta(
        g, {sinistra + 38, yb}, "f = " + scrivicifre(analisi.f, cifrevalore) + " MHz su ogni curva", Ancora::inizio);
    yb += 22;
    g.linee.push_back({{{sinistra, yb - 4}, {sinistra + 30, yb - 4}}, grigio, 1, Tratto::punteggiato});
    scritta(g, {sinistra + 38, yb},
        "cerchi del ROS " + scrivicifre(limitiROS[0], cifreopzione) + " e " + scrivicifre(limitiROS[1], cifreopzione),
        Ancora::inizio);
    return g;
}

} // namespace quorvin
