/*
 * Builds the whole analysis of one design. It rounds L and C to the series, chooses standard parts
 * for each form, and makes three networks per form: ideal, standard and standard with losses.
 * These feed first the figures at f (match, bands, tolerance, stresses, losses) and then a sweep
 * from f/2 to 2f. The lossless networks are evaluated four at a time in a fixed order, on which
 * the indexing of the minima and of the sweep depends.
 */
#include "analizzarete.h"

#include "impedenzaingresso.h"
#include "normalizza.h"
#include "potenzadue.h"
#include "rapportoonde.h"
#include "reteanalizzata.h"
#include "riflessione.h"
#include "scegliparti.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quorvin {

namespace {

Normalizzato normalizzato(double ideale, const Normalizzazione& n)
{
    return {ideale, n.vicino, scarto(n.vicino, ideale)};
}

// The error bound that impedenzaingresso returns with Zi goes straight to adattamento, which needs
// it to tell a real mismatch from rounding.
Adattamento adattamentoa(const Rete& r, double Rs, double f)
{
    double Re = 0;
    double Im = 0;
    double errore = 0;
    impedenzaingresso(r, f, Re, Im, errore);
    return adattamento(Re, Im, Rs, errore);
}

// Γ of a match, 0 where its |Γ| is noise.
Riflessione complessa(const Adattamento& a, double Rs)
{
    return a.gamma == 0 ? Riflessione{0, 0} : riflessionecomplessa(a.Re, a.Im, Rs);
}

// Finds the worst SWR at f by trying the 27 combinations of the three parts, each nominal, low or
// high. Only the values are scaled, so the networks stay lossless like `normale`.
void tolleranza(AnalisiForma& a, const Rete& normale, double Rs, double f, double t)
{
    constexpr std::array<int, 3> segni{0, -1, 1};
    const std::array<double, 3> fattori{1, 1 - t / 100, 1 + t / 100};
    constexpr std::size_t combinazioni = 27;
    std::array<Rete, combinazioni + 1> reti{};
    // k is read as three base-3 digits, generator, series, load, where 0 is nominal, 1 is -t and 2
    // is +t. For k = 14 the digits are 1, 1, 2: with t = 5 the factors are 0.95, 0.95 and 1.05.
    // The same digits index `segni` below, so the two tables must keep the same order.
    for (std::size_t k = 0; k < combinazioni; ++k) {
        reti[k] = normale;
        reti[k].valori[partegeneratore] *= fattori[k / 9];
        reti[k].valori[parteserie] *= fattori[k / 3 % 3];
        reti[k].valori[partecarico] *= fattori[k % 3];
    }
    // 28 networks make seven full groups; the filler's result is computed but the search below
    // stops before it.
    reti[combinazioni] = normale; // the last group of four filled out
    // Ordered by how badly each matches, which tells them apart where their
    // SWRs round alike; a match exact within the rounding is perfect.
    std::array<double, combinazioni + 1> peggiore{};
    std::array<std::optional<double>, combinazioni + 1> ROS{};
    for (std::size_t k = 0; k < combinazioni; k += 4) {
        std::array<double, 4> Re{};
        std::array<double, 4> Im{};
        std::array<double, 4> errore{};
        impedenzeingresso<4>({&reti[k], &reti[k + 1], &reti[k + 2], &reti[k + 3]}, f, Re, Im, errore);
        for (std::size_t j = 0; j < 4; ++j) {
            const bool esatto = rumore(Re[j], Im[j], Rs, errore[j]);
            peggiore[k + j] = esatto ? 0 : disadattamento(Re[j], Im[j], Rs);
            ROS[k + j] = rapportoonde(esatto ? 0 : riflessione(Re[j], Im[j], Rs));
        }
    }
    std::size_t scelta = 0;
    // The strict comparison keeps the first of equal combinations, and k = 0 is the nominal one,
    // so a tie never reports a deviation that makes nothing worse.
    for (std::size_t k = 1; k < combinazioni; ++k) {
        if (peggiore[k] > peggiore[scelta]) {
            scelta = k;
        }
    }
    a.ROSpeggiore = ROS[scelta];
    a.combinazionepeggiore = {segni[scelta / 9], segni[scelta / 3 % 3], segni[scelta % 3]};
}

} // namespace

