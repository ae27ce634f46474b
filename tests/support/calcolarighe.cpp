// "Calcola" line by line, for comparing this build with another one (the
// WebAssembly module) on the same inputs. Each input line holds f, RL, Rs and
// the separator, each as hexadecimal UTF-8, separated by blanks; each output
// line the kind of message (the module's number for it, codicemessaggio.h),
// then the six texts and the message, in hexadecimal the same way.
//
//   calcolarighe < righe
#include "calcola.h"
#include "codicemessaggio.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Riga = std::array<std::string, 4>;

int valorecifra(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool daesadecimale(std::string_view esa, std::string& testo)
{
    testo.clear();
    if (esa.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < esa.size(); i += 2) {
        const int alta = valorecifra(esa[i]);
        const int bassa = valorecifra(esa[i + 1]);
        if (alta < 0 || bassa < 0) {
            return false;
        }
        testo += static_cast<char>(alta * 16 + bassa);
    }
    return true;
}

void esadecimale(std::string_view testo, std::string& uscita)
{
    constexpr char cifre[] = "0123456789abcdef";
    for (const char c : testo) {
        const auto byte = static_cast<unsigned char>(c);
        uscita += cifre[byte / 16];
        uscita += cifre[byte % 16];
    }
}

bool leggiriga(const std::string& linea, Riga& riga)
{
    std::size_t inizio = 0;
    for (std::size_t k = 0; k < riga.size(); ++k) {
        const std::size_t fine = k + 1 < riga.size() ? linea.find(' ', inizio) : linea.size();
        if (fine == std::string::npos
            || !daesadecimale(std::string_view(linea).substr(inizio, fine - inizio), riga[k])) {
            return false;
        }
        inizio = fine + 1;
    }
    return true;
}

quorvin::Esito esegui(const Riga& r)
{
    return quorvin::calcola(r[0], r[1], r[2], r[3]);
}

} // namespace

int main(int argc, char*[])
{
    if (argc != 1) {
        std::cerr << "uso: calcolarighe < righe\n";
        return 2;
    }

    std::vector<Riga> righe;
    std::string linea;
    while (std::getline(std::cin, linea)) {
        Riga riga;
        if (!leggiriga(linea, riga)) {
            std::cerr << "calcolarighe: riga " << righe.size() + 1 << " illeggibile\n";
            return 2;
        }
        righe.push_back(std::move(riga));
    }

    std::string uscita;
    for (const Riga& r : righe) {
        const quorvin::Esito esito = esegui(r);
        uscita.clear();
        uscita += std::to_string(static_cast<std::uint32_t>(quorvin::codicemessaggio(esito.messaggio)));
        for (const std::string& testo : esito.testi) {
            uscita += ' ';
            esadecimale(testo, uscita);
        }
        uscita += ' ';
        if (esito.messaggio) {
            esadecimale(esito.messaggio->testo, uscita);
        }
        uscita += '\n';
        std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    }
    return 0;
}
