/*
 * Checks the wording and rounding of the results table against texts written out by hand. scelta
 * fills an Analisi directly, so no computation takes part and a failure points at the writing
 * alone. tabellaanalisi turns it into titled sections whose rows hold a caption and one text for
 * each form; the first test compares them all with a decimal comma, the second a few with other
 * separators. A changed figure in scelta needs the matching text changed in the expected table.
 */
#include "tabellaanalisi.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorvin {
namespace {

// An analysis written by hand, not computed: each figure picked to try one
// rule of the writing (significant digits, shortest standard values, exponents, a
// missing band edge, no band, an infinite SWR, return loss or insertion loss,
// the signs, a standard value below, above or the ideal one itself).
Analisi scelta()
{
    // The figures need not agree with one another, as each is there for how it is written.
    // Value-initialised, so a field not set below is zero or empty.
    Analisi a{};
    a.f = 1;
    a.RL = 100;
    a.Rs = 50;
    a.opzioni = {Serie::E96, 2.5, 1500, 401, 250, 5000};
    // Ideal value, standard value, deviation in percent. The deviation is printed from its own
    // field to three digits, 0.410836 as +0,411, while 159154.943 becomes 159155 without an
    // exponent.
    a.L = {11.25395395, 11.3, 0.410836};
    a.C = {159154.943, 158000, -0.72552};

    AnalisiForma& basso = a.forme[passabasso];
    // The parts run from the generator to the load. The table shows the standard value, not the
    // ideal one, then the deviation to three digits and the side it falls on: 2200 with -2.2566
    // gives "C = 2200 pF (-2,26 %, sotto)".
    basso.parti = {ParteScelta{2250.79, 2260, 0.409, Verso::sopra}, ParteScelta{11.2538, 11.3, 0.41, Verso::sopra},
        ParteScelta{2250.79, 2200, -2.2566, Verso::sotto}};
    basso.piuvicini.ROS = 1.04;
    // The frequency comes first and the SWR second, but the text puts them the other way round:
    // "1,00247 a 0,9987654 MHz".
    basso.minimoideale = {1, 1};
    basso.minimonormalizzato = {0.998765432, 1.00247};
    // Of this nested match with losses the table shows the SWR alone, 1.0123. The efficiency is a
    // fraction here and a percentage there: 0.987654321 becomes 98,765.
    basso.perdite = {Adattamento{50, 1, 0.01, 40, 1.0123}, 0.987654321, 0.054321, 1518.7654, {0.5, 12.345678, 6.1}};
    basso.perditearmoniche = {23.456789, 40.1, 60};
    // Digits differ by quantity: the resistance keeps six (50,1235), |Γ| four (0,001235) and the
    // SWR six (1,00247).
    basso.normalizzato = {50.123456, -0.00012345, 0.0012345678, 58.17, 1.002472};
    // One band for each SWR limit, 1.5 and then 2. An empty lower edge is written as "0
    // (continua)", an empty upper one as "senza limite"; with the flag false the text says there
    // is no band, whatever the edges hold.
    basso.bandaideale = {Banda{true, 0.912345678, 1.0987654321}, Banda{true, std::nullopt, 1.3}};
    basso.bandanormalizzata = {Banda{false, std::nullopt, std::nullopt}, Banda{true, 0.7, std::nullopt}};
    basso.ROSpeggiore = 1.25;
    // Signs that multiply the tolerance, part by part: with 2.5 % they read C -2,5 %, L +2,5 %,
    // and 0 reads "nominale".
    basso.combinazionepeggiore = {-1, 1, 0};
    // Effective voltage, peak voltage and effective current of each part. Five digits with
    // trailing zeros dropped: 387.29833 becomes 387,3. The table turns this round, one row a
    // quantity with the three parts in it.
    basso.sollecitazioni
        = {Sollecitazione{273.86128, 387.29833, 3.8729833}, {273.86, 387.3, 5.4772256}, {387.29833, 547.72256, 0.0012}};

    AnalisiForma& alto = a.forme[passaalto];
    alto.parti = {ParteScelta{11.2538, 11.3, 0.41, Verso::sopra}, ParteScelta{1000, 1000, 0, Verso::uguale},
        ParteScelta{11.2538, 10, -11.14, Verso::sotto}};
    // An empty SWR stands for an infinite one and must come out as a word, not as a number or a
    // blank.
    alto.piuvicini.ROS = std::nullopt;
    alto.minimoideale = {0.5, 1.2};
    alto.minimonormalizzato = {2, std::nullopt};
    alto.perdite = {Adattamento{0, 0, 1, std::nullopt, std::nullopt}, 0, std::nullopt, 1e6, {0, 0, 1e-7}};
    alto.perditearmoniche = {std::nullopt, 0.1234567, 3};
    // A perfect match: |Γ| is 0, so the return loss has no finite value and is left empty, to be
    // written as "infinita".
    alto.normalizzato = {50, 0, 0, std::nullopt, 1};
    const Banda tutta{true, std::nullopt, std::nullopt};
    alto.bandaideale = {tutta, tutta};
    // Edges far from 1 go to an exponent, still with the caller's separator: 12345678.9 becomes
    // 1,234568e+07.
    alto.bandanormalizzata = {tutta, Banda{true, 1e-7, 12345678.9}};
    alto.ROSpeggiore = std::nullopt;
    alto.combinazionepeggiore = {1, 1, 1};
    // A small current stays in plain decimals, 2e-5 as 0,00002, while 1e6 volts takes the exponent
    // form.
    alto.sollecitazioni = {Sollecitazione{1e6, 1.5e6, 2e-5}, {1, 2, 3}, {0.5, 0.25, 0.125}};
    return a;
}

struct Attesa {
    std::string titolo;
    std::vector<std::array<std::string, 3>> righe; // caption, low-pass, high-pass
};

TEST(TabellaAnalisi, OgniVoceScrittaConLaVirgola)
{
    const std::vector<Attesa> attesa{
        {"Parti della serie E96 scelte per il ROS a f più basso",
            {
                {"Verso il generatore", "C = 2260 pF (+0,409\u00a0%, sopra)", "L1 = 11,3 µH (+0,41\u00a0%, sopra)"},
                {"In serie", "L = 11,3 µH (+0,41\u00a0%, sopra)", "C1 = 1000 pF (+0\u00a0%, esatto)"},
                {"Verso il carico", "C = 2200 pF (-2,26\u00a0%, sotto)", "L1 = 10 µH (-11,1\u00a0%, sotto)"},
            }},
        {"Valori più vicini E96, per confronto",
            {
                {"L , L1 [µH]", "11,254 → 11,3 (+0,411\u00a0%)", "11,254 → 11,3 (+0,411\u00a0%)"},
                {"C , C1 [pF]", "159155 → 158000 (-0,726\u00a0%)", "159155 → 158000 (-0,726\u00a0%)"},
                {"ROS a f", "1,04", "infinito"},
            }},
        {"Adattamento a f con le parti scelte",
            {
                {"Re(Zi) [Ω]", "50,1235", "50"},
                {"Im(Zi) [Ω]", "-0,00012345", "0"},
                {"|Γ|", "0,001235", "0"},
                {"Perdita di ritorno [dB]", "58,17", "infinita"},
                {"ROS", "1,00247", "1"},
            }},
        {"Banda con ROS ≤ 1,5 [MHz]",
            {
                {"Valori ideali", "0,9123457 … 1,098765", "0 (continua) … senza limite"},
                {"Parti scelte", "nessuna: ROS a f oltre 1,5", "0 (continua) … senza limite"},
            }},
        {"Banda con ROS ≤ 2 [MHz]",
            {
                {"Valori ideali", "0 (continua) … 1,3", "0 (continua) … senza limite"},
                {"Parti scelte", "0,7 … senza limite", "1e-07 … 1,234568e+07"},
            }},
        {"ROS minimo fra f/2 e 2f",
            {
                {"Valori ideali", "1 a 1\u00a0MHz", "1,2 a 0,5\u00a0MHz"},
                {"Parti scelte", "1,00247 a 0,9987654\u00a0MHz", "infinito a 2\u00a0MHz"},
            }},
        {"Tolleranza ± 2,5\u00a0% di ogni parte scelta",
            {
                {"ROS peggiore a f", "1,25", "infinito"},
                {"Con le parti a", "C -2,5\u00a0%; L +2,5\u00a0%; C nominale",
                    "L1 +2,5\u00a0%; C1 +2,5\u00a0%; L1 +2,5\u00a0%"},
            }},
        {"Sollecitazioni a 1500\u00a0W sul carico, valori ideali",
            {
                {"Parti dal generatore al carico", "C; L; C", "L1; C1; L1"},
                {"V efficace [V]", "273,86; 273,86; 387,3", "1e+06; 1; 0,5"},
                {"V di picco [V]", "387,3; 387,3; 547,72", "1,5e+06; 2; 0,25"},
                {"I efficace [A]", "3,873; 5,4772; 0,0012", "0,00002; 3; 0,125"},
            }},
        {"Con le perdite, QL 250 e QC 5000, parti scelte",
            {
                {"ROS a f", "1,0123", "infinito"},
                {"Rendimento [%]", "98,765", "0"},
                {"Perdita di inserzione [dB]", "0,05432", "infinito"},
                {"Potenza dal generatore [W]", "1518,8", "1e+06"},
                {"Calore nelle parti [W]", "0,5; 12,346; 6,1", "0; 0; 1e-07"},
            }},
        {"Perdita di inserzione alle armoniche [dB]",
            {
                {"2f", "23,46", "infinito"},
                {"3f", "40,1", "0,1235"},
                {"5f", "60", "3"},
            }},
    };

    const std::vector<SezioneAnalisi> tabella = tabellaanalisi(scelta(), ",");
    // Fatal on purpose, like the check on the rows below: the loops index the table by the
    // expected sizes and would read past its end if it were shorter.
    ASSERT_EQ(tabella.size(), attesa.size());
    for (std::size_t s = 0; s < attesa.size(); ++s) {
        EXPECT_EQ(tabella[s].titolo, attesa[s].titolo);
        ASSERT_EQ(tabella[s].righe.size(), attesa[s].righe.size()) << attesa[s].titolo;
        for (std::size_t r = 0; r < attesa[s].righe.size(); ++r) {
            const RigaAnalisi& riga = tabella[s].righe[r];
            EXPECT_EQ(riga.voce, attesa[s].righe[r][0]);
            EXPECT_EQ(riga.testi[passabasso], attesa[s].righe[r][1]) << riga.voce;
            EXPECT_EQ(riga.testi[passaalto], attesa[s].righe[r][2]) << riga.voce;
        }
    }
}

// The separator is the caller's, whatever its length; nothing else moves.
TEST(TabellaAnalisi, SeparatoreDelChiamante)
{
    const std::vector<SezioneAnalisi> punto = tabellaanalisi(scelta(), ".");
    // The Arabic decimal separator takes two bytes in UTF-8, so code that swapped a single
    // character would fail here.
    const std::vector<SezioneAnalisi> arabo = tabellaanalisi(scelta(), "\u066b");
    EXPECT_EQ(arabo[1].righe[0].testi[passabasso], "11\u066b254 → 11\u066b3 (+0\u066b411\u00a0%)");
    EXPECT_EQ(punto[1].righe[0].testi[passabasso], "11.254 → 11.3 (+0.411\u00a0%)");
    EXPECT_EQ(punto[6].titolo, "Tolleranza ± 2.5\u00a0% di ogni parte scelta");
}

} // namespace
} // namespace quorvin
