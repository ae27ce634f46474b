// Writes what the analysis' catalogue says for those who cannot read C++: a
// build tool, on standard output.
//
//   scrivicatalogo pagina      the page's catalogo.js, an ES module
//   scrivicatalogo caratteri   every message the page's message box can show, one a line
//   scrivicatalogo manuale     the manual page read on standard input, with its
//                              lines ".\" quorvin:sintesianalisi" and
//                              ".\" quorvin:opzionianalisi" replaced by the options
#include "catalogo.h"
#include "csvspazzata.h"
#include "messaggi.h"
#include "stringajson.h"
#include "vistegrafici.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace quorvin;

// A caption without its mnemonic's '&', and the mnemonic's letter.
std::string senzamnemonico(std::string_view didascalia)
{
    std::string testo;
    for (const char c : didascalia) {
        if (c != '&') {
            testo += c;
        }
    }
    return testo;
}

// Empty when there is no '&' or nothing follows it. One byte is taken, so the letter has to be
// ASCII.
std::string tasto(std::string_view didascalia)
{
    const std::size_t e = didascalia.find('&');
    return e == std::string_view::npos || e + 1 == didascalia.size() ? "" : std::string(1, didascalia[e + 1]);
}

// JSON allows no comma after the last member, so ultima is passed for the pair that closes an
// object, or where the code that follows writes its own comma.
void coppia(std::string& json, std::string_view chiave, std::string_view valore, bool ultima = false)
{
    aggiungistringajson(json, chiave);
    json += ':';
    aggiungistringajson(json, valore);
    if (!ultima) {
        json += ',';
    }
}

// Builds the JSON by hand in a single pass, so the order of the appends is the order of the keys.
// List elements after the first write their comma in front of themselves, which leaves an empty
// list valid.
std::string pagina()
{
    const TestiFinestraAnalisi& t = testifinestraanalisi;
    std::string json = "{\"serie\":[";
    for (std::size_t k = 0; k < nomiserie.size(); ++k) {
        json += k == 0 ? "" : ",";
        aggiungistringajson(json, nomiserie[k]);
    }
    json += "],\"opzioni\":[";
    for (std::size_t k = 0; k < opzionianalisi.size(); ++k) {
        const DescrizioneOpzione& d = opzionianalisi[k];
        std::string controllo = "Analisi" + std::string(d.nome);
        // "Analisi" has seven characters, so index 7 is the first letter of the option's name:
        // "abc" gives "AnalisiAbc". Anything but a to z stays as it is.
        controllo[7]
            = static_cast<char>(controllo[7] >= 'a' && controllo[7] <= 'z' ? controllo[7] - 'a' + 'A' : controllo[7]);
        json += k == 0 ? "{" : ",{";
        coppia(json, "nome", d.nome);
        coppia(json, "controllo", controllo);
        coppia(json, "predefinita", d.predefinita);
        coppia(json, "didascalia", senzamnemonico(d.didascalia));
        coppia(json, "tasto", tasto(d.didascalia));
        coppia(json, "unita", d.unita);
        coppia(json, "nomeaccessibile", d.nomeaccessibile, true);
        json += d.numerica ? ",\"numerica\":true" : ",\"numerica\":false";
        json += ",\"scelte\":[";
        const std::span<const std::string_view> nomi = scelte(d.opzione);
        for (std::size_t j = 0; j < nomi.size(); ++j) {
            json += j == 0 ? "" : ",";
            aggiungistringajson(json, nomi[j]);
        }
        json += "]}";
    }
    json += "],\"forme\":[";
    for (std::size_t k = 0; k < nomiforme.size(); ++k) {
        json += k == 0 ? "{" : ",{";
        coppia(json, "nome", nomiforme[k].nome);
        coppia(json, "intestazione", senzaacapo(nomiforme[k].nome));
        coppia(json, "chiave", nomiforme[k].chiave, true);
        json += "}";
    }
    // The plots, one under another in the page's order, each with its
    // element, its name for a screen reader, its download and its file.
    json += "],\"viste\":[";
    for (std::size_t k = 0; k < vistegrafici.size(); ++k) {
        const DescrizioneVista& v = vistegrafici[k];
        json += k == 0 ? "{" : ",{";
        coppia(json, "id", "Analisi" + std::string(v.oggetto));
        // The view holds pointers to members of the window's texts, and t.* reads the text each
        // one selects.
        coppia(json, "nome", t.*v.nome);
        coppia(json, "scarica", t.*v.scarica);
        coppia(json, "file", v.file);
        char cifre[16];
        json += "\"larghezza\":";
        // Written as a bare number, without a fraction. Sixteen characters are ample for an int,
        // and to_chars adds no terminator, hence the append up to its end pointer.
        json.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, static_cast<int>(v.larghezza)).ptr);
        json += "}";
    }
    json += "],\"spazzata\":";
    aggiungistringajson(json, filespazzata);
    // The files a form is exported to, in the module's order of esporta's genere.
    json += ",\"esportazioni\":[";
    const std::array<std::array<std::string_view, 3>, 2> esportazioni{{
        {t.scaricatouchstone, t.scaricatouchstoneaccessibile, filetouchstone.estensione},
        {t.scaricaspice, t.scaricaspiceaccessibile, filespice.estensione},
    }};
    for (std::size_t k = 0; k < esportazioni.size(); ++k) {
        json += k == 0 ? "{" : ",{";
        coppia(json, "testo", esportazioni[k][0]);
        coppia(json, "nomeaccessibile", esportazioni[k][1]);
        coppia(json, "estensione", esportazioni[k][2], true);
        json += "}";
    }
    json += "],\"testi\":{";
    coppia(json, "titolo", t.titolo);
    coppia(json, "nessunarete", t.nessunarete);
    coppia(json, "nondisponibile", t.nondisponibile);
    coppia(json, "fallita", t.fallita);
    coppia(json, "tabella", t.tabella);
    coppia(json, "voce", t.voce);
    coppia(json, "copia", senzamnemonico(t.copia));
    coppia(json, "copiacollegamento", t.copiacollegamento);
    coppia(json, "scaricacsv", t.scaricacsv);
    coppia(json, "chiudi", senzamnemonico(t.chiudi));
    coppia(json, "suggerimento", t.suggerimento);
    coppia(json, "analizzarete", t.analizzarete, true);
    json += "}}";
    return "// Written at build time from the analysis' catalogue (tools/scrivicatalogo).\nexport const catalogo = "
        + json + ";\n";
}

