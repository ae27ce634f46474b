// The analysis panel's table in quorvin-analisi.wasm: the page writes the three
// field texts, the series, the tolerance, the power and the decimal separator, one
// after the other, into the space it asked for, then calls tabellaanalisi and
// reads one JSON text from the memory it points to: {"messaggio": text} for a
// refusal, else {"tabella": [{"titolo", "righe": [{"voce", "testi": [low-pass,
// high-pass]}]}]}. Every text is written here, by the window's own rules; the
// page only shows them.
#include "analizza.h"
#include "tabellaanalisi.h"

#include "limitiingresso.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Uscita {
    std::uint32_t indirizzo;
    std::uint32_t lunghezza;
};

std::vector<char> ingresso;
std::string json; // kept alive until the next call
Uscita uscita;

void aggiungitesto(std::string& destinazione, std::string_view testo)
{
    constexpr std::string_view cifre = "0123456789abcdef";
    destinazione += '"';
    for (const char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            destinazione += '\\';
            destinazione += c;
        } else if (u < 0x20) {
            destinazione += "\\u00";
            destinazione += cifre[u >> 4];
            destinazione += cifre[u & 0xf];
        } else {
            destinazione += c;
        }
    }
    destinazione += '"';
}

void scrivitabella(const quorvin::Analisi& analisi, std::string_view separatore)
{
    json = "{\"tabella\":[";
    const std::vector<quorvin::SezioneAnalisi> sezioni = quorvin::tabellaanalisi(analisi, separatore);
    for (std::size_t s = 0; s < sezioni.size(); ++s) {
        json += s == 0 ? "{\"titolo\":" : ",{\"titolo\":";
        aggiungitesto(json, sezioni[s].titolo);
        json += ",\"righe\":[";
        for (std::size_t r = 0; r < sezioni[s].righe.size(); ++r) {
            const quorvin::RigaAnalisi& riga = sezioni[s].righe[r];
            json += r == 0 ? "{\"voce\":" : ",{\"voce\":";
            aggiungitesto(json, riga.voce);
            json += ",\"testi\":[";
            for (std::size_t k = 0; k < riga.testi.size(); ++k) {
                if (k != 0) {
                    json += ',';
                }
                aggiungitesto(json, riga.testi[k]);
            }
            json += "]}";
        }
        json += "]}";
    }
    json += "]}";
}

} // namespace

extern "C" {

// 0 when dimensione is more than the texts can take.
__attribute__((export_name("spaziotabella"))) char* spaziotabella(std::uint32_t dimensione)
{
    if (dimensione > quorvin::massimospazio(6)) {
        ingresso.clear();
        return nullptr;
    }
    // Never a null data(), even for empty texts.
    ingresso.reserve(std::max<std::uint32_t>(dimensione, 1));
    ingresso.resize(dimensione);
    return ingresso.data();
}

// Null when a text is longer than a field (or the separator) can hold, or the
// seven do not fit in the space.
__attribute__((export_name("tabellaanalisi"))) const Uscita* tabellaanalisi(std::uint32_t nf, std::uint32_t nRL,
    std::uint32_t nRs, std::uint32_t nserie, std::uint32_t ntolleranza, std::uint32_t npotenza,
    std::uint32_t nseparatore)
{
    const std::array<std::uint32_t, 7> lunghezze{nf, nRL, nRs, nserie, ntolleranza, npotenza, nseparatore};
    std::uint64_t totale = 0;
    for (const std::uint32_t n : lunghezze) {
        totale += n;
    }
    if (!quorvin::lunghezzeammesse(lunghezze) || totale > ingresso.size()) {
        return nullptr;
    }
    std::array<std::string_view, 7> testi;
    std::size_t inizio = 0;
    for (std::size_t k = 0; k < testi.size(); ++k) {
        testi[k] = std::string_view(ingresso.data() + inizio, lunghezze[k]);
        inizio += lunghezze[k];
    }
    const quorvin::TestiOpzioni opzioni{testi[3], testi[4], testi[5]};
    const quorvin::EsitoAnalisi esito = quorvin::analizza(testi[0], testi[1], testi[2], opzioni);
    if (esito.analisi) {
        scrivitabella(*esito.analisi, testi[6]);
    } else {
        json = "{\"messaggio\":";
        aggiungitesto(json, esito.messaggio);
        json += '}';
    }
    uscita.indirizzo = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(json.data()));
    uscita.lunghezza = static_cast<std::uint32_t>(json.size());
    return &uscita;
}

} // extern "C"
