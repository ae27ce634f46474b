/*
 * Drives analizza with texts such as a user would type, and checks that it gives either one
 * refusal message and no analysis, or an analysis the writers can show. The refusals run from one
 * table, which also fixes the fault reported when two are present. The other tests take options at
 * their bounds, then follow accepted analyses through testoanalisi, jsonanalisi and graficoanalisi
 * with scrivisvg, where an infinite figure has to come out as words or null. Helpers fill in
 * acceptable options and gather the figures of an analysis, so that inputs near the limits of
 * double can be searched for NaN.
 */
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
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quorvin::analizza;
using quorvin::TestiOpzioni;
using namespace quorvin::prova;

// One case of the refusal table: the inputs of analizza and the message expected for them. The
// string_view members own nothing, so the texts they refer to must outlive the test run; the rows
// below give them literals and the named expected texts.
struct Rifiuto {
    std::string nome;
    std::string_view f, RL, Rs;
    TestiOpzioni opzioni;
    std::string_view messaggio;
};

// Holds no state, since a row carries its whole case; TEST_P needs a class derived from
// TestWithParam to hand the rows out.
class RifiutiAnalisi : public testing::TestWithParam<Rifiuto> { };

// The two checks belong together: a refusal has to leave the optional empty as well as give its
// message, so that analisi alone tells the two outcomes apart.
TEST_P(RifiutiAnalisi, UnSoloMessaggioENienteAnalisi)
{
    const Rifiuto& r = GetParam();
    const quorvin::EsitoAnalisi e = analizza(r.f, r.RL, r.Rs, r.opzioni);
    EXPECT_FALSE(e.analisi);
    // The whole text is compared, so a row that breaks two rules also proves which of them is
    // checked first.
    EXPECT_EQ(e.messaggio, r.messaggio);
}

// The options as the command line and the controls start.
const TestiOpzioni normali{"E12", "5", "100", "401"};

// Builds a full set of options in which a row spells out the first four and, from QL on, only as
// far as the one it varies. The defaults have to stay acceptable to analizza: if one were refused,
// rows meant to test another option could fail on the wrong message.
TestiOpzioni con(std::string_view serie, std::string_view tolleranza, std::string_view potenza, std::string_view punti,
    std::string_view QL = "100", std::string_view QC = "1000", std::string_view riferimento = "50",
    std::string_view valori = "normalizzati")
{
    // The order here is the order of the members. The eight parameters share one type, so two of
    // them swapped would still compile and would only show as a wrong message or value in the
    // tests.
    return {serie, tolleranza, potenza, punti, QL, QC, riferimento, valori};
}

// The exports' options, the others as they start.
TestiOpzioni esportando(std::string_view riferimento, std::string_view valori = "normalizzati")
{
    // QL and QC are repeated because C++ cannot skip default arguments to reach the ones after
    // them; they have to follow the defaults of con if those change.
    return con("E12", "5", "100", "401", "100", "1000", riferimento, valori);
}

// Rows with one fault check its message, and rows with two check the order. In the first, f, RL
// and the options are all bad and the message is that of the empty f, so the fields come before
// the options. The numeric rows sit just past a bound where they can: 50.001 against a tolerance
// of 50, 10002 against 10001 points, 0.999 against a QL of 1.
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
    {"QL sotto 1", "1", "100", "50", con("E12", "5", "100", "401", "0.999"), attesoQL},
    {"QL zero", "1", "100", "50", con("E12", "5", "100", "401", "0"), attesoQL},
    {"QL oltre un milione", "1", "100", "50", con("E12", "5", "100", "401", "1000000.5"), attesoQL},
    {"QL vuoto", "1", "100", "50", con("E12", "5", "100", "401", ""), attesoQL},
    {"QL con la virgola", "1", "100", "50", con("E12", "5", "100", "401", "1,5"), attesoQL},
    {"QC negativo", "1", "100", "50", con("E12", "5", "100", "401", "100", "-1000"), attesoQC},
    {"QC fuori dai double", "1", "100", "50", con("E12", "5", "100", "401", "100", "1e999"), attesoQC},
    {"QC testo", "1", "100", "50", con("E12", "5", "100", "401", "100", "alto"), attesoQC},
    // The options in their order: QL's fault before QC's.
    {"QL e QC", "1", "100", "50", con("E12", "5", "100", "401", "0", "0"), attesoQL},
    {"riferimento zero", "1", "100", "50", esportando("0"), attesoriferimento},
    {"riferimento negativo", "1", "100", "50", esportando("-50"), attesoriferimento},
    {"riferimento oltre un milione", "1", "100", "50", esportando("1000000.5"), attesoriferimento},
    {"riferimento con ohm", "1", "100", "50", esportando("50ohm"), attesoriferimento},
    {"riferimento vuoto", "1", "100", "50", esportando(""), attesoriferimento},
    {"valori sconosciuti", "1", "100", "50", esportando("50", "esatti"), attesovalori},
    {"valori maiuscoli", "1", "100", "50", esportando("50", "Ideali"), attesovalori},
    {"valori vuoti", "1", "100", "50", esportando("50", ""), attesovalori},
    // The exports' options last: a refused QC first.
    {"QC e riferimento", "1", "100", "50", con("E12", "5", "100", "401", "100", "0", "0"), attesoQC},
    {"riferimento e valori", "1", "100", "50", esportando("0", "esatti"), attesoriferimento},
};

