/*
 * Checks the netlist text that spiceanalisi writes from an analysis. The analysis comes from
 * analizza, righe splits the text into lines, and most lines are looked up by their exact text in
 * any position, so a changed digit or space fails. The low-pass case has standard parts with
 * losses, the high-pass case ideal parts without.
 */
#include "spiceanalisi.h"

#include "analizza.h"
#include "righe.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorvin {
namespace {

using prova::righe;

Analisi esempio(TestiOpzioni opzioni)
{
    // Dereferenced without a check, so the texts given must be ones analizza accepts.
    return *analizza("14.2", "50", "300", opzioni).analisi;
}

// The netlist: lossless ideal parts alone, or each standard one with the
// loss that follows the frequency; the load, the loop over the sweep in
// hertz, and the end.
TEST(SpiceAnalisi, LePartiConLeLorPerditeOIdealiESenza)
{
    const std::vector<std::string> r = righe(spiceanalisi(esempio({"E12", "5", "100", "3"}), passabasso));
    const auto contiene = [&r](const std::string& riga) { return std::find(r.begin(), r.end(), riga) != r.end(); };
    EXPECT_EQ(
        r.front(), "Quorvin, rete adattatrice a Pi greco: Passa-basso C-L-C, f = 14.2 MHz, RL = 50 ohm, Rs = 300 ohm");
    EXPECT_EQ(r.back(), ".end");
    // The source is 2*sqrt(P*Rs) = 2*sqrt(100*300) = 346.41 V. Each loss resistor is in series
    // with its part through a q node: at 14.2 MHz about 1.34 ohm for L1.
    for (const char* riga : {"Vgeneratore generatore 0 DC 0 AC 346.4101615137755", "Rs generatore in 300",
             ".param pigreco=3.141592654", ".param correzione={pigreco/3.141592653589793}",
             "C1 in q1 {8.2e-11*correzione}", "RQ1 q1 0 R='1/(2*pigreco*hertz*8.2e-11*1000)'",
             "L1 in q2 {1.5e-6*correzione}", "RQ2 q2 carico R='2*pigreco*hertz*1.5e-6/100'",
             "C2 carico q3 {8.2e-11*correzione}", "RQ3 q3 0 R='1/(2*pigreco*hertz*8.2e-11*1000)'", "RL carico 0 50",
             "foreach f 7.1e6 1.42e7 2.84e7", "let frequenza = vector(3)", "print frequenza Rin Xin Pcarico"}) {
        EXPECT_TRUE(contiene(riga)) << riga;
    }
    const std::vector<std::string> s
        = righe(spiceanalisi(esempio({"E12", "5", "400", "3", "100", "1000", "50", "ideali"}), passaalto));
    const auto contienes = [&s](const std::string& riga) { return std::find(s.begin(), s.end(), riga) != s.end(); };
    // At 400 W the source is 2*sqrt(400*300) = 692.82 V. Each ideal reactance is sqrt(50*300) =
    // 122.47 ohm at f, hence 1.3727 uH and 91.51 pF.
    for (const char* riga : {"* Valori ideali del progetto, senza perdite",
             "Vgeneratore generatore 0 DC 0 AC 692.820323027551", "L1 in 0 {1.372705635795544e-6*correzione}",
             "C1 in carico {9.151370905303625e-11*correzione}", "L2 carico 0 {1.372705635795544e-6*correzione}"}) {
        EXPECT_TRUE(contienes(riga)) << riga;
    }
    for (const std::string& riga : s) {
        EXPECT_NE(riga.substr(0, 2), "RQ") << riga;
    }
}

} // namespace
} // namespace quorvin
