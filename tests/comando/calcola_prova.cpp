#include "calcola.h"

#include "casi.h"
#include "formarisultato.h"
#include "nomeriga.h"
#include "testiattesi.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using quorvin::calcola;
using quorvin::casellaRe1;
using quorvin::Esito;
using quorvin::TipoMessaggio;

using quorvin::prova::attesiRL;
using quorvin::prova::attesiRs;
using quorvin::prova::attesofuoriintervallo;
using quorvin::prova::casi;
using quorvin::prova::Caso;
using quorvin::prova::formarisultato;
using quorvin::prova::valoriiniziali;

// The message with its kind as one text that compares and prints: empty
// when there is none.
std::string messaggio(const Esito& e)
{
    if (!e.messaggio) {
        return "";
    }
    const char* tipo = e.messaggio->tipo == TipoMessaggio::rifiuto ? "rifiuto: " : "avviso: ";
    return tipo + std::string(e.messaggio->testo);
}

std::string rifiuto(std::string_view testo)
{
    return "rifiuto: " + std::string(testo);
}

std::string avviso(std::string_view testo)
{
    return "avviso: " + std::string(testo);
}

// Every row of the table of cases, text for text.
class TabellaDeiCasi : public testing::TestWithParam<Caso> { };

TEST_P(TabellaDeiCasi, DaIlSuoEsito)
{
    const Caso& c = GetParam();
    const Esito e = calcola(c.campi[0], c.campi[1], c.campi[2], ".");
    if (!c.rifiuto.empty()) {
        EXPECT_EQ(messaggio(e), rifiuto(c.rifiuto));
    } else if (!c.avviso.empty()) {
        EXPECT_EQ(messaggio(e), avviso(c.avviso));
    } else {
        EXPECT_EQ(messaggio(e), "");
    }
    for (std::size_t k = 0; k < e.testi.size(); ++k) {
        EXPECT_EQ(e.testi[k], c.caselle[k]) << "casella " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, TabellaDeiCasi, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

TEST(Calcola, ScriveIlSeparatoreRicevuto)
{
    const Caso& c = valoriiniziali;
    const Esito e = calcola(c.campi[0], c.campi[1], c.campi[2], ",");
    for (std::size_t k = 0; k < e.testi.size(); ++k) {
        std::string atteso(c.caselle[k]);
        atteso.replace(atteso.find('.'), 1, ",");
        EXPECT_EQ(e.testi[k], atteso);
    }
}

// What follows the number a field starts with is not read: the whole outcome
// is that of the number alone.
TEST(Calcola, LaCodaIgnorataNonCambiaIlRisultato)
{
    struct {
        const char* f;
        const char* RL;
        const char* Rs;
        const char* fnumero;
        const char* RLnumero;
        const char* Rsnumero;
    } const coppie[] = {
        {"1.5.7", "100", "50", "1.5", "100", "50"},
        {"2-3", "100", "50", "2", "100", "50"},
        {"7e", "1e2e5", "50.-1", "7", "1e2", "50."},
        {"1", "50e-", "5E1-2", "1", "50", "5E1"},
    };
    for (const auto& c : coppie) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.RL << " " << c.Rs);
        const Esito conresto = calcola(c.f, c.RL, c.Rs, ".");
        const Esito numeri = calcola(c.fnumero, c.RLnumero, c.Rsnumero, ".");
        EXPECT_EQ(conresto.testi, numeri.testi);
        EXPECT_EQ(messaggio(conresto), messaggio(numeri));
        EXPECT_TRUE(formarisultato(numeri.testi[casellaRe1])) << numeri.testi[casellaRe1];
    }
}

struct Rifiuto {
    std::string nome;
    const char* f;
    const char* RL;
    const char* Rs;
    std::string_view messaggio;
};

class Rifiuti : public testing::TestWithParam<Rifiuto> { };

TEST_P(Rifiuti, RifiutanoConUnMessaggioESenzaRisultati)
{
    const Rifiuto& r = GetParam();
    const Esito e = calcola(r.f, r.RL, r.Rs, ".");
    EXPECT_EQ(messaggio(e), rifiuto(r.messaggio));
    for (const auto& testo : e.testi) {
        EXPECT_EQ(testo, "");
    }
}

// What the table of cases does not say: which refusal comes first when
// several fields are wrong, and values at the edge of the double range.
const Rifiuto rifiuti[] = {
    // Field by field: f before RL before Rs, the range before zero.
    {"intervallo di f prima di RL zero", "1E-400", "00", "50", attesofuoriintervallo},
    {"RL zero prima dell'intervallo di Rs", "1", "00", "1E400", attesiRL.zero},
    {"Rs zero prima dei segni", "1", "-100", "00", attesiRs.zero},
    {"Rs sotto i double", "1", "100", "1E-400", attesofuoriintervallo},
    // The squares inside the verification leave the normal doubles.
    {"quadrato di RL oltre i double", "1", "1e155", "1e155", attesofuoriintervallo},
    {"quadrato di RL subnormale", "1", "1e-160", "1e-160", attesofuoriintervallo},
    // Every value of the design is normal and so are the real parts, but
    // they have lost their digits on the way: Zi would read about 1E-123
    // where Rs is 100.
    {"quadrato di RL subnormale con esito normale", "1", "1e-154", "100", attesofuoriintervallo},
};

INSTANTIATE_TEST_SUITE_P(Casi, Rifiuti, testing::ValuesIn(rifiuti), quorvin::prova::nomeriga<Rifiuto>);

} // namespace
