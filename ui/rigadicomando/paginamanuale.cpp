#include "paginamanuale.h"

#include <unistd.h>

#include <array>
#include <cstddef>

namespace quorvin {

std::string paginamanuale()
{
    std::array<char, 4096> programma{};
    const ssize_t lunghezza = readlink("/proc/self/exe", programma.data(), programma.size() - 1);
    if (lunghezza <= 0) {
        return "man quorvin";
    }
    // A build tree holds the program in ui/ and its page in packaging/; an
    // installed program has no packaging/ beside its bin/.
    std::string pagina(programma.data(), static_cast<std::size_t>(lunghezza));
    for (int livello = 0; livello < 2; ++livello) {
        const std::size_t barra = pagina.rfind('/');
        pagina.resize(barra == std::string::npos ? 0 : barra);
    }
    pagina += "/packaging/quorvin.1";
    if (pagina.front() != '/' || access(pagina.c_str(), R_OK) != 0) {
        return "man quorvin";
    }
    if (pagina.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+")
        == std::string::npos) {
        return "man -l " + pagina;
    }
    // Quoted for the shell, so that it can be pasted whatever the path holds.
    std::string comando = "man -l '";
    for (const char c : pagina) {
        comando += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return comando + "'";
}

} // namespace quorvin
