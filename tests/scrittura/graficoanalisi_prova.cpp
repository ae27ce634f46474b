#include "analisiriuscita.h"
#include "analizza.h"
#include "graficoanalisi.h"
#include "scrivisvg.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quorvin::Grafico;
using quorvin::Linea;
using quorvin::Tratto;

Grafico grafico(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view serie = "E12",
    double larghezza = 640)
{
    return quorvin::graficoanalisi(quorvin::prova::analisiriuscita(f, RL, Rs, {serie, "5", "100", "401"}), larghezza);
}

bool orizzontale(const Linea& l)
{
    return l.punti.size() == 2 && l.punti[0].y == l.punti[1].y && l.punti[0].x != l.punti[1].x;
}

bool ha(const Grafico& g, std::string_view testo)
{
    return std::any_of(g.scritte.begin(), g.scritte.end(), [&](const auto& s) { return s.testo == testo; });
}

TEST(GraficoAnalisi, MostraLeDueFormeIdealiENormalizzateConILimitiEF)
{
    const Grafico g = grafico("14.2", "50", "300", "E24");
    // Every point within the picture.
    for (const Linea& l : g.linee) {
        for (const auto& p : l.punti) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, g.larghezza);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, g.altezza);
        }
    }
    // The two limits, dotted, below the top of the plot and in order.
    std::vector<double> limiti;
    for (const Linea& l : g.linee) {
        if (orizzontale(l) && l.tratto == Tratto::punteggiato) {
            limiti.push_back(l.punti[0].y);
        }
    }
    ASSERT_EQ(limiti.size(), 2U);
    EXPECT_GT(limiti[0], limiti[1]); // 1.5 lower on the picture than 2
    // Two colours, each solid (ideal) and dashed (standard), long curves.
    std::size_t piene = 0;
    std::size_t tratteggiate = 0;
    std::vector<unsigned> colori;
    for (const Linea& l : g.linee) {
        if (l.punti.size() > 20) {
            (l.tratto == Tratto::pieno ? piene : tratteggiate) += 1;
            if (std::find(colori.begin(), colori.end(), l.colore) == colori.end()) {
                colori.push_back(l.colore);
            }
        }
    }
    EXPECT_GE(piene, 2U);
    EXPECT_GE(tratteggiate, 2U);
    EXPECT_EQ(colori.size(), 2U);
    // The design frequency, the axis and the legend in words.
    for (const std::string_view testo : {"f = 14.2 MHz", "Frequenza (MHz), scala logaritmica", "ROS", "10", "20",
             "Passa-basso C-L-C, valori ideali", "Passa-alto L1-C1-L1, valori della serie E24", "1.5", "2"}) {
        EXPECT_TRUE(ha(g, testo)) << testo;
    }
    // Its name says what it shows, from f/2 to 2f, and of which design.
    EXPECT_EQ(g.titolo,
        "ROS in funzione della frequenza da 7.1 a 28.4 MHz, per i valori ideali e per quelli della serie E24, delle "
        "forme Passa-basso C-L-C e Passa-alto L1-C1-L1; f = 14.2 MHz, RL = 50 Ω, Rs = 300 Ω, serie E24, QL 100, "
        "QC 1000");
}

TEST(GraficoAnalisi, UnaCurvaFuoriScalaSiInterrompeAlBordo)
{
    // At f/2 and 2f both forms are far above 3.
    const Grafico g = grafico("1", "1000", "1");
    double alto = g.altezza;
    for (const Linea& l : g.linee) {
        for (const auto& p : l.punti) {
            alto = std::min(alto, p.y);
        }
    }
    std::size_t alcolmo = 0;
    for (const Linea& l : g.linee) {
        if (l.punti.size() > 2 && l.colore != 0x000000) { // not the frame
            alcolmo += static_cast<std::size_t>(
                std::count_if(l.punti.begin(), l.punti.end(), [&](const auto& p) { return p.y == alto; }));
        }
    }
    // Each of the four curves leaves the plot on both sides, cut exactly at its top.
    EXPECT_EQ(alcolmo, 8U);
}

// The numbers under the frequency axis, left to right, and where each is.
struct Tacca {
    double x;
    std::string testo;
};

std::vector<Tacca> tacche(const Grafico& g)
{
    // Under the frame, which is the one black line of five points.
    const auto cornice = std::find_if(
        g.linee.begin(), g.linee.end(), [](const Linea& l) { return l.punti.size() == 5 && l.colore == 0x000000; });
    EXPECT_NE(cornice, g.linee.end());
    const double basso = cornice->punti[2].y;
    std::vector<Tacca> t;
    for (const quorvin::Scritta& s : g.scritte) {
        if (s.posizione.y > basso + 10 && s.posizione.y < basso + 30 && s.ancora == quorvin::Ancora::centro) {
            t.push_back({s.posizione.x, s.testo});
        }
    }
    std::sort(t.begin(), t.end(), [](const Tacca& a, const Tacca& b) { return a.x < b.x; });
    return t;
}

double letto(const std::string& testo)
{
    double x = 0;
    const auto r = fast_float::from_chars(testo.data(), testo.data() + testo.size(), x);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == testo.data() + testo.size()) << testo;
    return x;
}

