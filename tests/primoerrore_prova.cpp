#include "inputchecks.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using quorvin::primoerrore;

const std::string vuotoF = "Hai dimenticato di scrivere la frequenza f ";
const std::string zeroF = "La frequenza non può essere 0!";
const std::string caratteriF
    = "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali "
      "con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
      "1E-5 , 5E3";
const std::string vuotoRL = "Hai dimenticato di scrivere la resistenza di carico RL!!";
const std::string zeroRL = "La resistenza di carico RL non può essere 0!";
const std::string caratteriRL = "Errore di inserimento dati per la resistenza di carico RL. Puoi scrivere soltanto "
                                "numeri razionali con il punto come separatore decimale, anche in forma "
                                "esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
const std::string vuotoRs = "Hai dimenticato di scrivere la resistenza interna del generatore Rs!!";
const std::string zeroRs = "Rs non può essere 0!";
const std::string caratteriRs = "Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali con il "
                                "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , "
                                "5E3";

struct Caso {
    const char* nome;
    const char* f;
    const char* RL;
    const char* Rs;
    std::string messaggio; // empty: every check passes
};

class Controlli : public testing::TestWithParam<Caso> { };

TEST_P(Controlli, ShowTheFirstFailedCheck)
{
    const Caso& c = GetParam();
    EXPECT_EQ(std::string(primoerrore(c.f, c.RL, c.Rs)), c.messaggio);
}

const Caso casi[] = {
    {"StartValues", "1", "100", "50", ""},
    {"FrequencyEmpty", "", "100", "50", vuotoF},
    {"FrequencyZero", "0", "100", "50", zeroF},
    {"FrequencyLetters", "abc", "100", "50", caratteriF},
    {"LoadEmpty", "1", "", "50", vuotoRL},
    {"LoadZero", "1", "0", "50", zeroRL},
    {"LoadComma", "1", "1,5", "50", caratteriRL},
    {"GeneratorEmpty", "1", "100", "", vuotoRs},
    {"GeneratorZero", "1", "100", "0", zeroRs},
    {"GeneratorWithUnit", "1", "100", "50 ohm", caratteriRs},
    // The first field that fails wins, whatever the later ones hold.
    {"FrequencyBeforeLoad", "", "", "", vuotoF},
    {"FrequencyEmptyLoadZero", "", "0", "50", vuotoF},
    {"LoadBeforeGenerator", "1", "x", "", caratteriRL},
    {"GeneratorOnlyAfterTheOthers", "0", "100", "50 ohm", zeroF},
    // Within a field: empty, then "0", then characters.
    {"LeadingBlank", " 1", "100", "50", caratteriF},
    {"TrailingBlank", "1", "100 ", "50", caratteriRL},
    {"OnlyBlanks", "1", "100", "   ", caratteriRs},
    {"Comma", "1,5", "100", "50", caratteriF},
    {"Plus", "+5", "100", "50", caratteriF},
    {"PlusInExponent", "1E+5", "100", "50", caratteriF},
    {"NonAscii", "1µ", "100", "50", caratteriF},
    {"ZeroWithBlank", "0 ", "100", "50", caratteriF},
    // Only which characters occur counts, not whether they form a number.
    {"ExponentTwice", "1e5e5", "100", "50", ""},
    {"MinusAlone", "-", "-", "-", ""},
    {"PointsAlone", "..", "e", "E", ""},
    {"MinusInside", "1-2", "100", "50", ""},
    {"NegativeExponent", "1E-5", "5E3", "1.23", ""},
    {"DoubleZero", "00", "0.0", "-0", ""},
};

INSTANTIATE_TEST_SUITE_P(Casi, Controlli, testing::ValuesIn(casi),
    [](const testing::TestParamInfo<Caso>& riga) { return std::string(riga.param.nome); });

} // namespace
