#include "analisiriuscita.h"
#include "analizza.h"
#include "graficoanalisi.h"
#include "graficosmith.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quorvin::Grafico;
using quorvin::Linea;
using quorvin::Tratto;

quorvin::Analisi analisi(std::string_view f, std::string_view RL, std::string_view Rs, std::string_view punti = "401")
{
    return quorvin::prova::analisiriuscita(f, RL, Rs, {"E12", "5", "100", punti});
}

struct Cerchio {
    double cx;
    double cy;
    double raggio;
};

// A closed line's centre and radius, from its extent; none unless every
// point lies on that circle.
std::optional<Cerchio> cerchio(const Linea& l)
{
    if (l.punti.size() < 8 || l.punti.front().x != l.punti.back().x || l.punti.front().y != l.punti.back().y) {
        return std::nullopt;
    }
    double sinistra = l.punti[0].x;
    double destra = sinistra;
    double alto = l.punti[0].y;
    double basso = alto;
    for (const auto& p : l.punti) {
        sinistra = std::min(sinistra, p.x);
        destra = std::max(destra, p.x);
        alto = std::min(alto, p.y);
        basso = std::max(basso, p.y);
    }
    const Cerchio c{(sinistra + destra) / 2, (alto + basso) / 2, (destra - sinistra) / 2};
    for (const auto& p : l.punti) {
        if (std::fabs(std::hypot(p.x - c.cx, p.y - c.cy) - c.raggio) > 1e-6 * c.raggio) {
            return std::nullopt;
        }
    }
    return c;
}

// The rim: the largest circle, black.
Cerchio bordo(const Grafico& g)
{
    std::optional<Cerchio> rim;
    for (const Linea& l : g.linee) {
        const std::optional<Cerchio> c = cerchio(l);
        if (c && l.colore == 0x000000 && (!rim || c->raggio > rim->raggio)) {
            rim = c;
        }
    }
    EXPECT_TRUE(rim);
    return rim.value_or(Cerchio{0, 0, 1});
}

// The rim is |Γ| = 1 around Γ = 0, each curve's points are the sweep's Γ
// there (Re to the right, Im up), the dotted circles are SWR 1.5 and 2 at
// |Γ| = 0.2 and 1/3, and a ring on each curve marks Γ at f.
TEST(GraficoSmith, GammaSulPianoDellaCarta)
{
    for (const double larghezza : {280.0, 480.0, 800.0}) {
        const quorvin::Analisi a = analisi("14.2", "50", "300");
        const Grafico g = quorvin::graficosmith(a, larghezza);
        const Cerchio rim = bordo(g);
        EXPECT_NEAR(rim.cx, g.larghezza / 2, 1e-9);
        std::vector<double> limiti;
        std::vector<Cerchio> anelli;
        std::size_t curve = 0;
        for (const Linea& l : g.linee) {
            const std::optional<Cerchio> c = cerchio(l);
            if (c && l.tratto == Tratto::punteggiato) {
                EXPECT_NEAR(c->cx, rim.cx, 1e-9);
                EXPECT_NEAR(c->cy, rim.cy, 1e-9);
                limiti.push_back(c->raggio / rim.raggio);
            }
            if (c && c->raggio < 10 && l.colore != 0x6b6b6b) {
                anelli.push_back(*c);
            }
            if (l.punti.size() == a.frequenze.size()) {
                // Which of the four curves: by colour and dash.
                const std::size_t forma = l.colore == quorvin::coloriforme[0] ? 0 : 1;
                const bool ideale = l.tratto == Tratto::pieno;
                const auto& gamma = ideale ? a.forme[forma].gammaideale : a.forme[forma].gammanormalizzato;
                for (std::size_t k = 0; k < gamma.size(); ++k) {
                    EXPECT_NEAR((l.punti[k].x - rim.cx) / rim.raggio, gamma[k].Re, 1e-9) << k;
                    EXPECT_NEAR((rim.cy - l.punti[k].y) / rim.raggio, gamma[k].Im, 1e-9) << k;
                }
                ++curve;
            }
        }
        EXPECT_EQ(curve, 4U);
        std::sort(limiti.begin(), limiti.end());
        ASSERT_EQ(limiti.size(), 2U);
        EXPECT_NEAR(limiti[0], 0.2, 1e-9);
        EXPECT_NEAR(limiti[1], 1.0 / 3, 1e-9);
        // f on each of the four curves, where its Γ at f is.
        ASSERT_EQ(anelli.size(), 4U);
        for (std::size_t k = 0; k < quorvin::numeroforme; ++k) {
            for (const bool ideale : {true, false}) {
                const quorvin::AnalisiForma& forma = a.forme[k];
                const quorvin::Riflessione r = ideale ? forma.riflessioneideale : forma.riflessionenormalizzata;
                const bool trovato = std::any_of(anelli.begin(), anelli.end(), [&](const Cerchio& c) {
                    return std::fabs((c.cx - rim.cx) / rim.raggio - r.Re) < 1e-9
                        && std::fabs((rim.cy - c.cy) / rim.raggio - r.Im) < 1e-9;
                });
                EXPECT_TRUE(trovato) << k << (ideale ? " ideale" : " normalizzato");
            }
        }
    }
}

// With RL equal to Rs the ideal network matches at f: its Γ there is 0, at
// the centre, and the resistance circle of Rs itself passes through it; an
// even sweep has no point at f, and the ring is still where Γ(f) is.
TEST(GraficoSmith, GammaNulloAlCentro)
{
    for (const std::string_view punti : {"401", "400"}) {
        const quorvin::Analisi a = analisi("7.1", "50", "50", punti);
        const Grafico g = quorvin::graficosmith(a);
        const Cerchio rim = bordo(g);
        std::size_t alcentro = 0;
        bool resistenzauno = false;
        for (const Linea& l : g.linee) {
            const std::optional<Cerchio> c = cerchio(l);
            if (!c) {
                continue;
            }
            if (c->raggio < 10 && std::fabs(c->cx - rim.cx) < 1e-9 && std::fabs(c->cy - rim.cy) < 1e-9) {
                ++alcentro;
            }
            // r = 1: centre at Γ = 1/2, radius 1/2.
            resistenzauno = resistenzauno
                || (std::fabs(c->cx - (rim.cx + rim.raggio / 2)) < 1e-9
                    && std::fabs(c->raggio - rim.raggio / 2) < 1e-9);
        }
        EXPECT_EQ(alcentro, 2U) << punti; // both forms' ideal curves
        EXPECT_TRUE(resistenzauno);
    }
}

// The reactances' numbers lie outside the rim, the resistances' inside it.
TEST(GraficoSmith, NumeriDentroEFuori)
{
    const Grafico g = quorvin::graficosmith(analisi("14.2", "50", "300"));
    const Cerchio rim = bordo(g);
    std::size_t reattanze = 0;
    std::size_t resistenze = 0;
    for (const quorvin::Scritta& s : g.scritte) {
        const double d = std::hypot(s.posizione.x - rim.cx, s.posizione.y - rim.cy);
        if (s.testo.starts_with("+j") || s.testo.starts_with("-j")) {
            EXPECT_GT(d, rim.raggio) << s.testo;
            ++reattanze;
        } else if (s.testo == "0.2" || s.testo == "0.5" || s.testo == "1" || s.testo == "2" || s.testo == "5") {
            EXPECT_LT(d, rim.raggio) << s.testo;
            ++resistenze;
        }
    }
    EXPECT_EQ(reattanze, 10U);
    EXPECT_EQ(resistenze, 5U);
}

} // namespace
