// Figures only: nanoseconds per "Calcola" of this build over a table of
// inputs, for setting beside the WebAssembly module on the same table
// (bench/misura_modulo.mjs). The input holds f, RL, Rs and the separator of
// each row, every text ended by a NUL byte.
//
//   misura_calcolarighe PASSES < rows

#include "calcola.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

int main(int argc, char* argv[])
{
    long passi = 0;
    const std::string_view testopassi = argc == 2 ? argv[1] : "";
    const auto letto = std::from_chars(testopassi.data(), testopassi.data() + testopassi.size(), passi);
    if (letto.ec != std::errc() || letto.ptr != testopassi.data() + testopassi.size() || passi <= 0) {
        std::cerr << "uso: misura_calcolarighe PASSI < righe\n";
        return 2;
    }

    std::vector<std::array<std::string, 4>> righe;
    std::size_t campo = 0;
    for (std::string testo; std::getline(std::cin, testo, '\0'); campo = (campo + 1) % 4) {
        if (campo == 0) {
            righe.emplace_back();
        }
        righe.back()[campo] = std::move(testo);
    }
    if (campo != 0 || righe.empty()) {
        std::cerr << "misura_calcolarighe: l'ingresso non è fatto di righe di quattro testi\n";
        return 2;
    }

    volatile std::size_t lunghezze = 0; // keeps the calls from being optimised away
    const auto inizio = std::chrono::steady_clock::now();
    for (long p = 0; p < passi; ++p) {
        for (const auto& r : righe) {
            lunghezze = lunghezze + quorvin::calcola(r[0], r[1], r[2], r[3]).testi[quorvin::casellaIm2].size();
        }
    }
    const std::chrono::duration<double, std::nano> durata = std::chrono::steady_clock::now() - inizio;
    const double chiamate = static_cast<double>(passi) * static_cast<double>(righe.size());
    std::cout << durata.count() / chiamate << " ns per call, " << chiamate << " calls\n";
    return 0;
}
