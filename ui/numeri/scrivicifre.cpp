#include "scrivicifre.h"

#include "cifredecimali.h"
#include "piubreve.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace quorvin {

std::string scrivicifre(double x, int cifre, std::string_view separatore)
{
    // One text returned from every path, made in the caller's place.
    std::string testo;
    if (!std::isfinite(x)) {
        return testo;
    }
    if (x == 0) {
        testo = "0";
        return testo;
    }
    const int chieste = cifre < 1 ? 1 : cifre;
    const Breve b = piubreve(std::fabs(x));
    std::uint64_t m = b.cifre;
    int n = b.quante;
    int esponente = b.esponente;
    if (n > chieste) {
        // Half up on the shortest digits: the first one dropped decides.
        const std::uint64_t via = potenzedieci[static_cast<std::size_t>(n - chieste)];
        const bool su = m % via >= via / 2;
        m = m / via + (su ? 1 : 0);
        n = chieste;
        if (m == potenzedieci[static_cast<std::size_t>(n)]) {
            m = 1; // 9.99 up to 10.0: one digit more, and the zeros dropped
            n = 1;
            ++esponente;
        }
        for (; m % 10 == 0; m /= 10) {
            --n;
        }
    }
    const auto quante = static_cast<std::size_t>(n);
    const std::size_t segno = x < 0 ? 1 : 0;

    // Each form made in place at its length, the digits written where they
    // go: appending or copying piece by piece took longer than finding them.
    const auto fai = [&](std::size_t lunghezza) {
        testo.assign(segno + lunghezza, '0');
        if (segno != 0) {
            testo[0] = '-';
        }
        return testo.data() + segno;
    };
    const auto separa = [&separatore](char* p) { return scriviseparatore(p, separatore); };
    if (esponente >= -5 && esponente < cifre) {
        if (esponente < 0) {
            // 0, the separator, the zeros left as made, the digits.
            const auto zeri = static_cast<std::size_t>(-esponente - 1);
            char* p = separa(fai(1 + separatore.size() + zeri + quante) + 1);
            scriviintero(p + zeri, m, n);
            return testo;
        }
        const auto interi = static_cast<std::size_t>(esponente) + 1;
        if (quante <= interi) {
            scriviintero(fai(interi), m, n);
            return testo;
        }
        const std::uint64_t via = potenzedieci[quante - interi];
        const std::uint64_t intera = m / via;
        char* p = scriviintero(fai(quante + separatore.size()), intera, static_cast<int>(interi));
        scriviintero(separa(p), m - intera * via, n - static_cast<int>(interi));
        return testo;
    }
    const int assoluto = esponente < 0 ? -esponente : esponente;
    const int cifreesponente = assoluto >= 100 ? 3 : 2;
    char* p = fai((quante > 1 ? quante + separatore.size() : 1) + 2 + static_cast<std::size_t>(cifreesponente));
    // The digits after room for the separator, then the first moved before it.
    const std::size_t spazio = quante > 1 ? separatore.size() : 0;
    char* fine = scriviintero(p + spazio, m, n);
    if (quante > 1) {
        p[0] = p[spazio];
        separa(p + 1);
    }
    p = fine;
    *p++ = 'e';
    *p++ = esponente < 0 ? '-' : '+';
    scriviintero(p, static_cast<std::uint64_t>(assoluto), cifreesponente);
    return testo;
}

} // namespace quorvin
