#include "analizza.h"
#include "calcola.h"
#include "graficoanalisi.h"
#include "jsonanalisi.h"
#include "scrivisvg.h"
#include "testoanalisi.h"

#include "nomeriga.h"
#include "testianalisiattesi.h"
#include "testiattesi.h"

#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using quorvin::analizza;
using quorvin::TestiOpzioni;
using namespace quorvin::prova;

struct Rifiuto {
    std::string nome;
    std::string_view f, RL, Rs;
    TestiOpzioni opzioni;
    std::string_view messaggio;
};

class RifiutiAnalisi : public testing::TestWithParam<Rifiuto> { };

TEST_P(RifiutiAnalisi, UnSoloMessaggioENienteAnalisi)
{
    const Rifiuto& r = GetParam();
    const quorvin::EsitoAnalisi e = analizza(r.f, r.RL, r.Rs, r.opzioni);
    EXPECT_FALSE(e.analisi);
    EXPECT_EQ(e.messaggio, r.messaggio);
}

// The options as the command line and the controls start.
const TestiOpzioni normali{"E12", "5", "100", "401"};

TestiOpzioni con(std::string_view serie, std::string_view tolleranza, std::string_view potenza, std::string_view punti)
{
    return {serie, tolleranza, potenza, punti};
}

const Rifiuto rifiuti[] = {
    // The fields first, as the window refuses them, whatever the options.
    {"f vuota", "", "", "50", con("E7", "", "", ""), attesif.vuoto},
    {"f zero", "0", "100", "50", normali, attesif.zero},
    {"f virgola", "1,5", "100", "50", normali, attesif.caratteri},
    {"f con il più", "1E+5", "100", "50", normali, attesif.caratteri},
    {"RL zero", "1", "0", "50", normali, attesiRL.zero},
    {"Rs ohm", "1", "100", "50 ohm", normali, attesiRs.caratteri},
    {"f letta zero", "00", "100", "50", normali, attesif.zero},
    {"fuori dai double", "1E400", "100", "50", normali, attesofuoriintervallo},
    {"segni opposti", "1", "-100", "50", normali, attesosegniopposti},
    {"progetto fuori intervallo", "1", "1e300", "1e300", normali, attesofuoriintervallo},
    // Then what only the analysis refuses.
    {"f negativa", "-1", "100", "50", normali, attesofrequenzapositiva},
    {"resistenze negative", "1", "-100", "-50", normali, attesoresistenzepositive},
    {"serie sconosciuta", "1", "100", "50", con("E3", "5", "100", "401"), attesoserie},
    {"serie minuscola", "1", "100", "50", con("e12", "5", "100", "401"), attesoserie},
    {"serie vuota", "1", "100", "50", con("", "5", "100", "401"), attesoserie},
    {"tolleranza oltre 50", "1", "100", "50", con("E12", "50.001", "100", "401"), attesotolleranza},
    {"tolleranza negativa", "1", "100", "50", con("E12", "-1", "100", "401"), attesotolleranza},
    {"tolleranza con percento", "1", "100", "50", con("E12", "5%", "100", "401"), attesotolleranza},
    {"tolleranza vuota", "1", "100", "50", con("E12", "", "100", "401"), attesotolleranza},
    {"potenza zero", "1", "100", "50", con("E12", "5", "0", "401"), attesopotenza},
    {"potenza oltre", "1", "100", "50", con("E12", "5", "1000000.1", "401"), attesopotenza},
    {"potenza fuori dai double", "1", "100", "50", con("E12", "5", "1e999", "401"), attesopotenza},
    {"potenza virgola", "1", "100", "50", con("E12", "5", "1,5", "401"), attesopotenza},
    {"un punto", "1", "100", "50", con("E12", "5", "100", "1"), attesopunti},
    {"punti troppi", "1", "100", "50", con("E12", "5", "100", "10002"), attesopunti},
    {"punti non interi", "1", "100", "50", con("E12", "5", "100", "40.5"), attesopunti},
};

INSTANTIATE_TEST_SUITE_P(Rifiuti, RifiutiAnalisi, testing::ValuesIn(rifiuti), nomeriga<Rifiuto>);

TEST(Analizza, RifiutaICampiComeCalcola)
{
    for (const std::string_view f : {"", "0", "-", "1e", "abc", "1.5.7", "1E400", "1E-400", ".5"}) {
        for (const std::string_view RL : {"100", "0", "-100", "00", "1e-320"}) {
            const quorvin::Esito c = quorvin::calcola(f, RL, "50", ".");
            const quorvin::EsitoAnalisi a = analizza(f, RL, "50", normali);
            const bool rifiuto = c.messaggio && c.messaggio->tipo == quorvin::TipoMessaggio::rifiuto;
            if (rifiuto) {
                EXPECT_EQ(a.messaggio, c.messaggio->testo) << f << " " << RL;
            }
            EXPECT_EQ(a.analisi.has_value(), !rifiuto && f.substr(0, 1) != "-" && RL.substr(0, 1) != "-")
                << f << " " << RL;
        }
    }
}

