#include "analizzarete.h"

#include "impedenzaingresso.h"
#include "normalizza.h"
#include "potenzadue.h"
#include "rapportoonde.h"
#include "riflessione.h"

#include <cstddef>

namespace quorvin {

namespace {

Normalizzato normalizzato(double ideale, Serie serie)
{
    const double n = normalizza(ideale, serie);
    return {ideale, n, (n - ideale) / ideale * 100};
}

// The low-pass form is C-L-C, the high-pass one L-C-L.
Rete rete(Forma forma, double RL, double L, double C)
{
    return forma == passabasso ? Rete{forma, RL, {C, L, C}} : Rete{forma, RL, {L, C, L}};
}

Adattamento adattamentoa(const Rete& r, double Rs, double f)
{
    double Re = 0;
    double Im = 0;
    impedenzaingresso(r, f, Re, Im);
    return adattamento(Re, Im, Rs);
}

void tolleranza(AnalisiForma& a, const Rete& normale, double Rs, double f, double t)
{
    constexpr std::array<int, 3> segni{0, -1, 1};
    const std::array<double, 3> fattori{1, 1 - t / 100, 1 + t / 100};
    bool primo = true;
    for (std::size_t g = 0; g < 3; ++g) {
        for (std::size_t s = 0; s < 3; ++s) {
            for (std::size_t c = 0; c < 3; ++c) {
                Rete r = normale;
                r.valori[partegeneratore] *= fattori[g];
                r.valori[parteserie] *= fattori[s];
                r.valori[partecarico] *= fattori[c];
                double Re = 0;
                double Im = 0;
                impedenzaingresso(r, f, Re, Im);
                const std::optional<double> ROS = rapportoonde(riflessione(Re, Im, Rs));
                const bool peggiore = primo || (a.ROSpeggiore && (!ROS || *ROS > *a.ROSpeggiore));
                if (peggiore) {
                    a.ROSpeggiore = ROS;
                    a.combinazionepeggiore = {segni[g], segni[s], segni[c]};
                    primo = false;
                }
            }
        }
    }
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
    a.L = normalizzato(a.progetto.L, opzioni.serie);
    a.C = normalizzato(a.progetto.C, opzioni.serie);

    // From f/2 to 2f in equal steps of the logarithm: the ends and, for an
    // odd count, the middle are exactly f/2, 2f and f.
    const auto n = static_cast<std::size_t>(opzioni.punti);
    a.frequenze.resize(n);
    const double intervalli = static_cast<double>(n - 1);
    for (std::size_t k = 0; k < n; ++k) {
        const double x = (2 * static_cast<double>(k) - intervalli) / intervalli;
        a.frequenze[k] = f * potenzadue(x);
    }

    for (int forma = 0; forma < numeroforme; ++forma) {
        AnalisiForma& af = a.forme[static_cast<std::size_t>(forma)];
        const Rete ideale = rete(static_cast<Forma>(forma), RL, a.progetto.L, a.progetto.C);
        const Rete normale = rete(static_cast<Forma>(forma), RL, a.L.normalizzato, a.C.normalizzato);
        af.ideale = adattamentoa(ideale, Rs, f);
        af.normalizzato = adattamentoa(normale, Rs, f);
        for (std::size_t k = 0; k < limitiROS.size(); ++k) {
            const Banda* internaideale = k == 0 ? nullptr : &af.bandaideale[k - 1];
            const Banda* internanormale = k == 0 ? nullptr : &af.bandanormalizzata[k - 1];
            af.bandaideale[k] = banda(ideale, Rs, f, limitiROS[k], internaideale);
            af.bandanormalizzata[k] = banda(normale, Rs, f, limitiROS[k], internanormale);
        }
        tolleranza(af, normale, Rs, f, opzioni.tolleranza);
        af.sollecitazioni = sollecitazioni(ideale, f, opzioni.potenza);
    }

    // The sweep, the four networks of each frequency side by side.
    std::array<Rete, 4> reti{};
    for (int forma = 0; forma < numeroforme; ++forma) {
        reti[static_cast<std::size_t>(2 * forma)] = rete(static_cast<Forma>(forma), RL, a.progetto.L, a.progetto.C);
        reti[static_cast<std::size_t>(2 * forma + 1)]
            = rete(static_cast<Forma>(forma), RL, a.L.normalizzato, a.C.normalizzato);
    }
    const std::array<const Rete*, 4> puntatori{&reti[0], &reti[1], &reti[2], &reti[3]};
    for (AnalisiForma& af : a.forme) {
        af.ROSideale.resize(n);
        af.ROSnormalizzato.resize(n);
        af.perditaideale.resize(n);
        af.perditanormalizzata.resize(n);
    }
    for (std::size_t k = 0; k < n; ++k) {
        std::array<double, 4> Re{};
        std::array<double, 4> Im{};
        impedenzeingresso(puntatori, a.frequenze[k], Re, Im);
        for (std::size_t j = 0; j < 4; ++j) {
            const Adattamento m = adattamento(Re[j], Im[j], Rs);
            AnalisiForma& af = a.forme[j / 2];
            (j % 2 == 0 ? af.ROSideale : af.ROSnormalizzato)[k] = m.ROS;
            (j % 2 == 0 ? af.perditaideale : af.perditanormalizzata)[k] = m.perditaritorno;
        }
    }
    return a;
}

} // namespace quorvin
