#include "stampamappati.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <utility>

namespace quorvin::prova {

namespace {

// A font is known by its extension, a plugin by Qt's plugin tree, Qt's
// translated texts by theirs; everything else (libc, caches, the heap) is
// left out.
const char* genere(const std::string& percorso)
{
    if (percorso.find("/plugins/") != std::string::npos) {
        return "plugin";
    }
    if (percorso.find("/libQt6") != std::string::npos) {
        return "qt";
    }
    if (percorso.size() > 3 && percorso.compare(percorso.size() - 3, 3, ".qm") == 0) {
        return "testi";
    }
    for (const char* estensione : {".ttf", ".otf", ".ttc", ".pfb", ".pcf", ".pcf.gz"}) {
        const std::string e = estensione;
        if (percorso.size() > e.size() && percorso.compare(percorso.size() - e.size(), e.size(), e) == 0) {
            return "font";
        }
    }
    return nullptr;
}

} // namespace

void stampamappati()
{
    std::ifstream mappe("/proc/self/maps");
    std::set<std::pair<std::string, std::string>> visti;
    std::string riga;
    while (std::getline(mappe, riga)) {
        // address perms offset dev inode path: the path is all from the first '/'.
        const std::size_t barra = riga.find('/');
        if (barra == std::string::npos) {
            continue;
        }
        const std::string percorso = riga.substr(barra);
        if (const char* g = genere(percorso)) {
            visti.emplace(g, percorso);
        }
    }
    for (const auto& [g, percorso] : visti) {
        std::printf("%-6s %s\n", g.c_str(), percorso.c_str());
    }
    std::fflush(stdout);
}

} // namespace quorvin::prova
