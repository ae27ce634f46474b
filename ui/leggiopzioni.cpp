#include "leggiopzioni.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvin {

namespace {

// Qt's options as QGuiApplication, QApplication and the X11 platform read
// them, the double-dash forms included. Those of the X11 platform are left in
// argv on other platforms, so they cannot be told apart by what Qt removes.
constexpr std::array<std::string_view, 16> opzioniqtconvalore{"platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
    "stylesheet", "display", "name", "visual"};
// These are skipped alone. An option that takes a value must not be listed here, or its value
// would be read as the next argument and refused.
constexpr std::array<std::string_view, 8> opzioniqtsenzavalore{
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qdevel", "qdebug"};
// Written as -style=NAME rather than -style NAME.
constexpr std::array<std::string_view, 3> opzioniqtconuguale{"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t n> bool tra(std::string_view nome, const std::array<std::string_view, n>& elenco)
{
    return std::find(elenco.begin(), elenco.end(), nome) != elenco.end();
}

Opzioni errore(std::string testo)
{
    return {Richiesta::errore, std::move(testo)};
}

} // namespace

Opzioni leggiopzioni(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argomento = argv[i];
        if (argomento == "-h" || argomento == "--help") {
            return {Richiesta::aiuto, {}};
        }
        if (argomento == "-v" || argomento == "--version") {
            return {Richiesta::versione, {}};
        }
        if (argomento.size() < 2 || argomento[0] != '-') {
            return errore("argomento non previsto: " + std::string(argomento));
        }
        std::string_view nome = argomento.substr(argomento[1] == '-' ? 2 : 1);
        if (tra(nome, opzioniqtsenzavalore)) {
            continue;
        }
        if (tra(nome, opzioniqtconvalore)) {
            if (i + 1 == argc) {
                return errore("manca il valore dell'opzione " + std::string(argomento));
            }
            ++i;
            continue;
        }
        const std::size_t uguale = nome.find('=');
        if (uguale != std::string_view::npos && uguale + 1 < nome.size()
            && tra(nome.substr(0, uguale + 1), opzioniqtconuguale)) {
            continue;
        }
        return errore("opzione non riconosciuta: " + std::string(argomento));
    }
    return {};
}

} // namespace quorvin
