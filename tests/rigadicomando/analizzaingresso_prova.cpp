/*
 * Lines of three fields are fed to quorvin::analizzaingresso, which answers on an output stream
 * with one JSON line or CSV record for each, and keeps a separate stream for a failure of the
 * output itself. The helper analizza runs it over temporary files and gathers the status and both
 * texts in an Esito; the test of a full output calls it directly. A refused line is reported in
 * its place with its number and turns the status to 1, but the lines after it are still analysed.
 */
#include "analizzaingresso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The system deletes a tmpfile when it is closed, so the fclose deleter also removes it from disk.
File temporaneo()
{
    return {std::tmpfile(), &std::fclose};
}

std::string contenuto(std::FILE* f)
{
    // The stream stands at its end after writing, and C requires a repositioning or a flush
    // between writing and reading it.
    std::rewind(f);
    std::string testo;
    // An int keeps EOF distinct from every byte value, which a char could not.
    for (int c; (c = std::getc(f)) != EOF;) {
        testo += static_cast<char>(c);
    }
    return testo;
}

struct Esito {
    int stato;
    std::string uscita;
    std::string errori;
};

// The first option is the series, which the documents repeat under "serie".
const quorvin::TestiOpzioni normali{"E12", "5", "100", "2"};

Esito analizza(std::string_view righe, const quorvin::TestiOpzioni& opzioni = normali, bool csv = false)
{
    File ingresso = temporaneo();
    File uscita = temporaneo();
    File errori = temporaneo();
    std::fwrite(righe.data(), 1, righe.size(), ingresso.get());
    std::rewind(ingresso.get());
    const int stato = quorvin::analizzaingresso(opzioni, csv, ingresso.get(), uscita.get(), errori.get());
    return {stato, contenuto(uscita.get()), contenuto(errori.get())};
}

// Gives the output of a run holding this one line, its final newline included, so results can be
// joined to form a longer run's expected output.
std::string sola(std::string_view f, std::string_view RL, std::string_view Rs)
{
    return analizza(std::string(f) + " " + std::string(RL) + " " + std::string(Rs) + "\n").uscita;
}

} // namespace

TEST(AnalizzaIngresso, UnaRigaUnDocumentoORifiutoConIlSuoNumero)
{
    struct Caso {
        std::string_view riga;
        std::string_view attesa; // the start of the line written for it
    };
    const Caso casi[] = {
        {"1 100 50", "{\"f\":1,\"RL\":100,\"Rs\":50,"},
        {"  14.2\t50   300\r", "{\"f\":14.2,\"RL\":50,\"Rs\":300,"},
        {"1 100", "{\"riga\":4,\"messaggio\":\"Ogni riga vuole tre valori separati da spazi: F RL RS.\"}"},
        {"1 100 50 7", "{\"riga\":5,\"messaggio\":\"Ogni riga vuole tre valori separati da spazi: F RL RS.\"}"},
        {"0 100 50", "{\"riga\":6,\"messaggio\":\"La frequenza non può essere 0!\"}"},
        {"1 100 50ohm",
            "{\"riga\":7,\"messaggio\":\"Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali "
            "con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3\"}"},
        {"-1 100 50",
            "{\"riga\":8,\"messaggio\":\"L'analisi della rete vale soltanto per una frequenza f positiva.\"}"},
        {"1 \"x 50", "{\"riga\":9,\"messaggio\":\"Errore di inserimento dati per la resistenza di carico RL."},
    };
    std::string righe = "# f RL Rs\n";
    for (const Caso& c : casi) {
        righe += std::string(c.riga) + "\n";
    }
    righe += "\n";
    const Esito e = analizza(righe);
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.errori, "");
    std::size_t inizio = 0;
    for (const Caso& c : casi) {
        const std::size_t fine = e.uscita.find('\n', inizio);
        ASSERT_NE(fine, std::string::npos) << c.riga;
        EXPECT_EQ(e.uscita.substr(inizio, c.attesa.size()), c.attesa) << c.riga;
        inizio = fine + 1;
    }
    // Nothing may follow the eighth line, which shows that the comment and the final blank line
    // were skipped in silence.
    EXPECT_EQ(inizio, e.uscita.size());
}

TEST(AnalizzaIngresso, OgniDocumentoEQuelloDiUnaSolaAnalisi)
{
    // The same document as a run of its own, whatever the lines around it.
    const std::string uno = sola("1", "100", "50");
    const std::string due = sola("14.2", "50", "300");
    // The last line has no newline, yet must yield the same document, newline included, as it does
    // in sola.
    const Esito e = analizza("1 100 50\nabc 1 1\n14.2 50 300");
    EXPECT_EQ(e.uscita,
        uno
            + "{\"riga\":2,\"messaggio\":\"Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto "
              "numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
              "1E-5 , 5E3\"}\n"
            + due);
}