// The last argument makes the test's name from its row. GoogleTest needs those names to differ
// within a suite, so a new row needs a name that stays distinct.
INSTANTIATE_TEST_SUITE_P(Rifiuti, RifiutiAnalisi, testing::ValuesIn(rifiuti), nomeriga<Rifiuto>);

// Compares analizza with calcola over 45 pairs, nine texts for f by five for RL, with Rs fixed at
// 50. Nothing is listed as expected: calcola is the reference, so a change in how it reads or
// refuses a field has to reach analizza too, or this fails.
TEST(Analizza, RifiutaICampiComeCalcola)
{
    for (const std::string_view f : {"", "0", "-", "1e", "abc", "1.5.7", "1E400", "1E-400", ".5"}) {
        for (const std::string_view RL : {"100", "0", "-100", "00", "1e-320"}) {
            const quorvin::Esito c = quorvin::calcola(f, RL, "50", ".");
            const quorvin::EsitoAnalisi a = analizza(f, RL, "50", normali);
            // A message from calcola is not necessarily a refusal, so its type is looked at as
            // well; with any other type the analysis is still expected, unless a value is
            // negative.
            const bool rifiuto = c.messaggio && c.messaggio->tipo == quorvin::TipoMessaggio::rifiuto;
            if (rifiuto) {
                // The texts must be identical, not merely both be refusals. The pair is printed
                // because 45 pairs share this line.
                EXPECT_EQ(a.messaggio, c.messaggio->testo) << f << " " << RL;
            }
            // An analysis is due exactly when calcola does not refuse and neither text begins with
            // a minus, since the analysis wants positive values. Taking substr(0, 1) works on the
            // empty f too, where it gives an empty text, while f[0] would read past the end.
            EXPECT_EQ(a.analisi.has_value(), !rifiuto && f.substr(0, 1) != "-" && RL.substr(0, 1) != "-")
                << f << " " << RL;
        }
    }
}

