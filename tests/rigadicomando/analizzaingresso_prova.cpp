#include "analizzaingresso.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File temporaneo()
{
    return {std::tmpfile(), &std::fclose};
}

std::string contenuto(std::FILE* f)
{
    std::rewind(f);
    std::string testo;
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

const quorvin::TestiOpzioni normali{"E12", "5", "100", "2"};

Esito analizza(std::string_view righe, const quorvin::TestiOpzioni& opzioni = normali)
{
    File ingresso = temporaneo();
    File uscita = temporaneo();
    File errori = temporaneo();
    std::fwrite(righe.data(), 1, righe.size(), ingresso.get());
    std::rewind(ingresso.get());
    const int stato = quorvin::analizzaingresso(opzioni, ingresso.get(), uscita.get(), errori.get());
    return {stato, contenuto(uscita.get()), contenuto(errori.get())};
}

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
    EXPECT_EQ(inizio, e.uscita.size());
}

TEST(AnalizzaIngresso, OgniDocumentoEQuelloDiUnaSolaAnalisi)
{
    // The same document as a run of its own, whatever the lines around it.
    const std::string uno = sola("1", "100", "50");
    const std::string due = sola("14.2", "50", "300");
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
    File piena{std::fopen("/dev/full", "w"), &std::fclose};
    ASSERT_TRUE(piena);
    EXPECT_EQ(quorvin::analizzaingresso(normali, ingresso.get(), piena.get(), errori.get()), 1);
    EXPECT_EQ(contenuto(errori.get()), "quorvin: impossibile scrivere sullo standard output\n");
}
