#include "analisiriuscita.h"
#include "analizza.h"
#include "graficoanalisi.h"
#include "graficoperdita.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quorvin::Grafico;
using quorvin::Linea;

quorvin::Analisi analisi(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view QL)
{
    return quorvin::prova::analisiriuscita(f, RL, Rs, {"E12", "5", "100", "401", QL, "1000"});
}

// The axis from 0 dB to a round number at or above the highest loss of the
// sweep (30 dB at most); each curve a value of the sweep at each point, cut
// where it leaves the top; the legend names the forms and the Q's.
TEST(GraficoPerdita, LaPerditaDelleDueFormeSullAsseInDecibel)
{
    struct Caso {
        const char* f;
        const char* RL;
        const char* Rs;
        const char* QL;
        const char* cima; // the number at the top of the axis
        double valore; // and its value
    };
    // 14.2 MHz, 50 to 300 ohms: up to 13.8 dB at f/2 (steps of 5 dB), 18.3
    // with QL 1; 1 MHz, 100 to 50 ohms, up to 11.0 (steps of 2 dB); a ratio
    // of 1e4 with QL 50 climbs to 44.3 dB, beyond the axis.
    for (const Caso c : {Caso{"14.2", "50", "300", "100", "15", 15}, Caso{"14.2", "50", "300", "1", "20", 20},
             Caso{"1", "100", "50", "250", "12", 12}, Caso{"1", "1e4", "1", "50", "30", 30}}) {
        const quorvin::Analisi a = analisi(c.f, c.RL, c.Rs, c.QL);
        const Grafico g = quorvin::graficoperdita(a);
        const auto cornice = std::find_if(
            g.linee.begin(), g.linee.end(), [](const Linea& l) { return l.punti.size() == 5 && l.colore == 0x000000; });
        ASSERT_NE(cornice, g.linee.end());
        const double sinistra = cornice->punti[0].x;
        const double alto = cornice->punti[0].y;
        const double basso = cornice->punti[2].y;
        // The numbers of the axis, left of the frame, bottom to top.
        std::vector<std::string> asse;
        for (const auto& s : g.scritte) {
            if (s.posizione.x == sinistra - 6 && s.ancora == quorvin::Ancora::fine && s.testo != "dB") {
                asse.push_back(s.testo);
            }
        }
        ASSERT_GE(asse.size(), 3U) << c.f;
        EXPECT_EQ(asse.front(), "0") << c.f;
        EXPECT_EQ(asse.back(), c.cima) << c.f << " QL " << c.QL;
        const double cima = c.valore;
        std::size_t punti = 0;
        for (const Linea& l : g.linee) {
            const auto colore = std::find(quorvin::coloriforme.begin(), quorvin::coloriforme.end(), l.colore);
            if (colore == quorvin::coloriforme.end() || l.punti.size() < 2 || l.punti[0].y == l.punti[1].y) {
                continue; // the legend's samples are level
            }
            const auto& perdita
                = a.forme[static_cast<std::size_t>(colore - quorvin::coloriforme.begin())].perditainserzione;
            for (const auto& p : l.punti) {
                EXPECT_GE(p.y, alto - 1e-9);
                EXPECT_LE(p.y, basso + 1e-9);
                // On a point of the sweep, its value there.
                const double k = (p.x - sinistra) / (cornice->punti[1].x - sinistra) * 400;
                if (std::fabs(k - std::round(k)) < 1e-6) {
                    const std::optional<double>& v = perdita[static_cast<std::size_t>(std::round(k))];
                    ASSERT_TRUE(v);
                    EXPECT_NEAR(p.y, basso - *v / cima * (basso - alto), 1e-6);
                    ++punti;
                }
            }
        }
        EXPECT_GT(punti, 100U) << c.f;
    }
    const Grafico g = quorvin::graficoperdita(analisi("14.2", "50", "300", "250"));
    for (const std::string_view testo : {"Perdita di inserzione", "Passa-basso C-L-C, valori della serie E12",
             "Passa-alto L1-C1-L1, valori della serie E12", "Perdite con QL 250 e QC 1000"}) {
        EXPECT_TRUE(std::any_of(g.scritte.begin(), g.scritte.end(), [&](const auto& s) { return s.testo == testo; }))
            << testo;
    }
}

} // namespace
