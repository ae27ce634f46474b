#include "graficoanalisi.h"

#include "catalogo.h"
#include "scrivicifre.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvin {

namespace {

// Room on the right for half of the widest label under the axis, such as
// 2.469e+200 centred on the last tick.
constexpr double margine = 36;
constexpr double corpotesto = 12;
// A number is no wider than 0.6 of its font size a character: the widest of
// digits, point, "e", "+" and "-" in Liberation Sans and Arial is 0.584.
constexpr double cifralarga = 0.6 * corpotesto;
// The SWR shown: from a perfect match up to 3, above both limits.
constexpr double ROSminimo = 1;
constexpr double ROSmassimo = 3;
constexpr std::array<double, 5> tacche{1, 1.5, 2, 2.5, 3};

constexpr unsigned nero = 0x000000;
constexpr unsigned grigio = 0x6b6b6b;
constexpr unsigned grigiochiaro = 0xd0d0d0;
constexpr std::array<unsigned, numeroforme> colori{0x1f4e9e, 0xc2410c};
std::string cifre(double x, int quante = cifreasse)
{
    return scrivicifre(x, quante);
}

// Where the plot lies in a picture of a width: below the default width the
// margins narrow, the legend goes under the axis in four rows and the plot
// moves down, clear of the title, for the "ROS" over its axis.
struct Disposizione {
    double larghezza;
    double altezza;
    double sinistra;
    double destra;
    double alto;
    double basso;
    bool stretta;
};

Disposizione disponi(double larghezza)
{
    if (!(larghezza >= larghezzaminimagrafico)) {
        larghezza = larghezzaminimagrafico;
    }
    const bool stretta = larghezza < larghezzagrafico;
    const double alto = stretta ? 56.0 : 48.0;
    const double basso = alto + 236;
    return {larghezza, stretta ? basso + 146 : 390.0, stretta ? 44.0 : 64.0, larghezza - margine, alto, basso, stretta};
}

double y(const Disposizione& d, double ROS)
{
    return d.basso - (ROS - ROSminimo) / (ROSmassimo - ROSminimo) * (d.basso - d.alto);
}

// The curve as the pieces that lie within the plot: an infinite SWR breaks
// it, and where it leaves the top it is cut at the border.
void curva(
    Grafico& g, const Disposizione& d, const std::vector<std::optional<double>>& ROS, unsigned colore, Tratto tratto)
{
    const std::size_t n = ROS.size();
    const double passo = (d.destra - d.sinistra) / static_cast<double>(n - 1);
    Linea pezzo{{}, colore, 2, tratto};
    const auto chiudi = [&] {
        if (pezzo.punti.size() >= 2) {
            g.linee.push_back(pezzo);
        }
        pezzo.punti.clear();
    };
    for (std::size_t k = 0; k < n; ++k) {
        const double x = d.sinistra + passo * static_cast<double>(k);
        if (!ROS[k]) {
            chiudi();
            continue;
        }
        const double v = *ROS[k];
        const bool dentro = v <= ROSmassimo;
        const bool precedente = k > 0 && ROS[k - 1];
        const double u = precedente ? *ROS[k - 1] : 0;
        if (precedente && (u <= ROSmassimo) != dentro) {
            // Where the straight piece between the two crosses the top.
            const double t = (ROSmassimo - u) / (v - u);
            pezzo.punti.push_back({x - passo + passo * t, d.alto});
        }
        if (dentro) {
            pezzo.punti.push_back({x, y(d, v)});
        } else {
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

} // namespace

Grafico graficoanalisi(const Analisi& analisi, double larghezza)
{
    const Disposizione d = disponi(larghezza);
    const double sinistra = d.sinistra;
    const double destra = d.destra;
    const std::string serie(nomeserie(analisi.opzioni.serie));
    Grafico g{d.larghezza, d.altezza, {}, {}, {}};
    g.titolo = "ROS in funzione della frequenza da " + cifre(analisi.f / 2) + " a " + cifre(analisi.f * 2)
        + " MHz, per i valori ideali e per quelli della serie " + serie
        + ", delle forme passa-basso e passa-alto; f = " + cifre(analisi.f, cifrevalore) + " MHz";

    // The grid and the two limits of the bandwidth.
    for (const double t : tacche) {
        const bool limite = t == 1.5 || t == 2;
        if (t != ROSminimo && t != ROSmassimo) {
            linea(g, {sinistra, y(d, t)}, {destra, y(d, t)}, limite ? grigio : grigiochiaro, 1,
                limite ? Tratto::punteggiato : Tratto::pieno);
        }
        scritta(g, sinistra - 6, y(d, t) + 4, cifre(t), Ancora::fine);
    }
    // Ticks at f/2, f/√2, f, √2·f and 2f: equally spaced on the logarithmic
    // axis. Where two neighbouring numbers would touch, only every other one
    // is written.
    constexpr std::array<double, 5> fattori{0.5, 0.70710678118654752, 1, 1.4142135623730951, 2};
    std::array<std::string, fattori.size()> numeri;
    std::size_t lunghissimo = 0;
    for (std::size_t q = 0; q < fattori.size(); ++q) {
        numeri[q] = cifre(analisi.f * fattori[q]);
        lunghissimo = std::max(lunghissimo, numeri[q].size());
    }
    const double intervallo = (destra - sinistra) / 4;
    const bool tutti = cifralarga * static_cast<double>(lunghissimo) + 8 <= intervallo;
    for (std::size_t q = 0; q < fattori.size(); ++q) {
        const double x = sinistra + (destra - sinistra) * static_cast<double>(q) / 4;
        linea(g, {x, d.basso}, {x, d.basso + 5}, nero, 1, Tratto::pieno);
        if (tutti || q % 2 == 0) {
            scritta(g, x, d.basso + 19, numeri[q], Ancora::centro);
        }
    }
    // The design frequency.
    const double centro = (sinistra + destra) / 2;
    linea(g, {centro, d.alto}, {centro, d.basso}, grigio, 1, Tratto::pieno);
    scritta(g, centro, d.alto - 6, "f = " + cifre(analisi.f, cifrevalore) + " MHz", Ancora::centro, corpotesto, grigio);

    for (std::size_t k = 0; k < numeroforme; ++k) {
        curva(g, d, analisi.forme[k].ROSideale, colori[k], Tratto::pieno);
        curva(g, d, analisi.forme[k].ROSnormalizzato, colori[k], Tratto::tratteggiato);
    }

    // The frame over the curves, then the captions.
    g.linee.push_back(
        {{{sinistra, d.alto}, {destra, d.alto}, {destra, d.basso}, {sinistra, d.basso}, {sinistra, d.alto}}, nero, 1,
            Tratto::pieno});
    scritta(g, d.larghezza / 2, 22, "ROS in funzione della frequenza", Ancora::centro, 15);
    scritta(g, sinistra - 6, d.alto - 14, "ROS", Ancora::fine);
    scritta(g, centro, d.basso + 40, "Frequenza (MHz), scala logaritmica", Ancora::centro);

    // The legend: one column a form, ideal above, standard below; in a
    // narrow picture the four one under the other, from its left edge.
    for (std::size_t k = 0; k < numeroforme; ++k) {
        for (std::size_t riga = 0; riga < 2; ++riga) {
            const double x = d.stretta ? 8 : sinistra + static_cast<double>(k) * (destra - sinistra) / 2;
            const double yb = d.basso + 68 + 22 * static_cast<double>(d.stretta ? 2 * k + riga : riga);
            linea(g, {x, yb - 4}, {x + 30, yb - 4}, colori[k], 2, riga == 0 ? Tratto::pieno : Tratto::tratteggiato);
            scritta(g, x + 38, yb,
                std::string(nomiforme[k].nome) + (riga == 0 ? ", valori ideali" : ", valori della serie " + serie),
                Ancora::inizio);
        }
    }
    return g;
}

} // namespace quorvin
