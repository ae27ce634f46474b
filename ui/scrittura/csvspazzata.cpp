/*
 * Writes a whole frequency sweep as one CSV text, a header and then a record for each frequency.
 * Two lists of nine entries, the column names and the values, are repeated for each form and must
 * stay in the same order.
 */
#include "csvspazzata.h"

#include "campocsv.h"
#include "catalogo.h"

#include <cstddef>
#include <string_view>

namespace quorvin {

std::string csvspazzata(const Analisi& a)
{
    // About 22 bytes a number, nineteen numbers a frequency.
    std::string csv;
    // Nineteen numbers of 22 bytes make 418, rounded up to 420; the 512 are for the header.
    csv.reserve(512 + 420 * a.frequenze.size());
    csv += "f_MHz";
    for (const NomiForma& n : nomiforme) {
        for (const std::string_view colonna : {"ROS_ideale", "ROS_normalizzato", "perditaritorno_ideale_dB",
                 "perditaritorno_normalizzato_dB", "gamma_ideale_Re", "gamma_ideale_Im", "gamma_normalizzato_Re",
                 "gamma_normalizzato_Im", "perditainserzione_dB"}) {
            csv += ',';
            csv += n.sigla;
            csv += '_';
            csv += colonna;
        }
    }
    csv += finecsv;
    for (std::size_t k = 0; k < a.frequenze.size(); ++k) {
        aggiunginumerocsv(csv, a.frequenze[k]);
        for (const AnalisiForma& f : a.forme) {
            // Γ's parts are wrapped as optionals because a braced list needs a single type; a
            // missing value still takes its comma.
            for (const std::optional<double>& x : {f.ROSideale[k], f.ROSnormalizzato[k], f.perditaideale[k],
                     f.perditanormalizzata[k], std::optional<double>(f.gammaideale[k].Re),
                     std::optional<double>(f.gammaideale[k].Im), std::optional<double>(f.gammanormalizzato[k].Re),
                     std::optional<double>(f.gammanormalizzato[k].Im), f.perditainserzione[k]}) {
                csv += ',';
                aggiunginumerocsv(csv, x);
            }
        }
        csv += finecsv;
    }
    return csv;
}

} // namespace quorvin
