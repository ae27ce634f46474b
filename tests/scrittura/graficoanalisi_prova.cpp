#include "analizza.h"
#include "graficoanalisi.h"
#include "larghezzeliberation.h"
#include "scrivisvg.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using quorvin::Grafico;
using quorvin::Linea;
using quorvin::Tratto;

Grafico grafico(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view serie = "E12",
    double larghezza = 640)
{
    const quorvin::EsitoAnalisi e = quorvin::analizza(f, RL, Rs, {serie, "5", "100", "401"});
    EXPECT_TRUE(e.analisi) << e.messaggio;
    return quorvin::graficoanalisi(*e.analisi, larghezza);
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
    for (const std::string_view testo : {"f = 14.2 MHz", "Frequenza (MHz), scala logaritmica", "ROS", "7.1", "28.4",
             "Passa-basso C-L-C, valori ideali", "Passa-alto L1-C1-L1, valori della serie E24", "1.5", "2"}) {
        EXPECT_TRUE(ha(g, testo)) << testo;
    }
    EXPECT_NE(g.titolo.find("E24"), std::string::npos);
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

// A number drawn on an axis is no wider than 0.6 of its font size a
// character: the widest of digits, point, "e", "+" and "-" in Liberation Sans
// and Arial is 0.584. However long the numbers, each lies whole in the picture.
TEST(GraficoAnalisi, OgniNumeroDegliAssiEntraNelDisegno)
{
    for (const std::string_view f : {"1", "1.23456e-7", "9876.54321", "0.000061725", "1.2345e200", "1.2345e-200"}) {
        const Grafico g = grafico(f, "50", "300");
        std::size_t numeri = 0;
        for (const quorvin::Scritta& s : g.scritte) {
            if (s.testo.find_first_not_of("0123456789.e+-") != std::string::npos) {
                continue;
            }
            ++numeri;
            const double larga = 0.6 * s.corpo * static_cast<double>(s.testo.size());
            double prima = 0; // the part of the text left of its anchor
            if (s.ancora == quorvin::Ancora::centro) {
                prima = larga / 2;
            } else if (s.ancora == quorvin::Ancora::fine) {
                prima = larga;
            }
            EXPECT_GE(s.posizione.x - prima, 0) << "f " << f << ": " << s.testo;
            EXPECT_LE(s.posizione.x - prima + larga, g.larghezza) << "f " << f << ": " << s.testo;
        }
        EXPECT_EQ(numeri, 10U) << f; // five on each axis
    }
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

// The box a text takes on the picture, in the face the views draw it with.
struct Riquadro {
    double sinistra;
    double destra;
    double alto;
    double basso;
};

Riquadro riquadro(const quorvin::Scritta& s)
{
    const double larga = quorvinprova::larghezzaliberation(s.testo, s.corpo);
    double prima = 0; // the part of the text left of its anchor
    if (s.ancora == quorvin::Ancora::centro) {
        prima = larga / 2;
    } else if (s.ancora == quorvin::Ancora::fine) {
        prima = larga;
    }
    return {s.posizione.x - prima, s.posizione.x - prima + larga,
        s.posizione.y - quorvinprova::salitaliberation * s.corpo,
        s.posizione.y + quorvinprova::discesaliberation * s.corpo};
}

// From a phone's panel to wider than the window, with short and the longest
// numbers under the axis: every text legible, whole in the picture and
// clear of every other; every line within it.
class GraficoLargo : public testing::TestWithParam<std::tuple<const char*, double>> { };

TEST_P(GraficoLargo, OgniScrittaEntraLeggibileESenzaSovrapporsi)
{
    const auto [f, chiesta] = GetParam();
    const Grafico g = grafico(f, "50", "300", "E24", chiesta);
    EXPECT_EQ(g.larghezza, std::max(chiesta, 280.0));
    for (const Linea& l : g.linee) {
        for (const auto& p : l.punti) {
            EXPECT_TRUE(p.x >= 0 && p.x <= g.larghezza && p.y >= 0 && p.y <= g.altezza) << p.x << ", " << p.y;
        }
    }
    for (std::size_t k = 0; k < g.scritte.size(); ++k) {
        const quorvin::Scritta& s = g.scritte[k];
        const Riquadro r = riquadro(s);
        EXPECT_GE(s.corpo, 12) << s.testo;
        EXPECT_TRUE(r.sinistra >= 0 && r.destra <= g.larghezza && r.alto >= 0 && r.basso <= g.altezza) << s.testo;
        for (std::size_t j = 0; j < k; ++j) {
            const Riquadro q = riquadro(g.scritte[j]);
            const bool lontane
                = r.destra <= q.sinistra || q.destra <= r.sinistra || r.basso <= q.alto || q.basso <= r.alto;
            EXPECT_TRUE(lontane) << s.testo << " / " << g.scritte[j].testo;
        }
    }
    // Nothing but numbers under the axis is left out for want of room.
    for (const std::string_view testo : {"ROS in funzione della frequenza", "ROS", "Frequenza (MHz), scala logaritmica",
             "Passa-basso C-L-C, valori ideali", "Passa-basso C-L-C, valori della serie E24",
             "Passa-alto L1-C1-L1, valori ideali", "Passa-alto L1-C1-L1, valori della serie E24", "1", "1.5", "2",
             "2.5", "3"}) {
        EXPECT_TRUE(ha(g, testo)) << testo;
    }
    const auto numeri = std::count_if(g.scritte.begin(), g.scritte.end(),
        [](const auto& s) { return s.testo.find_first_not_of("0123456789.e+-") == std::string::npos; });
    EXPECT_GE(numeri, 5 + 3); // at least f/2, f and 2f under the axis
}

INSTANTIATE_TEST_SUITE_P(Larghezze, GraficoLargo,
    testing::Combine(testing::Values("14.2", "9876.54321", "1.23456e-7", "1.2345e200"),
        testing::Values(200, 280, 300, 320, 360, 390, 480, 639, 640, 800)),
    [](const testing::TestParamInfo<GraficoLargo::ParamType>& riga) {
        const std::string f = std::get<0>(riga.param);
        std::string nome = "f";
        for (const char c : f) {
            nome += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return nome + "_" + std::to_string(static_cast<int>(std::get<1>(riga.param))) + "px";
    });

} // namespace