// The counterpart of the refusal table: values on the bounds themselves must be accepted and read
// exactly. It covers tolerance 0 and 50, power 1e6, 2 and 10001 points, and forms such as .5 or
// 4.01e2, which is the whole number 401 although written with an exponent.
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
        {con("E48", "-0", "100", "3", "1", "1e6"), quorvin::Serie::E48, 0, 100, 3},
    };
    for (const auto& c : casi) {
        const quorvin::EsitoAnalisi e = analizza("1", "100", "50", c.testi);
        // Stops the test before the lines below dereference an empty optional, and prints the
        // refusal that caused it.
        ASSERT_TRUE(e.analisi) << e.messaggio;
        EXPECT_EQ(e.analisi->opzioni.serie, c.serie);
        EXPECT_EQ(e.analisi->opzioni.tolleranza, c.tolleranza);
        // The row with tolerance -0 needs this check: -0.0 equals 0 in the comparison above, so
        // only the sign bit shows whether the minus was dropped.
        EXPECT_FALSE(std::signbit(e.analisi->opzioni.tolleranza));
        EXPECT_EQ(e.analisi->opzioni.potenza, c.potenza);
        EXPECT_EQ(e.analisi->opzioni.punti, c.punti);
        // The count of points includes both ends of the sweep, so 2 is the least that makes sense
        // and gives two frequencies.
        EXPECT_EQ(e.analisi->frequenze.size(), static_cast<std::size_t>(c.punti));
    }
    // Q at its bounds and between, and the defaults of a list that stops short.
    for (const auto& [QL, QC, attesoL, attesoC] : {std::tuple{"1", "1e6", 1.0, 1e6},
             std::tuple{"1000000", "1.5", 1e6, 1.5}, std::tuple{"2.5E1", "1E3", 25.0, 1e3}}) {
        // Three points keep the sweep short, as only the reading of QL and QC matters here.
        const quorvin::EsitoAnalisi e = analizza("1", "100", "50", con("E12", "5", "100", "3", QL, QC));
        ASSERT_TRUE(e.analisi) << e.messaggio;
        EXPECT_EQ(e.analisi->opzioni.QL, attesoL);
        EXPECT_EQ(e.analisi->opzioni.QC, attesoC);
    }
    // The exports' reference impedance at its bounds, and both kinds of values.
    for (const auto& [riferimento, valori, attesoZ0, attesivalori] :
        {std::tuple{"1e-300", "ideali", 1e-300, quorvin::Valori::ideali},
            std::tuple{"1000000", "normalizzati", 1e6, quorvin::Valori::normalizzati},
            std::tuple{"7.5E1", "ideali", 75.0, quorvin::Valori::ideali}}) {
        // Compared with == below, so a text such as 7.5E1 has to give exactly the double 75.
        const quorvin::EsitoAnalisi e = analizza("1", "100", "50", esportando(riferimento, valori));
        ASSERT_TRUE(e.analisi) << e.messaggio;
        EXPECT_EQ(e.analisi->opzioni.riferimento, attesoZ0);
        EXPECT_EQ(e.analisi->opzioni.valori, attesivalori);
    }
    // Only two options are given here. The rest come from the member defaults of TestiOpzioni, not
    // from con, so this is where a change in those defaults shows.
    const quorvin::EsitoAnalisi e = analizza("1", "100", "50", {"E12", "5"});
    ASSERT_TRUE(e.analisi);
    EXPECT_EQ(e.analisi->opzioni.QL, 100);
    EXPECT_EQ(e.analisi->opzioni.QC, 1000);
    EXPECT_EQ(e.analisi->opzioni.punti, 401);
    EXPECT_EQ(e.analisi->opzioni.riferimento, 50);
    EXPECT_EQ(e.analisi->opzioni.valori, quorvin::Valori::normalizzati);
}

// "inf" or "nan" as a number, not within a word such as "infinita".
bool nonnumero(std::string_view testo)
{
    // Looks at every occurrence and not just the first, because a harmless word may come before a
    // real one: in "infinita, inf" the first match is followed by i and passed over, and the
    // second ends the text and counts.
    for (const std::string_view parola : {"inf", "nan", "NaN"}) {
        for (std::size_t i = testo.find(parola); i != std::string_view::npos; i = testo.find(parola, i + 1)) {
            const std::size_t dopo = i + parola.size();
            // Only the character after the match decides. The test for the end of the text has to
            // come first, since testo[dopo] would otherwise be read out of range.
            if (dopo == testo.size() || !(testo[dopo] >= 'a' && testo[dopo] <= 'z')) {
                return true;
            }
        }
    }
    // Reached when there was no match, or when a lowercase letter followed each one.
    return false;
}