TEST(AnalizzaIngresso, TutteBuoneStatoZeroEOpzioniPerTutte)
{
    const Esito e = analizza("1 100 50\n2 100 50\n", {"E96", "5", "100", "3"});
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita.find("\"serie\":\"E12\""), std::string::npos);
    std::size_t documenti = 0;
    // Stepping p one past each match keeps find from returning the same one again.
    for (std::size_t p = 0; (p = e.uscita.find("\"serie\":\"E96\"", p)) != std::string::npos; ++p) {
        ++documenti;
    }
    EXPECT_EQ(documenti, 2U);
    EXPECT_EQ(analizza("").stato, 0);
    EXPECT_EQ(analizza("").uscita, "");
}

TEST(AnalizzaIngresso, UnaRigaLunghissimaERifiutataSenzaTenerla)
{
    const Esito e = analizza(std::string(1 << 20, '1') + "\n1 100 50\n");
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.uscita.substr(0, e.uscita.find('\n') + 1),
        "{\"riga\":1,\"messaggio\":\"La riga è più lunga di quanto tre campi contengano.\"}\n");
    EXPECT_NE(e.uscita.find("{\"f\":1,"), std::string::npos);
}

TEST(AnalizzaIngresso, UnUscitaPienaFinisceConUnaRigaEStatoUno)
{
    File ingresso = temporaneo();
    File errori = temporaneo();
    std::fputs("1 100 50\n2 100 50\n", ingresso.get());
    std::rewind(ingresso.get());
    // On Linux this device opens normally and fails each write for lack of space. As stdio
    // buffers, the error may appear only at a flush, and it must still be noticed before the
    // function returns.
    File piena{std::fopen("/dev/full", "w"), &std::fclose};
    ASSERT_TRUE(piena);
    for (const bool csv : {false, true}) {
        // The first pass has consumed the input, so the CSV pass needs it from the start again.
        std::rewind(ingresso.get());
        EXPECT_EQ(quorvin::analizzaingresso(normali, csv, ingresso.get(), piena.get(), errori.get()), 1);
        EXPECT_EQ(contenuto(errori.get()), "quorvin: impossibile scrivere sullo standard output\n");
        // The second message then overwrites the first, which has the same length; without this,
        // contenuto would return both.
        std::rewind(errori.get());
    }
}

// The same lines as CSV: the header, then one record a line with its number
// first; a refused line's message last, quoted where it holds a comma, every
// field between them empty; skipped lines have none.
TEST(AnalizzaIngresso, ComeCsvUnaRigaAProgetto)
{
    const Esito e = analizza("# f RL Rs\n1 100 50\n\n1 100\n1 100 50ohm\n14.2 50 300\n", normali, true);
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.errori, "");
    std::vector<std::string> righe;
    for (std::size_t inizio = 0; inizio < e.uscita.size();) {
        const std::size_t fine = e.uscita.find("\r\n", inizio);
        ASSERT_NE(fine, std::string::npos);
        righe.push_back(e.uscita.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    ASSERT_EQ(righe.size(), 5U);
    EXPECT_EQ(righe[0].substr(0, 36), "riga,f_MHz,RL_ohm,Rs_ohm,L_uH,C_pF,P");
    EXPECT_EQ(righe[0].substr(righe[0].size() - 10), ",messaggio");
    // Counting commas is valid only where no field is quoted, so the refused records below are
    // compared whole instead.
    const auto campi = [](const std::string& r) { return std::count(r.begin(), r.end(), ',') + 1; };
    EXPECT_EQ(campi(righe[0]), 27);
    // L = 11.2538 µH and C = 2250.79 pF, as "Calcola" designs them.
    EXPECT_EQ(righe[1].substr(0, 12), "2,1,100,50,1");
    // An accepted design leaves messaggio, the last field, empty.
    EXPECT_EQ(righe[1].back(), ',');
    EXPECT_EQ(campi(righe[1]), 27);
    // The line number, 25 empty fields and the message make 27 fields, hence 26 commas.
    EXPECT_EQ(righe[2], "4" + std::string(26, ',') + "Ogni riga vuole tre valori separati da spazi: F RL RS.");
    EXPECT_EQ(righe[3],
        "5" + std::string(26, ',')
            + "\"Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali con il punto come "
              "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3\"");
    EXPECT_EQ(righe[4].substr(0, 14), "6,14.2,50,300,");
    // Nothing but the header for no design at all.
    EXPECT_EQ(analizza("", normali, true).uscita, righe[0] + "\r\n");
}