// Puts the nine refusals of the fields first, then the three general messages. One message a line
// holds only while no message contains a newline.
std::string caratteri()
{
    std::string testi;
    for (const MessaggiCampo* m : {&messaggif, &messaggiRL, &messaggiRs}) {
        for (const std::string_view testo : {m->vuoto, m->zero, m->caratteri}) {
            testi += std::string(testo) + "\n";
        }
    }
    for (const std::string_view testo : {avvisocollegamentodiretto, messaggiofuoriintervallo, messaggiosegniopposti}) {
        testi += std::string(testo) + "\n";
    }
    return testi;
}

// Roff: a minus as \-.
std::string roff(std::string_view testo)
{
    // A bare '-' may be typeset as a hyphen, which would spoil option names copied from the page.
    // Nothing else is escaped, so a backslash, or a dot at the start of a line, would still act as
    // roff.
    std::string scritto;
    for (const char c : testo) {
        scritto += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return scritto;
}

// Copies the template line by line and expands the two marker lines from the same option table. A
// marker must match the whole line: with a trailing blank it would be copied like any other line.
std::string manuale(std::istream& modello)
{
    std::string pagina;
    for (std::string riga; std::getline(modello, riga);) {
        if (riga == ".\\\" quorvin:sintesianalisi") {
            for (const DescrizioneOpzione& d : opzionianalisi) {
                // Gives "[--name placeholder]" with the name in bold and the placeholder in
                // italics; RB and IR alternate the fonts of their arguments and join them without
                // a blank.
                pagina += ".RB [ \\-\\-" + roff(d.nome) + "\n.IR " + roff(d.segnaposto) + " ]\n";
            }
        } else if (riga == ".\\\" quorvin:opzionianalisi") {
            for (const DescrizioneOpzione& d : opzionianalisi) {
                // The quotes keep the blank before the placeholder, which BI would otherwise drop.
                // A numeric option's range follows its description after a comma, another option's
                // after a colon.
                pagina += ".TP\n.BI \\-\\-" + roff(d.nome) + " \" " + roff(d.segnaposto) + "\"\n" + roff(d.descrizione)
                    + (d.numerica ? ", " : ": ") + roff(intervallo(d.opzione)) + ".\n";
            }
        } else {
            pagina += riga + "\n";
        }
    }
    return pagina;
}

} // namespace

int main(int argc, char** argv)
{
    // A missing or extra argument leaves genere empty, which matches no branch and ends in the
    // usage text with exit code 2.
    const std::string_view genere = argc == 2 ? argv[1] : "";
    std::string uscita;
    if (genere == "pagina") {
        uscita = pagina();
    } else if (genere == "caratteri") {
        uscita = caratteri();
    } else if (genere == "manuale") {
        uscita = manuale(std::cin);
    } else {
        std::fputs("usage: scrivicatalogo pagina | caratteri | manuale < MODELLO\n", stderr);
        return 2;
    }
    // Output is buffered, so a full disk may show only at the flush; checking both calls lets a
    // build stop instead of keeping a truncated file.
    return std::fwrite(uscita.data(), 1, uscita.size(), stdout) == uscita.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