// What each writing says about the bands, and that no writing shows a
// number it cannot hold.
TEST(Analizza, OgniTipoDiBandaDettoAParoleEInJsonNull)
{
    // Each row pairs an input with a phrase due in the text and a piece due in the JSON. The first
    // two rows share their input and look at one open end each: no lower limit, then no upper
    // limit, which are words in the text and null in the JSON.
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
        // The colon in front matters: keys such as inferiore contain inf, and a search for the
        // bare letters would find them in correct JSON.
        for (const std::string_view vietato : {":inf", ":-inf", "nan", "NaN"}) {
            EXPECT_EQ(json.find(vietato), std::string::npos) << vietato;
        }
        // Text and drawing may hold words such as infinita, so they go through nonnumero instead
        // of a plain search.
        EXPECT_FALSE(nonnumero(testo));
        EXPECT_FALSE(nonnumero(svg));
    }
    // No band within f/2 … 2f, as no design of the doubles' precision gives
    // it with its chosen parts: said, and null in JSON.
    quorvin::Analisi a = *analizza("14.2", "50", "300").analisi;
    // Put in by hand to reach the writers' branch for a missing band. Entry 0 is the band for the
    // limit 1.5, as the sentence expected below shows; both edges are empty because a band that
    // does not exist has none.
    a.forme[quorvin::passabasso].bandanormalizzata[0] = quorvin::Banda{false, std::nullopt, std::nullopt};
    EXPECT_NE(quorvin::testoanalisi(a, ".").find("valori normalizzati: nessuna banda fra f/2 e 2f (il ROS a f supera "
                                                 "già 1.5)"),
        std::string::npos);
    EXPECT_NE(quorvin::jsonanalisi(a).find(
                  "\"normalizzato\":{\"esiste\":false,\"spostata\":false,\"inferiore\":null,\"superiore\":null}"),
        std::string::npos);
}

// Equality goes by value and not by spelling: 50 and 5E1 are the same resistance and need no
// network, while 50 and 50.0001 differ and do.
TEST(Analizza, ConRLUgualeARsAnalizzaComunqueLaReteEDiceCheNonServe)
{
    for (const auto& [RL, Rs, uguali] : {std::tuple{"50", "5E1", true}, std::tuple{"50", "50.0001", false}}) {
        const quorvin::EsitoAnalisi e = analizza("1", RL, Rs, normali);
        ASSERT_TRUE(e.analisi);
        const std::string testo = quorvin::testoanalisi(*e.analisi, ".");
        // Comparing the two truth values checks both directions, so the sentence must also be
        // absent when the resistances differ.
        EXPECT_EQ(testo.find("non occorre rete adattatrice") != std::string::npos, uguali);
        EXPECT_NE(quorvin::jsonanalisi(*e.analisi)
                      .find(uguali ? "\"collegamentodiretto\":true" : "\"collegamentodiretto\":false"),
            std::string::npos);
        // The network designed for it, all the same: L = 7.9577 µH, rounded to 8.2.
        EXPECT_EQ(e.analisi->L.normalizzato, 8.2);
    }
}

// The separator is an argument of testoanalisi, not part of the analysis, so the same analysis can
// be written with a point or a comma.
TEST(Analizza, IlTestoPortaIlSeparatoreChiesto)
{
    const quorvin::EsitoAnalisi e = analizza("1", "100", "50", normali);
    ASSERT_TRUE(e.analisi);
    const std::string testo = quorvin::testoanalisi(*e.analisi, ",");
    // Worked through: sqrt(100 · 50) = 70.71 ohms at 1 MHz gives 11.254 µH, and 12 / 11.254 =
    // 1.0663, hence +6,63 %. Both the value and the percentage have to carry the comma.
    EXPECT_NE(testo.find("L = 11,254 µH, normalizzato 12 µH (+6,63 %)"), std::string::npos) << testo.substr(0, 400);
    // A 0.5 with a point would be a number written without the separator asked for.
    EXPECT_EQ(testo.find("0.5"), std::string::npos);
}

