/*
 * Checks which message, if any, comes back for the texts of the three fields before they are read
 * as numbers. Characters are judged, not values: only the exact text "0" counts as zero. Each row
 * compares the single text returned, which also fixes the failure that wins when several fields
 * are wrong.
 */
#include "primoerrore.h"

#include "casi.h"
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
using quorvin::prova::valoriiniziali;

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

// The first row passes data() as a const char*, so the texts in campi must end in a null
// character. The rows let through digits, the point, the minus and e or E; a plus, a comma, a
// space or a letter such as µ is refused. So 1E-5 passes and 1E+5 does not, and "0 " fails for its
// space, not as a zero.
const Caso casi[] = {
    {"valori iniziali", valoriiniziali.campi[0].data(), valoriiniziali.campi[1].data(), valoriiniziali.campi[2].data(),
        ""},
    {"frequenza vuota", "", "100", "50", attesif.vuoto},
    {"frequenza zero", "0", "100", "50", attesif.zero},
    {"frequenza con lettere", "abc", "100", "50", attesif.caratteri},
    {"carico vuoto", "1", "", "50", attesiRL.vuoto},
    {"carico zero", "1", "0", "50", attesiRL.zero},
    {"carico con virgola", "1", "1,5", "50", attesiRL.caratteri},
    {"generatore vuoto", "1", "100", "", attesiRs.vuoto},
    {"generatore zero", "1", "100", "0", attesiRs.zero},
    {"generatore con unità", "1", "100", "50 ohm", attesiRs.caratteri},
    // The first field that fails wins, whatever the later ones hold.
    {"frequenza prima del carico", "", "", "", attesif.vuoto},
    {"frequenza vuota carico zero", "", "0", "50", attesif.vuoto},
    {"carico prima del generatore", "1", "x", "", attesiRL.caratteri},
    {"generatore solo dopo gli altri", "0", "100", "50 ohm", attesif.zero},
    // Within a field: empty, then "0", then characters.
    {"spazio iniziale", " 1", "100", "50", attesif.caratteri},
    {"spazio finale", "1", "100 ", "50", attesiRL.caratteri},
    {"solo spazi", "1", "100", "   ", attesiRs.caratteri},
    {"virgola", "1,5", "100", "50", attesif.caratteri},
    {"piu", "+5", "100", "50", attesif.caratteri},
    {"piu nell'esponente", "1E+5", "100", "50", attesif.caratteri},
    {"non ASCII", "1µ", "100", "50", attesif.caratteri},
    {"zero con spazio", "0 ", "100", "50", attesif.caratteri},
    // Only which characters occur counts, not whether they form a number.
    {"esponente due volte", "1e5e5", "100", "50", ""},
    {"solo meno", "-", "-", "-", ""},
    {"solo punti", "..", "e", "E", ""},
    {"meno interno", "1-2", "100", "50", ""},
    {"esponente negativo", "1E-5", "5E3", "1.23", ""},
    {"doppio zero", "00", "0.0", "-0", ""},
};

INSTANTIATE_TEST_SUITE_P(Casi, Controlli, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

} // namespace
