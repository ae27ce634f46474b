/*
 * Builds the page's JSON by joining fixed pieces of punctuation with strings that
 * aggiungistringajson quotes and escapes. The status line comes first, then the table from
 * tabellaanalisi section by section, then a map of proposed file names. Numbers travel as finished
 * text, already written with the separator.
 */
#include "jsonpagina.h"

#include "catalogo.h"
#include "csvspazzata.h"
#include "stringajson.h"
#include "tabellaanalisi.h"
#include "vistegrafici.h"

#include <vector>

namespace quorvin {

std::string jsonpagina(const Analisi& analisi, std::string_view separatore)
{
    std::string json = "{\"stato\":";
    aggiungistringajson(json, testoretemostrata(analisi, separatore));
    json += ",\"tabella\":[";
    const std::vector<SezioneAnalisi> tabella = tabellaanalisi(analisi, separatore);
    for (std::size_t s = 0; s < tabella.size(); ++s) {
        json += s == 0 ? "{\"titolo\":" : ",{\"titolo\":";
        aggiungistringajson(json, tabella[s].titolo);
        json += ",\"righe\":[";
        for (std::size_t r = 0; r < tabella[s].righe.size(); ++r) {
            const RigaAnalisi& riga = tabella[s].righe[r];
            json += r == 0 ? "{\"voce\":" : ",{\"voce\":";
            aggiungistringajson(json, riga.voce);
            json += ",\"testi\":[";
            for (std::size_t k = 0; k < riga.testi.size(); ++k) {
                if (k != 0) {
                    json += ',';
                }
                aggiungistringajson(json, riga.testi[k]);
            }
            json += "]}";
        }
        json += "]}";
    }
    // The names to save each plot, the sweep and each form's exports under,
    // by what they start with (a form's exports by its key and extension).
    json += "],\"file\":{";
    for (const DescrizioneVista& v : vistegrafici) {
        aggiungistringajson(json, v.file);
        json += ':';
        aggiungistringajson(json, nomefile(analisi, v.file, "svg"));
        // The comma can follow each plot because the sweep's entry comes after the last one; the
        // exports below put theirs in front instead.
        json += ',';
    }
    aggiungistringajson(json, filespazzata);
    json += ':';
    aggiungistringajson(json, nomefile(analisi, filespazzata, "csv"));
    for (const NomiForma& forma : nomiforme) {
        for (const FileEsportato* file : {&filetouchstone, &filespice}) {
            json += ',';
            // The two exports of a form share their stem, so the key needs the extension to keep
            // them apart.
            aggiungistringajson(json, std::string(forma.chiave) + "." + std::string(file->estensione));
            json += ':';
            aggiungistringajson(json, nomefile(analisi, forma.chiave, file->estensione));
        }
    }
    return json + "}}";
}

} // namespace quorvin
