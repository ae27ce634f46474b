/*
 * Known values and random bit patterns are pushed through quorvin::scrivibreve, which must write
 * the shortest digits that read back to the same double. The helper scritto serves both tests: a
 * table fixes expected texts for the plain and the scientific form, and a second test compares
 * each form with std::to_chars. Equality is on the whole text, so the exponent's sign and its
 * padding to two digits count as well.
 */
#include "scrivibreve.h"

#include "nomeriga.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <fast_float/fast_float.h>
#include <gtest/gtest.h>

namespace {

struct Caso {
    std::string nome;
    double x;
    const char* normale;
    const char* scientifico;
};

std::string scritto(double x, bool scientifica)
{
    // Sign, 17 digits, point and "e-308" make 24 characters, the longest scientific text of a
    // double, so 40 leaves room. What the call returns marks where the text stops, so no
    // terminating null is needed.
    char testo[40];
    return {testo, quorvin::scrivibreve(testo, x, scientifica)};
}

class ScriviBreve : public testing::TestWithParam<Caso> { };

TEST_P(ScriviBreve, ScriveLaCifraPiuBreveCheRitorna)
{
    EXPECT_EQ(scritto(GetParam().x, false), GetParam().normale);
    EXPECT_EQ(scritto(GetParam().x, true), GetParam().scientifico);
}

// The plain form is the shorter of fixed and scientific, and fixed wins a tie: 0.001 and 1e-03
// both take five characters, while 0.0001 takes six against five for 1e-04. Fixed integers show
// their exact value, not shortest digits padded with zeros. The literal 9007199254740993.0 has no
// double of its own and rounds to the even neighbour ending in 2.
const Caso casi[] = {
    {"zero", 0.0, "0", "0e+00"},
    {"zero negativo", -0.0, "-0", "-0e+00"},
    {"un decimo", 0.1, "0.1", "1e-01"},
    {"somma inesatta", 0.1 + 0.2, "0.30000000000000004", "3.0000000000000004e-01"},
    {"cento, fisso piu breve", 100, "100", "1e+02"},
    {"un decimillesimo, scientifico piu breve", 0.0001, "1e-04", "1e-04"},
    {"fisso alla pari", 0.001, "0.001", "1e-03"},
    {"intero grande con le sue cifre esatte", 0x1p60, "1152921504606846976", "1.152921504606847e+18"},
    {"intero sopra 2^53", 12345678901234567890.0, "12345678901234567168", "1.2345678901234567e+19"},
    {"intero appena sopra 2^53", 0x1p53 + 2, "9007199254740994", "9.007199254740994e+15"},
    {"intero di ventidue cifre in forma fissa", 0x1.ffffd4d56c209p+71, "4722360407750347325440",
        "4.7223604077503473e+21"},
    {"potenza di dieci grande", 1e22, "1e+22", "1e+22"},
    {"negativo", -70.71067811865474, "-70.71067811865474", "-7.071067811865474e+01"},
    {"massimo", std::numeric_limits<double>::max(), "1.7976931348623157e+308", "1.7976931348623157e+308"},
    {"subnormale minimo", std::numeric_limits<double>::denorm_min(), "5e-324", "5e-324"},
    {"normale minimo", std::numeric_limits<double>::min(), "2.2250738585072014e-308", "2.2250738585072014e-308"},
    {"diciassette cifre", 9007199254740993.0, "9007199254740992", "9.007199254740992e+15"},
};

INSTANTIATE_TEST_SUITE_P(Casi, ScriviBreve, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

// The standard library's to_chars is the oracle: the same text, plain and
// scientific, on any bit pattern, and at every binade's and decade's edges.
TEST(ScriviBreveComeToChars, SuOgniDoubleScriveQuantoToChars)
{
    // An ASSERT leaves only this lambda, so the loops below go on to the next value after a
    // mismatch.
    const auto confronta = [](double x) {
        if (!std::isfinite(x)) {
            return;
        }
        char atteso[64];
        const char* inizio = atteso;
        const char* fine = std::to_chars(atteso, atteso + sizeof atteso, x).ptr;
        ASSERT_EQ(scritto(x, false), std::string(inizio, fine)) << std::hexfloat << x;
        fine = std::to_chars(atteso, atteso + sizeof atteso, x, std::chars_format::scientific).ptr;
        ASSERT_EQ(scritto(x, true), std::string(inizio, fine)) << std::hexfloat << x;
    };
    std::mt19937_64 caso(20261224);
    for (int k = 0; k < 200000; ++k) {
        confronta(std::bit_cast<double>(caso()));
        // Shifting by 12 clears the sign and the 11 exponent bits, leaving just the 52 fraction
        // bits.
        confronta(std::bit_cast<double>(caso() >> 12)); // subnormal
        // A shift of 0 to 63 spreads the integers over all bit lengths; those too long for 53 bits
        // are rounded by the cast.
        confronta(static_cast<double>(caso() >> (caso() % 64)));
    }
    // The exponents run from the smallest subnormal, 2^-1074, to the largest finite power of two.
    for (int b = -1074; b <= 1023; ++b) {
        const double x = std::ldexp(1.0, b);
        confronta(x);
        confronta(std::nextafter(x, 0.0));
        confronta(std::nextafter(x, HUGE_VAL));
    }
    for (int k = -323; k <= 308; ++k) {
        const std::string potenza = "1e" + std::to_string(k);
        double x = 0;
        // Parsing gives the double nearest to each power of ten, which repeated multiplication
        // would not guarantee.
        fast_float::from_chars(potenza.data(), potenza.data() + potenza.size(), x);
        confronta(x);
        confronta(std::nextafter(x, 0.0));
        confronta(std::nextafter(x, HUGE_VAL));
    }
}

} // namespace
