/*
 * Walks /proc/self/smaps once, remembering the path from each mapping's header line and adding the
 * Rss lines that follow to a bucket. Files whose kind genere recognises are summed per kind and
 * path; the rest goes into three plain sums. Each Rss also enters the total, so the printed rows
 * add up to it.
 */
#include "stampamappati.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>

namespace quorvin::prova {

namespace {

// The text must be longer than the ending, which also keeps the subtraction below from wrapping
// around.
bool finisce(const std::string& testo, const std::string& fine)
{
    return testo.size() > fine.size() && testo.compare(testo.size() - fine.size(), fine.size(), fine) == 0;
}

// A font is known by its extension, a plugin by Qt's plugin tree, Qt's
// translated texts by theirs, the window's shared image by its memory file;
// the rest is summed by kind.
const char* genere(const std::string& percorso)
{
    // The order decides: a file under /plugins/ counts as a plugin even when its name starts with
    // libQt6.
    if (percorso.find("/plugins/") != std::string::npos) {
        return "plugin";
    }
    if (percorso.find("/libQt6") != std::string::npos) {
        return "qt";
    }
    // The window's image, shared with the X server.
    if (percorso.rfind("/memfd:", 0) == 0 || percorso.rfind("/SYSV", 0) == 0) {
        return "shm";
    }
    if (finisce(percorso, ".qm")) {
        return "testi";
    }
    for (const char* estensione : {".ttf", ".otf", ".ttc", ".pfb", ".pcf", ".pcf.gz"}) {
        if (finisce(percorso, estensione)) {
            return "font";
        }
    }
    return nullptr;
}

} // namespace

void stampamappati()
{
    std::array<char, 4096> eseguibile{};
    // readlink writes no terminating zero, so the returned length bounds the string. On failure
    // the name stays empty and the program's own file is counted under "lib".
    const ssize_t lunghezza = readlink("/proc/self/exe", eseguibile.data(), eseguibile.size() - 1);
    const std::string programma(eseguibile.data(), lunghezza > 0 ? static_cast<std::size_t>(lunghezza) : 0);

    std::ifstream mappe("/proc/self/smaps");
    std::map<std::pair<std::string, std::string>, long> visti;
    long proprio = 0;
    long librerie = 0;
    long anonimi = 0;
    long totale = 0;
    std::string percorso;
    std::string riga;
    while (std::getline(mappe, riga)) {
        // A mapping's first line: address perms offset dev inode [path].
        if (riga.find('-') < riga.find(' ') && riga.find(':') > riga.find(' ')) {
            // Headers without a slash, such as [heap] or [stack], leave the path empty, which is
            // what sends their memory to "anon".
            const std::size_t barra = riga.find('/');
            percorso = barra == std::string::npos ? std::string() : riga.substr(barra);
            continue;
        }
        long kib = 0;
        if (std::sscanf(riga.c_str(), "Rss: %ld kB", &kib) != 1) {
            continue;
        }
        totale += kib;
        if (const char* g = percorso.empty() ? nullptr : genere(percorso)) {
            // A file is mapped in several segments, each with its own Rss; the shared key adds
            // them into one row.
            visti[{g, percorso}] += kib;
        } else if (percorso.empty()) {
            anonimi += kib;
        } else if (percorso == programma) {
            proprio += kib;
        } else {
            librerie += kib;
        }
    }
    for (const auto& [chiave, kib] : visti) {
        std::printf("%-6s %6ld KiB  %s\n", chiave.first.c_str(), kib, chiave.second.c_str());
    }
    std::printf("%-6s %6ld KiB  %s\n", "self", proprio, "the program's own file");
    std::printf("%-6s %6ld KiB  %s\n", "lib", librerie, "every other library and file");
    std::printf("%-6s %6ld KiB  %s\n", "anon", anonimi, "heap, stack and anonymous mappings");
    std::printf("%-6s %6ld KiB  %s\n", "total", totale, "resident now");
    std::fflush(stdout);
}

} // namespace quorvin::prova
