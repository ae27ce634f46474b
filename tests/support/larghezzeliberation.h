#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quorvinprova {

// Liberation Sans Regular (Debian's fonts-liberation, metrics of Arial): the
// advance widths of the printable ASCII characters from the blank on, in
// units of 1/2048 of the font size, and how far the face reaches above and
// below the baseline. Read once with fontTools from the font file.
inline constexpr double unitaliberation = 2048;
inline constexpr double salitaliberation = 1854 / unitaliberation;
inline constexpr double discesaliberation = 434 / unitaliberation;
inline constexpr std::array<int, 95> avanziliberation{
    569, 569, 727, 1139, 1139, 1821, 1366, 391, 682, 682, 797, 1196, //
    569, 682, 569, 569, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, //
    1139, 1139, 569, 569, 1196, 1196, 1196, 1139, 2079, 1366, 1366, 1479, //
    1479, 1366, 1251, 1593, 1479, 569, 1024, 1366, 1139, 1706, 1479, 1593, //
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569, //
    569, 569, 961, 1139, 682, 1139, 1139, 1024, 1139, 1139, 569, 1139, //
    1139, 455, 455, 1024, 455, 1706, 1139, 1139, 1139, 1139, 682, 1024, //
    569, 1139, 1024, 1479, 1024, 1024, 1024, 684, 532, 684, 1196, //
};

// The width of a UTF-8 text at a font size, kerning left out (it only
// narrows); a character outside ASCII counted a whole font size wide.
inline double larghezzaliberation(std::string_view testo, double corpo)
{
    double unita = 0;
    for (const char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127) {
            unita += avanziliberation[static_cast<std::size_t>(u - 32)];
        } else if ((u & 0xC0U) != 0x80U) { // the first byte of a character
            unita += unitaliberation;
        }
    }
    return unita / unitaliberation * corpo;
}

} // namespace quorvinprova
