/*
 * Each row rounds a double to a requested number of significant digits with quorvin::scrivicifre
 * and compares the text, written with the comma passed as decimal mark.
 */
#include "scrivicifre.h"

#include "nomeriga.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Caso {
    std::string nome;
    double x;
    int cifre;
    std::string atteso;
};

class ScriviCifre : public testing::TestWithParam<Caso> { };

TEST_P(ScriviCifre, ScriveLeCifreSignificativeChieste)
{
    EXPECT_EQ(quorvin::scrivicifre(GetParam().x, GetParam().cifre, ","), GetParam().atteso);
}

// Rounding starts from the shortest decimal digits: 0.15 is stored slightly below its name, yet
// gives 0,2 at one digit. The exponent is judged after the carry: 99999.5 at five digits becomes
// 100000, one digit too many, hence 1e+05. Trailing zeros go, negative zero loses its sign, and
// infinity gives an empty text.
const Caso casi[] = {
    {"intero", 100, 5, "100"},
    {"decimali", 1234.5678, 5, "1234,6"},
    {"senza zeri finali", 2.5, 6, "2,5"},
    {"piccolo in cifre", 0.000123456, 3, "0,000123"},
    {"al limite delle cifre", 1e-5, 3, "0,00001"},
    {"sotto il limite", 1.5e-6, 3, "1,5e-06"},
    {"grande", 123456, 3, "1,23e+05"},
    {"riporto a nuova cifra", 99999.5, 5, "1e+05"},
    {"riporto interno", 1.2995, 4, "1,3"},
    {"negativo", -70.71067811865474, 5, "-70,711"},
    {"zero negativo", -0.0, 4, "0"},
    {"esponente a tre cifre", 1.59155e299, 6, "1,59155e+299"},
    {"subnormale con le sue cifre brevi", 5e-324, 4, "5e-324"},
    {"metà sulle cifre brevi", 0.15, 1, "0,2"},
    {"cifre chieste oltre le sue", 1e20, 25, "100000000000000000000"},
    {"non finito", std::numeric_limits<double>::infinity(), 4, ""},
};

INSTANTIATE_TEST_SUITE_P(Numeri, ScriviCifre, testing::ValuesIn(casi), quorvin::prova::nomeriga<Caso>);

} // namespace
