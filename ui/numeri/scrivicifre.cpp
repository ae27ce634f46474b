#include "scrivicifre.h"

#include "scrivibreve.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace quorvin {

std::string scrivicifre(double x, int cifre, std::string_view separatore)
{
    std::string testo;
    if (!std::isfinite(x)) {
        return testo;
    }
    if (x == 0) {
        return "0";
    }
    // The shortest round trip in scientific form: [-]d[.ddd]e±XX.
    char buffer[40];
    const char* fine = scrivibreve(buffer, x, true);
    const char* p = buffer;
    const bool negativo = *p == '-';
    if (negativo) {
        ++p;
    }
    char m[24]; // the significant digits
    std::size_t n = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            m[n++] = *p;
        }
    }
    ++p;
    const bool esponentenegativo = *p == '-';
    int esponente = 0;
    for (++p; p != fine; ++p) {
        esponente = esponente * 10 + (*p - '0');
    }
    if (esponentenegativo) {
        esponente = -esponente;
    }

    const auto chieste = static_cast<std::size_t>(cifre);
    if (n > chieste) {
        const bool su = m[chieste] >= '5';
        n = chieste;
        if (su) {
            std::size_t i = n;
            while (i > 0 && m[i - 1] == '9') {
                m[--i] = '0';
            }
            if (i == 0) {
                m[0] = '1'; // 9.99 up to 10.0: one digit more, the last one dropped
                ++esponente;
            } else {
                ++m[i - 1];
            }
        }
    }
    while (n > 1 && m[n - 1] == '0') {
        --n;
    }
    const std::string_view cifrem(m, n);

    if (negativo) {
        testo += '-';
    }
    if (esponente >= -5 && esponente < cifre) {
        if (esponente < 0) {
            testo += '0';
            testo += separatore;
            testo.append(static_cast<std::size_t>(-esponente - 1), '0');
            testo += cifrem;
        } else {
            const auto interi = static_cast<std::size_t>(esponente) + 1;
            if (n <= interi) {
                testo += cifrem;
                testo.append(interi - n, '0');
            } else {
                testo += cifrem.substr(0, interi);
                testo += separatore;
                testo += cifrem.substr(interi);
            }
        }
        return testo;
    }
    testo += m[0];
    if (n > 1) {
        testo += separatore;
        testo += cifrem.substr(1);
    }
    testo += esponente < 0 ? "e-" : "e+";
    const int assoluto = esponente < 0 ? -esponente : esponente;
    if (assoluto < 10) {
        testo += '0';
    }
    char e[8];
    testo.append(e, std::to_chars(e, e + sizeof e, assoluto).ptr);
    return testo;
}

} // namespace quorvin
