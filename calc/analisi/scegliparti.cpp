/*
 * Picks the standard values of a form's three parts by trying each below/above combination. The
 * first loop fills two parallel tables under the same index k: parti keeps what is reported, reti
 * what is evaluated. The second takes the input impedances at f four networks at a time, scores
 * each against Rs and keeps the best index, which finally selects the row of parti to return.
 */
#include "scegliparti.h"

#include "adattamento.h"
#include "impedenzaingresso.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quorvin {

std::array<ParteScelta, numeroparti> scegliparti(Forma forma, double RL, double Rs, double f,
    const ProgettoPi& progetto, const Normalizzazione& nL, const Normalizzazione& nC)
{
    constexpr std::size_t scelte = std::size_t{1} << numeroparti;
    std::array<std::array<ParteScelta, numeroparti>, scelte> parti{};
    std::array<Rete, scelte> reti{};
    for (std::size_t k = 0; k < scelte; ++k) {
        reti[k] = Rete{forma, RL, {}};
        for (std::size_t p = 0; p < numeroparti; ++p) {
            const bool L = induttore(forma, static_cast<Parte>(p));
            const Normalizzazione& n = L ? nL : nC;
            const double ideale = L ? progetto.L : progetto.C;
            // The generator's part is the most significant bit: below first.
            const bool sopra = ((k >> (numeroparti - 1 - p)) & 1) != 0;
            // For example k = 5, binary 101, takes the value above for the generator's part, below
            // for the series part and above for the load's.
            const double valore = sopra ? n.sopra : n.sotto;
            // Equal neighbours make both settings of the bit the same choice; the strict
            // comparisons further down then keep the lower k.
            const Verso verso = n.sotto == n.sopra ? Verso::uguale : sopra ? Verso::sopra : Verso::sotto;
            parti[k][p] = {ideale, valore, scarto(valore, ideale), verso};
            reti[k].valori[p] = valore;
        }
    }
    // The SWRs compared by how badly each matches, which orders them to the
    // last digit even where the SWR itself is rounded to infinity; a match
    // exact within the rounding counts as perfect.
    std::size_t migliore = scelte;
    double peggioremigliore = 0;
    double scartomigliore = 0;
    for (std::size_t k = 0; k < scelte; k += 4) {
        std::array<double, 4> Re{};
        std::array<double, 4> Im{};
        std::array<double, 4> errore{};
        impedenzeingresso<4>({&reti[k], &reti[k + 1], &reti[k + 2], &reti[k + 3]}, f, Re, Im, errore);
        for (std::size_t j = 0; j < 4; ++j) {
            const std::array<ParteScelta, numeroparti>& scelta = parti[k + j];
            // One infinite part rules out the whole combination, whatever its computed match.
            if (std::any_of(scelta.begin(), scelta.end(), [](const ParteScelta& p) { return std::isinf(p.valore); })) {
                continue;
            }
            const double peggiore = rumore(Re[j], Im[j], Rs, errore[j]) ? 0 : disadattamento(Re[j], Im[j], Rs);
            double scartomassimo = 0;
            for (const ParteScelta& p : scelta) {
                // Signs are dropped, so deviations of -8, 3 and 5 per cent count as 8.
                scartomassimo = std::max(scartomassimo, std::fabs(p.scarto));
            }
            const bool pari = peggiore == peggioremigliore;
            if (migliore == scelte || peggiore < peggioremigliore || (pari && scartomassimo < scartomigliore)) {
                migliore = k + j;
                peggioremigliore = peggiore;
                scartomigliore = scartomassimo;
            }
        }
    }
    return parti[migliore];
}

} // namespace quorvin
