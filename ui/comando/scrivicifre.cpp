/*
 * Writes a number with at most the given count of significant digits, without trailing zeros and
 * with the caller's separator. It takes the shortest round-trip digits from std::to_chars, splits
 * them into digits and exponent, rounds the digits as text, then lays them out in fixed or
 * scientific form.
 */
#include "scrivicifre.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace quorvin {

// cifre must be at least 1. Infinity and NaN give an empty text, and negative zero gives "0".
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
    const char* fine = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific).ptr;
    const char* p = buffer;
    const bool negativo = *p == '-';
    if (negativo) {
        ++p;
    }
    std::string m; // the significant digits
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            m += *p;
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

    const auto n = static_cast<std::size_t>(cifre);
    if (m.size() > n) {
        // Rounds half up on the shortest decimal, not the binary value: 1.005 to three digits
        // gives 1.01, though the double lies slightly below 1.005.
        const bool su = m[n] >= '5';
        m.resize(n);
        if (su) {
            std::size_t i = n;
            while (i > 0 && m[i - 1] == '9') {
                m[--i] = '0';
            }
            // All nines: 99999.7 to five digits becomes 10000 with the exponent raised from 4 to
            // 5.
            if (i == 0) {
                m.insert(m.begin(), '1');
                m.pop_back();
                ++esponente;
            } else {
                ++m[i - 1];
            }
        }
    }
    while (m.size() > 1 && m.back() == '0') {
        m.pop_back();
    }

    if (negativo) {
        testo += '-';
    }
    // Tested after rounding, which may have changed the exponent. With five digits, 99999.7
    // therefore ends as 1e+05; 0.00001 is still fixed, 0.000001 is 1e-06.
    if (esponente >= -5 && esponente < cifre) {
        if (esponente < 0) {
            testo += '0';
            testo += separatore;
            testo.append(static_cast<std::size_t>(-esponente - 1), '0');
            testo += m;
        } else {
            const auto interi = static_cast<std::size_t>(esponente) + 1;
            if (m.size() <= interi) {
                testo += m;
                // Zeros fill up to the units: 1200 has digits 12 and interi 4.
                testo.append(interi - m.size(), '0');
            } else {
                testo.append(m, 0, interi);
                testo += separatore;
                testo.append(m, interi);
            }
        }
        return testo;
    }
    testo += m[0];
    if (m.size() > 1) {
        testo += separatore;
        testo.append(m, 1);
    }
    testo += esponente < 0 ? "e-" : "e+";
    const int assoluto = esponente < 0 ? -esponente : esponente;
    if (assoluto < 10) {
        testo += '0';
    }
    testo += std::to_string(assoluto);
    return testo;
}

} // namespace quorvin