// Every double of the analysis, which none may leave undefined.
std::vector<double> tutti(const quorvin::Analisi& a)
{
    // Whatever is appended to this list is what the NaN check in the next test sees; a figure
    // added to the analysis has to be added here too to be covered. The order of the list has no
    // meaning.
    std::vector<double> x{a.L.normalizzato, a.L.scarto, a.C.normalizzato, a.C.scarto};
    // An empty optional stands for an infinite figure or an open edge, not for an undefined one,
    // so it is left out instead of being turned into a number.
    const auto aggiungi = [&x](const std::optional<double>& v) {
        if (v) {
            x.push_back(*v);
        }
    };
    const auto adattamento = [&](const quorvin::Adattamento& m) {
        x.insert(x.end(), {m.Re, m.Im, m.gamma});
        aggiungi(m.perditaritorno);
        aggiungi(m.ROS);
    };
    x.insert(x.end(), a.frequenze.begin(), a.frequenze.end());
    for (const quorvin::AnalisiForma& f : a.forme) {
        for (const quorvin::ParteScelta& p : f.parti) {
            x.insert(x.end(), {p.valore, p.scarto});
        }
        // The list holds pointers so that the matches are visited in place, without copying them.
        for (const quorvin::Adattamento* m : {&f.ideale, &f.normalizzato, &f.piuvicini, &f.perdite.adattamento}) {
            adattamento(*m);
        }
        for (const auto* bande : {&f.bandaideale, &f.bandanormalizzata}) {
            for (const quorvin::Banda& b : *bande) {
                aggiungi(b.inferiore);
                aggiungi(b.superiore);
            }
        }
        for (const quorvin::PuntoROS* p : {&f.minimoideale, &f.minimonormalizzato}) {
            x.push_back(p->frequenza);
            aggiungi(p->ROS);
        }
        aggiungi(f.ROSpeggiore);
        for (const quorvin::Sollecitazione& s : f.sollecitazioni) {
            x.insert(x.end(), {s.Vefficace, s.Vpicco, s.Iefficace});
        }
        x.insert(x.end(), {f.perdite.rendimento, f.perdite.potenzaingresso});
        aggiungi(f.perdite.perditainserzione);
        x.insert(x.end(), f.perdite.dissipate.begin(), f.perdite.dissipate.end());
        for (const auto& p : f.perditearmoniche) {
            aggiungi(p);
        }
        // One loop can serve these curves because they share a type, one optional value for each
        // frequency; the reflections below are pairs and need their own.
        for (const auto* curva :
            {&f.ROSideale, &f.ROSnormalizzato, &f.perditaideale, &f.perditanormalizzata, &f.perditainserzione}) {
            for (const auto& v : *curva) {
                aggiungi(v);
            }
        }
        for (const auto* gamma : {&f.gammaideale, &f.gammanormalizzato}) {
            for (const quorvin::Riflessione& g : *gamma) {
                x.insert(x.end(), {g.Re, g.Im});
            }
        }
    }
    return x;
}

// What "Calcola" designs the analysis analyses, at the very ends of the
// doubles too (found by fuzzing: these two were refused): every figure a
// number or said to be infinite, never undefined, in no writing inf or nan.
TEST(Analizza, AnalizzaCioCheCalcolaProgettaAiLimitiDeiDouble)
{
    // Resistances and frequencies near either end of the doubles, some with a tolerance of 50 so
    // that the parts move as far as the options allow.
    struct {
        std::string_view f, RL, Rs, serie, tolleranza;
    } const casi[] = {
        {"1e307", "1", "2", "E12", "5"},
        {"650E304", ".3", "3", "E12", "5"},
        {"650E304", ".3", "3", "E96", "50"},
        {"8.941e-307", "1000", "1000", "E12", "50"},
        {"1e-300", "1", "1", "E6", "50"},
        {"1", "1e-150", "1e-150", "E24", "5"},
        {"1", "1e150", "1e150", "E48", "5"},
        {"1e-300", "1e150", "1e-150", "E6", "5"},
    };
    for (const auto& c : casi) {
        // Names the row in each failure below, since the checks themselves print only a value or a
        // text.
        SCOPED_TRACE(testing::Message() << c.f << " " << c.RL << " " << c.Rs << " " << c.serie);
        const quorvin::Esito calcolato = quorvin::calcola(c.f, c.RL, c.Rs, ".");
        // Makes sure the row is a fair one: if calcola refused it, analizza would be right to
        // refuse it too and the checks after this would prove nothing.
        ASSERT_FALSE(calcolato.messaggio && calcolato.messaggio->tipo == quorvin::TipoMessaggio::rifiuto);
        const quorvin::EsitoAnalisi e = analizza(c.f, c.RL, c.Rs, con(c.serie, c.tolleranza, "100", "41"));
        ASSERT_TRUE(e.analisi) << e.messaggio;
        for (const double x : tutti(*e.analisi)) {
            // Infinity is let through by this check; that it never reaches a reader is the matter
            // of the searches in the writings that follow.
            EXPECT_FALSE(std::isnan(x));
        }
        const std::string json = quorvin::jsonanalisi(*e.analisi);
        // Compared with the list in the earlier test this one adds an infinity that opens an
        // array, where a bracket and not a colon comes before it.
        for (const std::string_view vietato : {":inf", ":-inf", "[inf", "nan", "NaN"}) {
            EXPECT_EQ(json.find(vietato), std::string::npos) << vietato;
        }
        EXPECT_FALSE(nonnumero(quorvin::testoanalisi(*e.analisi, ",")));
        EXPECT_FALSE(nonnumero(quorvin::scrivisvg(quorvin::graficoanalisi(*e.analisi))));
        // The design's own match, exact but for the rounding.
        for (const quorvin::AnalisiForma& f : e.analisi->forme) {
            // ROS is optional, and an empty one does not equal 1, so this also rules out a match
            // reported as infinite.
            EXPECT_EQ(f.ideale.ROS, 1);
        }
    }
    // 1e307 MHz, 1 to 2 ohms: L = 2.2508e-308 µH, whose E12 value below,
    // 2.2e-308, is subnormal; the one above is 2.7e-308.
    const quorvin::Analisi a = *analizza("1e307", "1", "2", con("E12", "5", "100", "41")).analisi;
    EXPECT_EQ(a.L.normalizzato, 2.2e-308);
    // Shows that the rounded value was kept as a subnormal and not flushed to zero or raised to
    // the smallest normal double.
    EXPECT_EQ(std::fpclassify(a.L.normalizzato), FP_SUBNORMAL);
    // The deviation is in percent: 2.2 / 2.2508 - 1 is about -0.0226.
    EXPECT_NEAR(a.L.scarto, -2.26, 0.01);
    // The part chosen for the network need not be the standard value nearest to the ideal one, so
    // both neighbours are accepted here, unlike for a.L.normalizzato above.
    const double scelta = a.forme[quorvin::passabasso].parti[quorvin::parteserie].valore;
    EXPECT_TRUE(scelta == 2.2e-308 || scelta == 2.7e-308) << scelta;
}