Analisi analizzarete(double f, double RL, double Rs, const ProgettoPi& progetto, const OpzioniAnalisi& opzioni)
{
    Analisi a{};
    a.f = f;
    a.RL = RL;
    a.Rs = Rs;
    a.progetto = progetto;
    a.opzioni = opzioni;
    const Normalizzazione nL = normalizza(progetto.L, opzioni.serie);
    const Normalizzazione nC = normalizza(progetto.C, opzioni.serie);
    a.L = normalizzato(progetto.L, nL);
    a.C = normalizzato(progetto.C, nC);

    // From f/2 to 2f in equal steps of the logarithm: the ends and, for an
    // odd count, the middle are exactly f/2, 2f and f.
    const auto n = static_cast<std::size_t>(opzioni.punti);
    // The count must be at least 2, since n - 1 divides below. With 5 points x runs -1, -0.5, 0,
    // 0.5, 1, and the frequencies are f times 2 to the x.
    a.frequenze.resize(n);
    const double intervalli = static_cast<double>(n - 1);
    for (std::size_t k = 0; k < n; ++k) {
        const double x = (2 * static_cast<double>(k) - intervalli) / intervalli;
        a.frequenze[k] = f * potenzadue(x);
    }

    // Each form with its ideal values, with the chosen standard ones, and
    // with those and their losses.
    std::array<Rete, numeroforme> ideali{};
    std::array<Rete, numeroforme> normali{};
    std::array<Rete, numeroforme> conperdite{};
    for (std::size_t k = 0; k < numeroforme; ++k) {
        const auto forma = static_cast<Forma>(k);
        AnalisiForma& af = a.forme[k];
        // The parts are stored in `a` before `a` is handed to reteanalizzata for the standard
        // values.
        af.parti = scegliparti(forma, RL, Rs, f, progetto, nL, nC);
        ideali[k] = reteanalizzata(a, forma, Valori::ideali);
        conperdite[k] = reteanalizzata(a, forma, Valori::normalizzati);
        // Copies the lossy network's values but gives no losses, so both describe the same chosen
        // parts.
        normali[k] = Rete{forma, RL, conperdite[k].valori};
    }
    // Ideal then standard, form by form: form k sits at 2k and 2k + 1, and in the sweep entry j
    // belongs to form j / 2 and is ideal when j is even. For j = 3 that is the second form with
    // standard values.
    const std::array<const Rete*, 4> quattro{&ideali[0], &normali[0], &ideali[1], &normali[1]};
    const std::array<MinimiROS, 4> minimi = minimiros(quattro, Rs, f);

    for (std::size_t k = 0; k < numeroforme; ++k) {
        const auto forma = static_cast<Forma>(k);
        AnalisiForma& af = a.forme[k];
        const Rete& ideale = ideali[k];
        const Rete& normale = normali[k];
        const Rete& lossy = conperdite[k];
        af.ideale = adattamentoa(ideale, Rs, f);
        af.normalizzato = adattamentoa(normale, Rs, f);
        // Built from the nearest values of L and C, not from the chosen parts, to show what the
        // choice gains.
        af.piuvicini = adattamentoa(retedivalori(forma, RL, a.L.normalizzato, a.C.normalizzato), Rs, f);
        af.riflessioneideale = complessa(af.ideale, Rs);
        af.riflessionenormalizzata = complessa(af.normalizzato, Rs);
        const MinimiROS& minimiideali = minimi[2 * k];
        const MinimiROS& miniminormali = minimi[2 * k + 1];
        af.minimoideale = minimiideali.minimo;
        af.minimonormalizzato = miniminormali.minimo;
        // The limits must rise: the band for 1.5 lies inside the one for 2.0, so banda can start
        // from the inner edges instead of from f, and an edge missing there stays missing here.
        // The first limit has no inner band. The minima let banda find a band beside f when f
        // itself is outside the limit.
        for (std::size_t j = 0; j < limitiROS.size(); ++j) {
            const Banda* internaideale = j == 0 ? nullptr : &af.bandaideale[j - 1];
            const Banda* internanormale = j == 0 ? nullptr : &af.bandanormalizzata[j - 1];
            af.bandaideale[j] = banda(ideale, Rs, f, limitiROS[j], internaideale, &minimiideali);
            af.bandanormalizzata[j] = banda(normale, Rs, f, limitiROS[j], internanormale, &miniminormali);
        }
        tolleranza(af, normale, Rs, f, opzioni.tolleranza);
        // The stresses come from the ideal lossless network, while the losses and the harmonics
        // below use the lossy one with standard parts.
        af.sollecitazioni = sollecitazioni(ideale, f, opzioni.potenza);
        af.perdite = perdite(lossy, Rs, f, opzioni.potenza);
        for (std::size_t j = 0; j < armoniche.size(); ++j) {
            af.perditearmoniche[j] = perditainserzione(lossy, Rs, armoniche[j] * f);
        }
    }

    // The sweep, the four lossless networks of each frequency side by side.
    for (AnalisiForma& af : a.forme) {
        // Sized beforehand because the sweep writes by index.
        af.ROSideale.resize(n);
        af.ROSnormalizzato.resize(n);
        af.perditaideale.resize(n);
        af.perditanormalizzata.resize(n);
        af.gammaideale.resize(n);
        af.gammanormalizzato.resize(n);
        af.perditainserzione.resize(n);
    }
    // |Γ| of each network at each frequency, as adattamento gives it; its
    // logarithms afterwards, all in one run, so that they overlap.
    std::vector<std::array<double, 4>> gammi(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double x = a.frequenze[k];
        std::array<double, 4> Re{};
        std::array<double, 4> Im{};
        std::array<double, 4> errore{};
        impedenzeingresso(quattro, x, Re, Im, errore);
        std::array<double, 4>& gamma = gammi[k];
        for (std::size_t j = 0; j < 4; ++j) {
            // Noise becomes exactly 0 here, which the test for 0 below relies on to give a zero Γ
            // as well.
            gamma[j] = riflessionenetta(Re[j], Im[j], Rs, errore[j]);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            AnalisiForma& af = a.forme[j / 2];
            const bool ideale = j % 2 == 0;
            (ideale ? af.ROSideale : af.ROSnormalizzato)[k] = rapportoonde(gamma[j]);
            (ideale ? af.gammaideale : af.gammanormalizzato)[k]
                = gamma[j] == 0 ? Riflessione{0, 0} : riflessionecomplessa(Re[j], Im[j], Rs);
        }
        std::array<std::optional<double>, numeroforme> inserzione{};
        // Both lossy networks go through one call per frequency, and the results come back in the
        // order of the forms.
        perditeinserzione<numeroforme>({&conperdite[0], &conperdite[1]}, Rs, x, inserzione);
        for (std::size_t j = 0; j < numeroforme; ++j) {
            a.forme[j].perditainserzione[k] = inserzione[j];
        }
    }
    // Second pass over the stored |Γ|; a |Γ| of 0 gives no return loss, meaning an infinite one.
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t j = 0; j < 4; ++j) {
            AnalisiForma& af = a.forme[j / 2];
            (j % 2 == 0 ? af.perditaideale : af.perditanormalizzata)[k] = perditaritorno(gammi[k][j]);
        }
    }
    return a;
}

} // namespace quorvin