// Under the axis, round numbers: the multiples of one step of 1, 2 or 5
// times a power of ten within f/2 … 2f, each at its place on the logarithmic
// axis; the finest step whose numbers fit, two of them at least. A number
// is no wider than 0.6 of its font size a character (the widest of digits,
// point, "e", "+" and "-" in Liberation Sans and Arial is 0.584): however
// long, each lies whole in the picture.
TEST(GraficoAnalisi, FrequenzeTondeAlLoroPosto)
{
    struct Progetto {
        std::string_view f, RL, Rs;
        std::size_t strette; // how many at least at 280 pixels
    };
    // At the ends of the doubles too, where a power of ten of the finest
    // step would be beyond them; there the numbers are long: in 280 pixels
    // 5e-307, 1e-306 and 1.5e-306 would touch, and one is all that fits.
    for (const auto& [f, RL, Rs, strette] :
        {Progetto{"1", "50", "300", 2}, Progetto{"14.2", "50", "300", 2}, Progetto{"2.3", "50", "300", 2},
            Progetto{"1.23456e-7", "50", "300", 2}, Progetto{"9876.54321", "50", "300", 2},
            Progetto{"0.000061725", "50", "300", 2}, Progetto{"1.2345e200", "50", "300", 2},
            Progetto{"1.2345e-200", "50", "300", 2}, Progetto{"3.7", "50", "300", 2},
            Progetto{"8.941e-307", "1000", "1000", 1}, Progetto{"1e307", "1", "2", 1}}) {
        for (const double larghezza : {280.0, 640.0}) {
            const Grafico g = grafico(f, RL, Rs, "E12", larghezza);
            const std::vector<Tacca> t = tacche(g);
            ASSERT_GE(t.size(), larghezza < 640 ? strette : 2U) << f;
            const double fv = letto(std::string(f));
            const auto cornice = std::find_if(g.linee.begin(), g.linee.end(),
                [](const Linea& l) { return l.punti.size() == 5 && l.colore == 0x000000; });
            const double sinistra = cornice->punti[0].x;
            const double destra = cornice->punti[1].x;
            std::vector<double> valori;
            for (const Tacca& tacca : t) {
                const double v = letto(tacca.testo);
                valori.push_back(v);
                EXPECT_GE(v, fv / 2 * (1 - 1e-12)) << f << ": " << tacca.testo;
                EXPECT_LE(v, fv * 2 * (1 + 1e-12)) << f << ": " << tacca.testo;
                const double attesa
                    = sinistra + (std::log10(v) - std::log10(fv / 2)) / std::log10(4.0) * (destra - sinistra);
                EXPECT_NEAR(tacca.x, attesa, 0.01) << f << ": " << tacca.testo;
                const double larga = 0.6 * 12 * static_cast<double>(tacca.testo.size());
                EXPECT_GE(tacca.x - larga / 2, 0) << f << ": " << tacca.testo;
                EXPECT_LE(tacca.x + larga / 2, g.larghezza) << f << ": " << tacca.testo;
            }
            if (valori.size() < 2) {
                continue;
            }
            // One step between them all, 1, 2 or 5 times a power of ten.
            const double passo = valori[1] - valori[0];
            const double decade = std::pow(10.0, std::floor(std::log10(passo) + 1e-9));
            const double mantissa = passo / decade;
            EXPECT_TRUE(
                std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6)
                << f << ": step " << passo;
            for (std::size_t k = 0; k < valori.size(); ++k) {
                const double multiplo = valori[k] / passo;
                EXPECT_NEAR(multiplo, std::round(multiplo), 1e-6) << f << ": " << t[k].testo;
                if (k > 0) {
                    EXPECT_NEAR(valori[k] - valori[k - 1], passo, passo * 1e-6) << f << ": " << t[k].testo;
                }
            }
        }
    }
    // Worked out by hand for f = 1 MHz: at 640 pixels a step of 0.1 would
    // crowd 1.9 against 2, and 0.2 fits; at 280 only 0.5 does.
    const auto testi = [](const std::vector<Tacca>& t) {
        std::vector<std::string> v;
        for (const Tacca& tacca : t) {
            v.push_back(tacca.testo);
        }
        return v;
    };
    EXPECT_EQ(testi(tacche(grafico("1", "100", "50"))),
        (std::vector<std::string>{"0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"}));
    EXPECT_EQ(testi(tacche(grafico("1", "100", "50", "E12", 280))), (std::vector<std::string>{"0.5", "1", "1.5", "2"}));
}

TEST(GraficoAnalisi, LoStessoGraficoInSvg)
{
    const Grafico g = grafico("1", "100", "50");
    const std::string svg = quorvin::scrivisvg(g);
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U);
    // The heading, the root, the title and the ground, one line a primitive, the end.
    const auto righe = static_cast<std::size_t>(std::count(svg.begin(), svg.end(), '\n'));
    EXPECT_EQ(righe, 4 + g.linee.size() + g.scritte.size() + 1);
    EXPECT_NE(svg.find("font-family=\"'Liberation Sans', Arial, sans-serif\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"7 4\""), std::string::npos);
    EXPECT_NE(svg.find(">Frequenza (MHz), scala logaritmica</text>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

} // namespace
