/*
 * Checks the Touchstone text that touchstoneanalisi writes for one form of the network: comment
 * lines on the design, the option line, then S-parameters over the sweep. Analyses come from
 * analizza through esempio and the text is split by righe. The second test alters a finished
 * analysis before writing it, to reach frequencies that must be replaced by a remark.
 */
#include "touchstoneanalisi.h"

#include "analizza.h"
#include "righe.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorvin {
namespace {

using prova::righe;

Analisi esempio(TestiOpzioni opzioni = {})
{
    // Dereferenced without a check, so the option texts must be valid; the empty default leaves
    // the choice of options to analizza.
    return *analizza("14.2", "50", "300", opzioni).analisi;
}

// The comments name the design as built, then the option line; one line a
// frequency, nine numbers one space apart.
TEST(TouchstoneAnalisi, IlProgettoNeiCommentiPoiUnaRigaAFrequenza)
{
    const std::vector<std::string> r = righe(touchstoneanalisi(esempio(), passabasso));
    const std::vector<std::string> intestazione{
        "! Quorvin, rete adattatrice a Pi greco: Passa-basso C-L-C",
        "! f = 14.2 MHz, RL = 50 ohm, Rs = 300 ohm",
        "! Valori normalizzati della serie E12, con le perdite: QL = 100, QC = 1000",
        "! C verso il generatore: 82 pF",
        "! L in serie: 1.5 uH",
        "! C verso il carico: 82 pF",
        "! Porta 1 dal lato del generatore, porta 2 dal lato del carico, entrambe riferite a Z0 = 50 ohm",
        "! Alle frequenze dell'analisi, da f/2 a 2f: f (MHz), poi S11, S21, S12 e S22, ciascuno come parte reale e "
        "parte immaginaria",
        "# MHz S RI R 50",
    };
    // Nine heading lines, then one for each of the 401 points. The size must hold before the fixed
    // indexes below are used.
    ASSERT_EQ(r.size(), intestazione.size() + 401);
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 9), intestazione);
    EXPECT_EQ(r[9].substr(0, 4), "7.1 ");
    // The sweep is even in ratio from f/2 to 2f, so its middle point, index 200, is f: 7.1 *
    // 4^(200/400) = 14.2. The space in the compared text makes sure the number ends there.
    EXPECT_EQ(r[9 + 200].substr(0, 5), "14.2 ");
    EXPECT_EQ(r.back().substr(0, 5), "28.4 ");
    for (std::size_t k = 9; k < r.size(); ++k) {
        std::istringstream numeri(r[k]);
        int quanti = 0;
        for (std::string n; numeri >> n;) {
            ++quanti;
        }
        EXPECT_EQ(quanti, 9) << r[k];
        // Reading with >> skips runs of spaces, so the count above cannot notice a double one.
        EXPECT_EQ(r[k].find("  "), std::string::npos) << r[k];
    }

    const std::vector<std::string> ideali
        = righe(touchstoneanalisi(esempio({"E12", "5", "100", "3", "100", "1000", "75", "ideali"}), passaalto));
    EXPECT_EQ(ideali[0], "! Quorvin, rete adattatrice a Pi greco: Passa-alto L1-C1-L1");
    EXPECT_EQ(ideali[2], "! Valori ideali del progetto, senza perdite");
    EXPECT_EQ(ideali[3], "! L1 verso il generatore: 1.372705635795544 uH");
    EXPECT_EQ(ideali[8], "# MHz S RI R 75");
    // Nine heading lines plus three frequencies.
    EXPECT_EQ(ideali.size(), 12U);
}

// A part open or shorting at every frequency leaves no finite parameter:
// each frequency left out, said so, and never a number that is not one. So
// is one that does not rise above the one before.
TEST(TouchstoneAnalisi, UnaFrequenzaSenzaParametriFinitiEOmessa)
{
    Analisi a = esempio({"E12", "5", "100", "5"});
    // Changed after the analysis was made; the writer must cope with the part's value as it finds
    // it.
    a.forme[passabasso].parti[partegeneratore].valore = 0;
    const std::string testo = touchstoneanalisi(a, passabasso);
    const std::vector<std::string> r = righe(testo);
    EXPECT_EQ(r.back(), "! Omessa la frequenza 28.4 MHz: parametri S non finiti");
    // With five points, the first remark five lines from the end and the last at the end show that
    // remarks take the place of the rows.
    EXPECT_EQ(r[r.size() - 5], "! Omessa la frequenza 7.1 MHz: parametri S non finiti");
    // Searched in the whole text, headings included, so a heading with a word such as "infinito"
    // would fail too.
    for (const char* vietato : {"nan", "inf", "NaN"}) {
        EXPECT_EQ(testo.find(vietato), std::string::npos) << vietato;
    }
    Analisi b = esempio({"E12", "5", "100", "5"});
    b.frequenze[1] = b.frequenze[0];
    const std::vector<std::string> s = righe(touchstoneanalisi(b, passaalto));
    // The remark stands where the repeated point was, after the first 7.1 row and before the three
    // frequencies left.
    EXPECT_EQ(s[s.size() - 4], "! Omessa la frequenza 7.1 MHz: non supera la precedente");
    EXPECT_EQ(s[s.size() - 5].substr(0, 4), "7.1 ");
}

} // namespace
} // namespace quorvin
