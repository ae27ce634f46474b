/*
 * Quotes and escapes one text for JSON, byte by byte.
 */
#include "stringajson.h"

namespace quorvin {

void aggiungistringajson(std::string& json, std::string_view testo)
{
    constexpr std::string_view cifre = "0123456789abcdef";
    json += '"';
    for (const char c : testo) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (u < 0x20) {
            json += "\\u00";
            json += cifre[u >> 4];
            json += cifre[u & 0xf];
        } else {
            json += c;
        }
    }
    json += '"';
}

} // namespace quorvin
