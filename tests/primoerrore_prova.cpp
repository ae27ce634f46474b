/*
 * Three text fields go to quorvin::primoerrore, which must return the message of the first failing
 * check, taking f, then RL, then Rs, or an empty text when none fails. The expected messages are
 * taken from attesif, attesiRL and attesiRs, so the table settles which check wins, not how it is
 * worded.
 */
#include "primoerrore.h"

#include "nomeriga.h"
#include "testiattesi.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using quorvin::primoerrore;
using quorvin::prova::attesif;
using quorvin::prova::attesiRL;
using quorvin::prova::attesiRs;

struct Caso {
    std::string nome;
    const char* f;
    const char* RL;
    const char* Rs;
    std::string_view messaggio; // empty: every check passes
};

class Controlli : public testing::TestWithParam<Caso> { };

TEST_P(Controlli, MostraIlPrimoControlloFallito)
{
    const Caso& c = GetParam();
    EXPECT_EQ(primoerrore(c.f, c.RL, c.Rs), c.messaggio);
}

// The zero check looks at the exact text "0", not at the value: "00", "0.0" and "-0" pass, and "0
// " is refused for its space instead. The rows accept digits, point, minus, "e" and "E", and
// refuse plus, comma and space. An empty messaggio therefore does not promise that the field can
// be read as a number.
const Caso casi[] = {
    {"ValoriIniziali", "1", "100", "50", ""},
    {"FrequenzaVuota", "", "100", "50", attesif.vuoto},
    {"FrequenzaZero", "0", "100", "50", attesif.zero},
    {"FrequenzaConLettere", "abc", "100", "50", attesif.caratteri},
    {"CaricoVuoto", "1", "", "50", attesiRL.vuoto},
    {"CaricoZero", "1", "0", "50", attesiRL.zero},
    {"CaricoConVirgola", "1", "1,5", "50", attesiRL.caratteri},
    {"GeneratoreVuoto", "1", "100", "", attesiRs.vuoto},
    {"GeneratoreZero", "1", "100", "0", attesiRs.zero},
    {"GeneratoreConUnita", "1", "100", "50 ohm", attesiRs.caratteri},
    // The first field that fails wins, whatever the later ones hold.
    {"FrequenzaPrimaDelCarico", "", "", "", attesif.vuoto},
    {"FrequenzaVuotaCaricoZero", "", "0", "50", attesif.vuoto},
    {"CaricoPrimaDelGeneratore", "1", "x", "", attesiRL.caratteri},
    {"GeneratoreSoloDopoGliAltri", "0", "100", "50 ohm", attesif.zero},
    // Within a field: empty, then "0", then characters.
    {"SpazioIniziale", " 1", "100", "50", attesif.caratteri},
    {"SpazioFinale", "1", "100 ", "50", attesiRL.caratteri},
    {"SoloSpazi", "1", "100", "   ", attesiRs.caratteri},
    {"Virgola", "1,5", "100", "50", attesif.caratteri},
    {"Piu", "+5", "100", "50", attesif.caratteri},
    {"PiuNellEsponente", "1E+5", "100", "50", attesif.caratteri},
    {"NonAscii", "1µ", "100", "50", attesif.caratteri},
    {"ZeroConSpazio", "0 ", "100", "50", attesif.caratteri},
    // Only which characters occur counts, not whether they form a number.
    {"EsponenteDueVolte", "1e5e5", "100", "50", ""},
    {"SoloMeno", "-", "-", "-", ""},
    {"SoloPunti", "..", "e", "E", ""},
    {"MenoInterno", "1-2", "100", "50", ""},
    {"EsponenteNegativo", "1E-5", "5E3", "1.23", ""},
    {"DoppioZero", "00", "0.0", "-0", ""},
};

// GoogleTest needs the names that nomeriga returns to be unique within the suite, so two rows must
// not end up with the same one.
INSTANTIATE_TEST_SUITE_P(Casi, Controlli, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

} // namespace
