#include "analizza.h"
#include "campocsv.h"
#include "csvspazzata.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A field of a record: numbers at full precision (the shortest text that
// reads back), an infinite one or none empty; a text quoted only where it
// must be, its quotes doubled.
TEST(CampoCsv, NumeriETestiComeLiVuoleLaRfc4180)
{
    struct Caso {
        std::optional<double> numero;
        std::string atteso;
    };
    for (const Caso& c : {Caso{0.1, "0.1"}, Caso{1.0 / 3, "0.3333333333333333"}, Caso{-2.5e-300, "-2.5e-300"},
             Caso{1e21, "1e+21"}, Caso{123456789012, "123456789012"}, Caso{-0.0, "-0"}, Caso{std::nullopt, ""},
             Caso{std::numeric_limits<double>::infinity(), ""}}) {
        std::string riga;
        quorvin::aggiunginumerocsv(riga, c.numero);
        EXPECT_EQ(riga, c.atteso);
    }
    struct Testo {
        std::string_view testo;
        std::string_view atteso;
    };
    for (const Testo& t : {Testo{"La frequenza non può essere 0!", "La frequenza non può essere 0!"},
             Testo{"1.23 , 1E-5", "\"1.23 , 1E-5\""}, Testo{"un \"x\"", "\"un \"\"x\"\"\""},
             Testo{"a\r\nb", "\"a\r\nb\""}, Testo{"", ""}, Testo{" spazi ", " spazi "}}) {
        std::string riga;
        quorvin::aggiungitestocsv(riga, t.testo);
        EXPECT_EQ(riga, t.atteso);
    }
}

std::vector<std::string> righe(const std::string& csv)
{
    std::vector<std::string> r;
    for (std::size_t inizio = 0; inizio < csv.size();) {
        const std::size_t fine = csv.find("\r\n", inizio);
        EXPECT_NE(fine, std::string::npos);
        if (fine == std::string::npos) {
            break;
        }
        r.push_back(csv.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    return r;
}

// One header, then a record a frequency, each ended by CRLF, nineteen fields
// each and no quotes; the sweep's ends exactly f/2 and 2f.
TEST(CsvSpazzata, UnaRigaAFrequenza)
{
    const quorvin::EsitoAnalisi e = quorvin::analizza("14.2", "50", "300", {"E12", "5", "100", "11"});
    ASSERT_TRUE(e.analisi);
    const std::string csv = quorvin::csvspazzata(*e.analisi);
    const std::vector<std::string> r = righe(csv);
    ASSERT_EQ(r.size(), 12U);
    EXPECT_EQ(r[0],
        "f_MHz,PB_ROS_ideale,PB_ROS_normalizzato,PB_perditaritorno_ideale_dB,PB_perditaritorno_normalizzato_dB,"
        "PB_gamma_ideale_Re,PB_gamma_ideale_Im,PB_gamma_normalizzato_Re,PB_gamma_normalizzato_Im,"
        "PB_perditainserzione_dB,PA_ROS_ideale,PA_ROS_normalizzato,PA_perditaritorno_ideale_dB,"
        "PA_perditaritorno_normalizzato_dB,PA_gamma_ideale_Re,PA_gamma_ideale_Im,PA_gamma_normalizzato_Re,"
        "PA_gamma_normalizzato_Im,PA_perditainserzione_dB");
    for (const std::string& riga : r) {
        EXPECT_EQ(std::count(riga.begin(), riga.end(), ','), 18) << riga;
        EXPECT_EQ(riga.find_first_of("\"\r\n"), std::string::npos) << riga;
    }
    EXPECT_EQ(r[1].substr(0, 4), "7.1,");
    EXPECT_EQ(r[6].substr(0, 5), "14.2,");
    EXPECT_EQ(r[11].substr(0, 5), "28.4,");
    // At f the ideal network matches: SWR 1, an infinite return loss, Γ 0.
    std::vector<std::string> campi{""};
    for (const char c : r[6]) {
        if (c == ',') {
            campi.emplace_back();
        } else {
            campi.back() += c;
        }
    }
    ASSERT_EQ(campi.size(), 19U);
    for (const std::size_t forma : {0U, 9U}) {
        EXPECT_EQ(campi[forma + 1], "1") << r[6];
        EXPECT_EQ(campi[forma + 3], "") << r[6];
        EXPECT_EQ(campi[forma + 5], "0") << r[6];
        EXPECT_EQ(campi[forma + 6], "0") << r[6];
    }
}

} // namespace
