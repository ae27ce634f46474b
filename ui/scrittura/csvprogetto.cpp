/*
 * Builds a CSV table of designs: one function gives the header line, the other one record for each
 * call. Both walk the forms, and the parts within each, in the same order, and only that shared
 * order ties a value to its column name. A column added or moved in one must change in the other,
 * and a change in their number also in the count that pads a refused design.
 */
#include "csvprogetto.h"

#include "campocsv.h"
#include "catalogo.h"
#include "rete.h"
#include "scrivicifre.h"

#include <charconv>
#include <cstddef>
#include <string_view>

namespace quorvin {

namespace {

std::string_view unita(std::size_t forma, std::size_t parte)
{
    return induttore(static_cast<Forma>(forma), static_cast<Parte>(parte)) ? "uH" : "pF";
}

// The harmonics of the record: 2f and 3f, the first two of `armoniche`.
constexpr std::size_t armonichecsv = 2;

// Fields after the line's number: five of the design, then those of each form.
constexpr std::size_t campiforma = numeroparti + 1 + 2 + 2 + armonichecsv;
// With three parts and two forms: 3 + 1 + 2 + 2 + 2 = 10 fields a form, 5 + 2 × 10 = 25 in all.
constexpr std::size_t campianalisi = 5 + numeroforme * campiforma;

} // namespace

std::string intestazionecsvprogetto()
{
    std::string csv = "riga,f_MHz,RL_ohm,Rs_ohm,L_uH,C_pF";
    // The band's columns are named after the first SWR limit, and the record reads the band at the
    // same index 0.
    const std::string banda = "banda" + scrivicifre(limitiROS[0], cifreopzione);
    for (std::size_t k = 0; k < numeroforme; ++k) {
        const std::string sigla = "," + std::string(nomiforme[k].sigla) + "_";
        for (std::size_t p = 0; p < numeroparti; ++p) {
            csv += sigla + std::string(nomiforme[k].simboli[p]) + "_" + std::string(chiaviparti[p]) + "_"
                + std::string(unita(k, p));
        }
        csv += sigla + "ROS" + sigla + banda + "_inferiore_MHz" + sigla + banda + "_superiore_MHz" + sigla
            + "rendimento" + sigla + "perditainserzione_dB";
        for (std::size_t j = 0; j < armonichecsv; ++j) {
            char cifre[8];
            csv += sigla + "perdita" + std::string(cifre, std::to_chars(cifre, cifre + sizeof cifre, armoniche[j]).ptr)
                + "f_dB";
        }
    }
    csv += ",messaggio";
    csv += finecsv;
    return csv;
}

std::string csvprogetto(long long riga, const EsitoAnalisi& esito)
{
    std::string csv;
    char cifre[24];
    // to_chars writes no terminating null, so the pointer it returns marks the end; a sign and 19
    // digits fit.
    csv.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, riga).ptr);
    if (!esito.analisi) {
        // One comma for each field left empty and one to open the message.
        csv.append(campianalisi + 1, ',');
        aggiungitestocsv(csv, esito.messaggio);
        csv += finecsv;
        return csv;
    }
    const Analisi& a = *esito.analisi;
    for (const double x : {a.f, a.RL, a.Rs, a.progetto.L, a.progetto.C}) {
        csv += ',';
        aggiunginumerocsv(csv, x);
    }
    for (const AnalisiForma& f : a.forme) {
        for (const ParteScelta& p : f.parti) {
            csv += ',';
            aggiunginumerocsv(csv, p.valore);
        }
        csv += ',';
        aggiunginumerocsv(csv, f.normalizzato.ROS);
        const Banda& b = f.bandanormalizzata[0];
        csv += ',';
        // Without a band both commas are still written, so the later fields keep their columns.
        if (b.esiste) {
            aggiunginumerocsv(csv, b.inferiore.value_or(0));
        }
        csv += ',';
        if (b.esiste) {
            aggiunginumerocsv(csv, b.superiore);
        }
        csv += ',';
        aggiunginumerocsv(csv, f.perdite.rendimento);
        csv += ',';
        aggiunginumerocsv(csv, f.perdite.perditainserzione);
        for (std::size_t j = 0; j < armonichecsv; ++j) {
            csv += ',';
            aggiunginumerocsv(csv, f.perditearmoniche[j]);
        }
    }
    // The empty message field still needs its comma to match the header.
    csv += ',';
    csv += finecsv;
    return csv;
}

} // namespace quorvin
