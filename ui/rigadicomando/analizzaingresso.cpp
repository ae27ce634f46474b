/*
 * Turns a stream of text lines into a stream of analyses, holding one line at a time. Each line is
 * read within a length limit and split at blanks; three fields go to analizza, and the answer is
 * written before the next line is read. A refused line is remembered for the exit status but does
 * not end the loop, while a failed write does.
 */
#include "analizzaingresso.h"

#include "analizza.h"
#include "csvprogetto.h"
#include "jsonanalisi.h"
#include "stringajson.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace quorvin {

namespace {

// A line holds three fields and the blanks between them; anything longer is
// refused without being kept, so that memory stays bounded whatever comes.
constexpr std::size_t massimariga = 3 * 4 * 32767;

constexpr std::string_view messaggiotrevalori = "Ogni riga vuole tre valori separati da spazi: F RL RS.";
constexpr std::string_view messaggiorigalunga = "La riga è più lunga di quanto tre campi contengano.";

bool spazio(char c)
{
    // '\n' is not in the list because leggiriga has already taken it off; '\r' is, so lines ending
    // in CR LF split the same way.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one line without its newline; false at the end of the input. A line
// too long is read to its end and given back empty, with `lunga` set.
bool leggiriga(std::FILE* ingresso, std::string& riga, bool& lunga)
{
    riga.clear();
    lunga = false;
    bool letto = false;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::getc(ingresso)) != EOF;) {
        letto = true;
        if (c == '\n') {
            return true;
        }
        if (riga.size() < massimariga) {
            riga += static_cast<char>(c);
        } else {
            lunga = true;
        }
    }
    if (lunga) {
        riga.clear();
    }
    // True for a last line that ends without a newline, false when not one character was left to
    // read.
    return letto;
}

std::string rifiuto(long long numero, std::string_view messaggio)
{
    // A 64-bit number takes at most 20 characters, sign included, so to_chars cannot run out of
    // room.
    char cifre[24];
    std::string json = "{\"riga\":";
    json.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, numero).ptr);
    json += ",\"messaggio\":";
    aggiungistringajson(json, messaggio);
    return json + "}\n";
}

} // namespace

int analizzaingresso(const TestiOpzioni& opzioni, bool csv, std::FILE* ingresso, std::FILE* uscita, std::FILE* errori)
{
    bool rifiutata = false;
    std::string riga;
    std::string risposta = csv ? intestazionecsvprogetto() : std::string();
    bool lunga = false;
    bool scritta = std::fwrite(risposta.data(), 1, risposta.size(), uscita) == risposta.size();
    // Skipped lines count too, so a refusal carries the line's position in the whole input.
    for (long long numero = 1; scritta && leggiriga(ingresso, riga, lunga); ++numero) {
        std::array<std::string_view, 3> campi;
        std::size_t quanti = 0;
        const std::string_view testo = riga;
        for (std::size_t i = 0; i < testo.size();) {
            while (i < testo.size() && spazio(testo[i])) {
                ++i;
            }
            const std::size_t inizio = i;
            while (i < testo.size() && !spazio(testo[i])) {
                ++i;
            }
            if (i > inizio) {
                if (quanti < campi.size()) {
                    campi[quanti] = testo.substr(inizio, i - inizio);
                }
                // Counted past three without being stored: four words give 4, which is refused
                // below, instead of passing as three.
                ++quanti;
            }
        }
        // A line too long comes back empty and would look blank, so lunga is tested first; quanti
        // == 0 is tested before front(), which needs a field.
        if (!lunga && (quanti == 0 || campi[0].front() == '#')) {
            continue;
        }
        const EsitoAnalisi esito = lunga || quanti != campi.size()
            ? EsitoAnalisi{std::nullopt, lunga ? messaggiorigalunga : messaggiotrevalori}
            : analizza(campi[0], campi[1], campi[2], opzioni);
        rifiutata = rifiutata || !esito.analisi;
        if (csv) {
            risposta = csvprogetto(numero, esito);
        } else {
            risposta = esito.analisi ? jsonanalisi(*esito.analisi) : rifiuto(numero, esito.messaggio);
        }
        scritta = std::fwrite(risposta.data(), 1, risposta.size(), uscita) == risposta.size();
    }
    if (std::fflush(uscita) != 0 || std::ferror(uscita)) {
        std::fputs("quorvin: impossibile scrivere sullo standard output\n", errori);
        std::fflush(errori);
        return 1;
    }
    return rifiutata ? 1 : 0;
}

} // namespace quorvin
