/*
 * A double times a power of ten must come out of quorvin::scriviscalato with its shortest digits
 * untouched and only the exponent moved. A table and a comparison with std::to_chars both demand
 * scientific form, with no plus sign or padding in the exponent.
 */
#include "scriviscalato.h"

#include "nomeriga.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Caso {
    std::string nome;
    double x;
    int potenza;
    const char* atteso;
};

class ScriviScalato : public testing::TestWithParam<Caso> { };

TEST_P(ScriviScalato, SpostaLEsponenteDelleCifrePiuBrevi)
{
    EXPECT_EQ(quorvin::scriviscalato(GetParam().x, GetParam().potenza), GetParam().atteso);
}

// Since the exponent is shifted as an integer, the result may lie beyond the doubles: the maximum
// ends in e308, and a potenza of 6 makes it e314.
const Caso casi[] = {
    {"microhenry in henry", 1.3, -6, "1.3e-6"},
    {"picofarad in farad", 82, -12, "8.2e-11"},
    {"megahertz in hertz", 14.2, 6, "1.42e7"},
    {"una cifra", 5, -5, "5e-5"},
    {"esponente zero", 2.5, -0, "2.5e0"},
    {"negativo", -0.125, 3, "-1.25e2"},
    {"diciassette cifre", 0.1 + 0.2, -6, "3.0000000000000004e-7"},
    {"intero grande", 12345678901234567890.0, 0, "1.2345678901234567e19"},
    {"oltre i double", std::numeric_limits<double>::max(), 6, "1.7976931348623157e314"},
    {"subnormale", std::numeric_limits<double>::denorm_min(), -12, "5e-336"},
    {"normale minimo", std::numeric_limits<double>::min(), 6, "2.2250738585072014e-302"},
};

INSTANTIATE_TEST_SUITE_P(Casi, ScriviScalato, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

// The standard library's shortest scientific text is the oracle: the same
// digits, the exponent moved, on any bit pattern.
TEST(ScriviScalatoComeToChars, LeCifreSonoQuelleDiToChars)
{
    std::mt19937_64 caso(20261231);
    for (int k = 0; k < 100000; ++k) {
        const double x = std::bit_cast<double>(caso());
        if (!std::isfinite(x) || x == 0) {
            continue;
        }
        // The remainder, 0 to 40, is cast before 20 is subtracted, so the range is -20 to 20 with
        // no unsigned wrap.
        const int potenza = static_cast<int>(caso() % 41) - 20;
        char testo[64];
        const std::string scritto(
            testo, std::to_chars(testo, testo + sizeof testo, x, std::chars_format::scientific).ptr);
        const std::size_t e = scritto.find('e');
        // std::stoi drops the plus sign and the padding that to_chars writes: "1e+02" with a
        // potenza of -3 gives 2 - 3, so "1e-1".
        const std::string atteso
            = scritto.substr(0, e) + "e" + std::to_string(std::stoi(scritto.substr(e + 1)) + potenza);
        ASSERT_EQ(quorvin::scriviscalato(x, potenza), atteso) << std::hexfloat << x << " " << potenza;
    }
}

} // namespace