TEST(Analizza, LeggeLeOpzioniAiLoroLimiti)
{
    struct {
        TestiOpzioni testi;
        quorvin::Serie serie;
        double tolleranza;
        double potenza;
        int punti;
    } const casi[] = {
        {con("E6", "0", "1e6", "2"), quorvin::Serie::E6, 0, 1e6, 2},
        {con("E96", "50", "1E-300", "10001"), quorvin::Serie::E96, 50, 1e-300, 10001},
        {con("E24", "2.5", ".5", "4.01e2"), quorvin::Serie::E24, 2.5, 0.5, 401},
        {con("E48", "-0", "100", "3"), quorvin::Serie::E48, 0, 100, 3},
    };
    for (const auto& c : casi) {
        const quorvin::EsitoAnalisi e = analizza("1", "100", "50", c.testi);
        ASSERT_TRUE(e.analisi) << e.messaggio;
        EXPECT_EQ(e.analisi->opzioni.serie, c.serie);
        EXPECT_EQ(e.analisi->opzioni.tolleranza, c.tolleranza);
        EXPECT_FALSE(std::signbit(e.analisi->opzioni.tolleranza));
        EXPECT_EQ(e.analisi->opzioni.potenza, c.potenza);
        EXPECT_EQ(e.analisi->opzioni.punti, c.punti);
        EXPECT_EQ(e.analisi->frequenze.size(), static_cast<std::size_t>(c.punti));
    }
}

// "inf" or "nan" as a number, not within a word such as "infinita".
bool nonnumero(std::string_view testo)
{
    for (const std::string_view parola : {"inf", "nan", "NaN"}) {
        for (std::size_t i = testo.find(parola); i != std::string_view::npos; i = testo.find(parola, i + 1)) {
            const std::size_t dopo = i + parola.size();
            if (dopo == testo.size() || !(testo[dopo] >= 'a' && testo[dopo] <= 'z')) {
                return true;
            }
        }
    }
    return false;
}

// What each writing says about the bands, and that no writing shows a
// number it cannot hold.
TEST(Analizza, OgniTipoDiBandaDettoAParoleEInJsonNull)
{
    struct {
        std::string_view f, RL, Rs, serie;
        std::string_view parole;
        std::string_view json;
    } const casi[] = {
        {"7.1", "50", "50", "E12", "fino alla continua", "\"inferiore\":null"},
        {"7.1", "50", "50", "E12", "senza limite superiore", "\"superiore\":null"},
        {"0.001", "1000", "0.001", "E6", "spostata, il ROS a f supera 1.5; da 0.001060816 MHz", "\"spostata\":true"},
        {"14.2", "50", "300", "E24", "da 12.83612 MHz a 15.40299 MHz", "\"esiste\":true"},
    };
    for (const auto& c : casi) {
        const quorvin::EsitoAnalisi e = analizza(c.f, c.RL, c.Rs, {c.serie, "5", "100", "401"});
        ASSERT_TRUE(e.analisi);
        const std::string testo = quorvin::testoanalisi(*e.analisi, ".");
        const std::string json = quorvin::jsonanalisi(*e.analisi);
        const std::string svg = quorvin::scrivisvg(quorvin::graficoanalisi(*e.analisi));
        EXPECT_NE(testo.find(c.parole), std::string::npos) << c.parole;
        EXPECT_NE(json.find(c.json), std::string::npos) << c.json;
        for (const std::string_view vietato : {":inf", ":-inf", "nan", "NaN"}) {
            EXPECT_EQ(json.find(vietato), std::string::npos) << vietato;
        }
        EXPECT_FALSE(nonnumero(testo));
        EXPECT_FALSE(nonnumero(svg));
    }
    // No band within f/2 … 2f, as no design of the doubles' precision gives
    // it with its chosen parts: said, and null in JSON.
    quorvin::Analisi a = *analizza("14.2", "50", "300").analisi;
    a.forme[quorvin::passabasso].bandanormalizzata[0] = quorvin::Banda{false, std::nullopt, std::nullopt};
    EXPECT_NE(quorvin::testoanalisi(a, ".").find("valori normalizzati: nessuna banda fra f/2 e 2f (il ROS a f supera "
                                                 "già 1.5)"),
        std::string::npos);
    EXPECT_NE(quorvin::jsonanalisi(a).find(
                  "\"normalizzato\":{\"esiste\":false,\"spostata\":false,\"inferiore\":null,\"superiore\":null}"),
        std::string::npos);
}

TEST(Analizza, ConRLUgualeARsAnalizzaComunqueLaReteEDiceCheNonServe)
{
    for (const auto& [RL, Rs, uguali] : {std::tuple{"50", "5E1", true}, std::tuple{"50", "50.0001", false}}) {
        const quorvin::EsitoAnalisi e = analizza("1", RL, Rs, normali);
        ASSERT_TRUE(e.analisi);
        const std::string testo = quorvin::testoanalisi(*e.analisi, ".");
        EXPECT_EQ(testo.find("non occorre rete adattatrice") != std::string::npos, uguali);
        EXPECT_NE(quorvin::jsonanalisi(*e.analisi)
                      .find(uguali ? "\"collegamentodiretto\":true" : "\"collegamentodiretto\":false"),
            std::string::npos);
        // The network designed for it, all the same: L = 7.9577 µH, rounded to 8.2.
        EXPECT_EQ(e.analisi->L.normalizzato, 8.2);
    }
}

TEST(Analizza, IlTestoPortaIlSeparatoreChiesto)
{
    const quorvin::EsitoAnalisi e = analizza("1", "100", "50", normali);
    ASSERT_TRUE(e.analisi);
    const std::string testo = quorvin::testoanalisi(*e.analisi, ",");
    EXPECT_NE(testo.find("L = 11,254 µH, normalizzato 12 µH (+6,63 %)"), std::string::npos) << testo.substr(0, 400);
    EXPECT_EQ(testo.find("0.5"), std::string::npos);
}

} // namespace
