/*
 * Writes a plot as SVG text by appending to one string. The helpers format a coordinate, a colour,
 * escaped text and a dash pattern, and scrivisvg calls them in drawing order: white background,
 * then lines, then labels, since SVG paints later elements over earlier ones. Coordinates are
 * formed from integers with a literal point, so no locale can change them.
 */
#include "scrivisvg.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace quorvin {

namespace {

// Hundredths of a pixel are finer than any screen; no trailing zeros.
void coordinata(std::string& testo, double x)
{
    // Works in whole hundredths: 3.05 becomes 305, written as 3, a point, 0 and 5, while 2.5
    // becomes 250 and stops after the 5. The sign is written apart because the whole part of -0.5
    // is 0 and would lose it; -0.001 rounds to 0 and gets none.
    const long long centesimi = std::llround(x * 100);
    const long long assoluti = centesimi < 0 ? -centesimi : centesimi;
    if (centesimi < 0) {
        testo += '-';
    }
    char cifre[24];
    testo.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, assoluti / 100).ptr);
    if (const long long resto = assoluti % 100; resto != 0) {
        testo += '.';
        testo += static_cast<char>('0' + resto / 10);
        if (resto % 10 != 0) {
            testo += static_cast<char>('0' + resto % 10);
        }
    }
}

void colore(std::string& testo, unsigned rgb)
{
    constexpr char esa[] = "0123456789abcdef";
    testo += '#';
    // Six digits from the highest down, so leading zeros stay: 0x00ff10 gives #00ff10. Bits above
    // the lowest 24 are ignored.
    for (int spostamento = 20; spostamento >= 0; spostamento -= 4) {
        testo += esa[(rgb >> spostamento) & 0xfU];
    }
}

void testoxml(std::string& testo, std::string_view s)
{
    // Going byte by byte suits UTF-8, whose multibyte characters never contain these ASCII codes.
    for (const char c : s) {
        switch (c) {
        case '&':
            testo += "&amp;";
            break;
        case '<':
            testo += "&lt;";
            break;
        case '>':
            testo += "&gt;";
            break;
        case '"':
            testo += "&quot;";
            break;
        default:
            testo += c;
        }
    }
}

void motivo(std::string& testo, const std::array<double, 2>& m)
{
    testo += " stroke-dasharray=\"";
    coordinata(testo, m[0]);
    testo += ' ';
    coordinata(testo, m[1]);
    testo += '"';
}

} // namespace

std::string scrivisvg(const Grafico& grafico)
{
    std::size_t punti = 0;
    for (const Linea& l : grafico.linee) {
        punti += l.punti.size();
    }
    std::string s;
    // A point such as 123.45,678.91 and the space after it take 14 characters.
    s.reserve(4096 + 14 * punti + 160 * (grafico.linee.size() + grafico.scritte.size()));
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    coordinata(s, grafico.larghezza);
    s += "\" height=\"";
    coordinata(s, grafico.altezza);
    s += "\" viewBox=\"0 0 ";
    coordinata(s, grafico.larghezza);
    s += ' ';
    coordinata(s, grafico.altezza);
    s += "\" font-family=\"'Liberation Sans', Arial, sans-serif\">\n<title>";
    testoxml(s, grafico.titolo);
    s += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const Linea& l : grafico.linee) {
        s += "<polyline fill=\"none\" stroke=\"";
        colore(s, l.colore);
        s += "\" stroke-width=\"";
        coordinata(s, l.spessore);
        s += '"';
        // A line of neither kind gets no dash attribute and is drawn solid.
        if (l.tratto == Tratto::tratteggiato) {
            motivo(s, motivotratteggiato);
        } else if (l.tratto == Tratto::punteggiato) {
            motivo(s, motivopunteggiato);
        }
        s += " stroke-linejoin=\"round\" points=\"";
        for (std::size_t k = 0; k < l.punti.size(); ++k) {
            if (k > 0) {
                s += ' ';
            }
            coordinata(s, l.punti[k].x);
            s += ',';
            coordinata(s, l.punti[k].y);
        }
        s += "\"/>\n";
    }
    for (const Scritta& t : grafico.scritte) {
        s += "<text x=\"";
        coordinata(s, t.posizione.x);
        s += "\" y=\"";
        coordinata(s, t.posizione.y);
        s += "\" font-size=\"";
        coordinata(s, t.corpo);
        s += "\" fill=\"";
        colore(s, t.colore);
        s += '"';
        // With no attribute SVG starts the text at x, which serves the remaining case.
        if (t.ancora == Ancora::centro) {
            s += " text-anchor=\"middle\"";
        } else if (t.ancora == Ancora::fine) {
            s += " text-anchor=\"end\"";
        }
        s += '>';
        testoxml(s, t.testo);
        s += "</text>\n";
    }
    s += "</svg>\n";
    return s;
}

} // namespace quorvin