// An ideal match is exact but for the rounding: its |Γ| is noise, and every
// writing says it as it says the match of RL = Rs, 0 and an infinite return
// loss; with the standard values it is a figure.
TEST(Analizza, IlRumoreNonEUnaCifra)
{
    // A usual ratio, equal resistances, and a ratio of 1e12, where rounding weighs more in the
    // computed impedance.
    for (const auto& [RL, Rs] : {std::pair{"100", "50"}, std::pair{"50", "50"}, std::pair{"1e6", "1e-6"}}) {
        // With three points the sweep is f/2, f and 2f, so index 1 in the curves below is the
        // design frequency.
        const quorvin::Analisi a = *analizza("1", RL, Rs, con("E12", "5", "100", "3")).analisi;
        const std::string testo = quorvin::testoanalisi(a, ".");
        for (const quorvin::AnalisiForma& f : a.forme) {
            EXPECT_EQ(f.ideale.gamma, 0);
            EXPECT_FALSE(f.ideale.perditaritorno);
            EXPECT_EQ(f.ideale.ROS, 1);
            EXPECT_EQ(f.ROSideale[1], 1);
            EXPECT_FALSE(f.perditaideale[1]);
            EXPECT_EQ(f.gammaideale[1].Re, 0);
            EXPECT_EQ(f.gammaideale[1].Im, 0);
            // Guards the other side: the rounding to standard values is a real mismatch and must
            // not be swallowed as noise.
            EXPECT_GT(f.normalizzato.gamma, 1e-6);
        }
        // Only the first line with this heading is examined. If the heading were missing, substr
        // would throw std::out_of_range and the test would fail.
        const std::size_t ideale = testo.find("Con i valori ideali: ");
        const std::size_t fine = testo.find('\n', ideale);
        EXPECT_NE(
            testo.substr(ideale, fine - ideale).find("|Γ| = 0, perdita di ritorno infinita, ROS 1"), std::string::npos)
            << testo.substr(ideale, fine - ideale);
        EXPECT_NE(quorvin::jsonanalisi(a).find("\"gamma\":0,\"perditaritorno\":null,\"ROS\":1}"), std::string::npos);
    }
}

} // namespace
