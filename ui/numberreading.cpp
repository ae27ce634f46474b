/*
 * Reads the number at the start of a text in two passes. leggi first scans the characters to find
 * where the number ends, keeping track of its order of magnitude, then gives just that stretch to
 * std::from_chars. The order matters only when from_chars reports a value out of range, since that
 * error does not say in which direction.
 */
#include "numberreading.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

namespace quorvin {

namespace {

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

// Far beyond any exponent a double can reach, far below int64 overflow.
constexpr std::int64_t limiteesponente = 1'000'000'000'000;

} // namespace

Lettura leggi(std::string_view testo)
{
    const std::size_t n = testo.size();
    std::size_t i = 0;
    if (i < n && testo[i] == '-') {
        ++i;
    }

    // Decimal position of the first significant digit: a value in [1, 10)
    // has order 1, in [0.1, 1) order 0. Only used to tell overflow from
    // underflow when the value is out of range.
    std::int64_t ordine = 0;
    bool significativa = false;
    bool punto = false;
    std::size_t cifre = 0;
    for (; i < n; ++i) {
        const char c = testo[i];
        if (cifra(c)) {
            ++cifre;
            if (c != '0') {
                significativa = true;
            }
            // "120" ends at order 3; "0.05" drops to -1 at the zero after the point, and the 5
            // leaves it there.
            if (!punto && significativa) {
                ++ordine;
            } else if (punto && !significativa) {
                --ordine;
            }
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    // Nothing but a sign or a point, or no number at all, reads as zero.
    if (cifre == 0) {
        return {0.0, Intervallo::rappresentabile};
    }

    if (i < n && (testo[i] == 'e' || testo[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativo = false;
        if (j < n && testo[j] == '-') {
            negativo = true;
            ++j;
        }
        // The exponent counts only if it has a digit; otherwise i stays on the 'e' and "5e" reads
        // 5.
        if (j < n && cifra(testo[j])) {
            std::int64_t esponente = 0;
            for (; j < n && cifra(testo[j]); ++j) {
                // Once the limit is reached further digits are consumed but not added, so the
                // exponent stays below ten times the limit.
                if (esponente < limiteesponente) {
                    esponente = esponente * 10 + (testo[j] - '0');
                }
            }
            ordine += negativo ? -esponente : esponente;
            i = j;
        }
    }

    double valore = 0;
    const char* const inizio = testo.data();
    const auto [fine, errore] = std::from_chars(inizio, inizio + i, valore);
    (void)fine;
    if (errore == std::errc::result_out_of_range) {
        const bool negativo = testo[0] == '-';
        // The sign of the order is enough, as both ends of the double range lie far from 1:
        // "1e400" has order 401, "1e-400" has -399.
        if (ordine > 0) {
            constexpr double infinito = std::numeric_limits<double>::infinity();
            return {negativo ? -infinito : infinito, Intervallo::troppogrande};
        }
        return {negativo ? -0.0 : 0.0, Intervallo::troppopiccolo};
    }
    return {valore, Intervallo::rappresentabile};
}

} // namespace quorvin
