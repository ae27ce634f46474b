#include "analisiriuscita.h"
#include "analizza.h"
#include "graficoanalisi.h"
#include "larghezzeliberation.h"
#include "scrivisvg.h"
#include "vistegrafici.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using quorvin::Grafico;
using quorvin::Linea;
using quorvin::vistegrafici;

quorvin::Analisi analisi(std::string_view f, std::string_view QL = "100")
{
    return quorvin::prova::analisiriuscita(f, "50", "300", {"E24", "5", "100", "401", QL, "1000"});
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

// Every plot, from a phone's panel to wider than the window, with short and
// the longest numbers on its axes, and a Q whose number is long: every text
// legible, whole in the picture and clear of every other; every line within it.
class VistaLarga : public testing::TestWithParam<std::tuple<std::size_t, const char*, double>> { };

TEST_P(VistaLarga, OgniScrittaEntraLeggibileESenzaSovrapporsi)
{
    const auto [vista, f, chiesta] = GetParam();
    const Grafico g = vistegrafici[vista].disegna(analisi(f, "123456.7"), chiesta);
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
}

INSTANTIATE_TEST_SUITE_P(Larghezze, VistaLarga,
    testing::Combine(testing::Range<std::size_t>(0, vistegrafici.size()),
        testing::Values("14.2", "9876.54321", "1.23456e-7", "1.2345e200"),
        testing::Values(200, 280, 300, 320, 360, 390, 480, 639, 640, 800)),
    [](const testing::TestParamInfo<VistaLarga::ParamType>& riga) {
        std::string nome(vistegrafici[std::get<0>(riga.param)].file);
        nome += "_f";
        for (const char c : std::string(std::get<1>(riga.param))) {
            nome += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return nome + "_" + std::to_string(static_cast<int>(std::get<2>(riga.param))) + "px";
    });

// Nothing but numbers under an axis is left out for want of room, at the
// narrowest and at its own width.
TEST(VisteGrafici, OgniDidascaliaCeSempre)
{
    const std::vector<std::vector<std::string_view>> attese{
        {"ROS in funzione della frequenza", "ROS", "Frequenza (MHz), scala logaritmica",
            "Passa-basso C-L-C, valori ideali", "Passa-basso C-L-C, valori della serie E24",
            "Passa-alto L1-C1-L1, valori ideali", "Passa-alto L1-C1-L1, valori della serie E24", "1", "1.5", "2", "2.5",
            "3", "f = 14.2 MHz"},
        {"Carta di Smith", "Γ rispetto a Rs = 300 Ω", "Passa-basso C-L-C, valori ideali",
            "Passa-basso C-L-C, valori della serie E24", "Passa-alto L1-C1-L1, valori ideali",
            "Passa-alto L1-C1-L1, valori della serie E24", "f = 14.2 MHz su ogni curva", "cerchi del ROS 1.5 e 2",
            "0.2", "0.5", "1", "2", "5", "+j0.2", "-j0.2", "+j0.5", "-j0.5", "+j1", "-j1", "+j2", "-j2", "+j5", "-j5"},
        {"Perdita di inserzione", "dB", "Frequenza (MHz), scala logaritmica",
            "Passa-basso C-L-C, valori della serie E24", "Passa-alto L1-C1-L1, valori della serie E24",
            "Perdite con QL 100 e QC 1000", "0", "f = 14.2 MHz"},
    };
    ASSERT_EQ(attese.size(), vistegrafici.size());
    for (std::size_t v = 0; v < vistegrafici.size(); ++v) {
        for (const double larghezza : {280.0, vistegrafici[v].larghezza}) {
            const Grafico g = vistegrafici[v].disegna(analisi("14.2"), larghezza);
            for (const std::string_view testo : attese[v]) {
                EXPECT_TRUE(
                    std::any_of(g.scritte.begin(), g.scritte.end(), [&](const auto& s) { return s.testo == testo; }))
                    << vistegrafici[v].file << " " << larghezza << ": " << testo;
            }
        }
    }
}

// Saved or copied, a plot names the whole design in its title, the SVG's too.
TEST(VisteGrafici, IlTitoloNominaIlProgetto)
{
    for (const auto& v : vistegrafici) {
        const Grafico g = v.disegna(analisi("14.2"), v.larghezza);
        const std::string svg = quorvin::scrivisvg(g);
        const std::string titolo = svg.substr(svg.find("<title>"), svg.find("</title>") - svg.find("<title>"));
        for (const std::string_view parte :
            {"f = 14.2 MHz", "RL = 50 Ω", "Rs = 300 Ω", "serie E24", "QL 100", "QC 1000"}) {
            EXPECT_NE(g.titolo.find(parte), std::string::npos) << v.file << ": " << g.titolo;
            EXPECT_NE(titolo.find(parte), std::string::npos) << v.file << ": " << titolo;
        }
    }
}

// Drawn for a box: at its width up to the view's own, its own for 0.
TEST(VisteGrafici, LarghezzaPerIlRiquadro)
{
    for (const auto& v : vistegrafici) {
        EXPECT_EQ(quorvin::larghezzavista(v, 0), v.larghezza);
        EXPECT_EQ(quorvin::larghezzavista(v, 300), 300);
        EXPECT_EQ(quorvin::larghezzavista(v, 5000), v.larghezza);
        EXPECT_GE(v.larghezza, v.minima);
    }
}

} // namespace
