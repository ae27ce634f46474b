// Build-time tool: writes the icon's 16 and 32 pixel pictures as C++ source
// defining iconpixels16 and iconpixels32 (see iconpixels.h).
//
//   iconpixels OUTPUT.cpp PICTURE16.png PICTURE32.png

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

namespace {

bool scrivi(QFile& uscita, const char* png, int lato)
{
    QImageReader lettore(QString::fromLocal8Bit(png), "png");
    QImage immagine = lettore.read();
    // The size must match exactly, since the loops below and the names written out both rely on
    // lato.
    if (immagine.isNull() || immagine.width() != lato || immagine.height() != lato) {
        std::fprintf(stderr, "iconpixels: %s is not a %d x %d PNG\n", png, lato, lato);
        return false;
    }
    // The formats Qt itself turns a decoded PNG into for a pixmap.
    const bool opaca = !immagine.hasAlphaChannel();
    // Both formats hold a pixel in 32 bits as 0xAARRGGBB, which makes the cast of each line below
    // valid; the opaque one stores ff as alpha.
    immagine = immagine.convertToFormat(opaca ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    QByteArray testo = "\nnamespace {\nconst std::uint32_t pixel" + QByteArray::number(lato) + "[] = {";
    for (int y = 0; y < lato; ++y) {
        const auto* riga = reinterpret_cast<const quint32*>(immagine.constScanLine(y));
        testo += "\n   ";
        for (int x = 0; x < lato; ++x) {
            // Padded to eight digits: 255 becomes "ff" and then 0x000000ff.
            testo += " 0x" + QByteArray::number(riga[x], 16).rightJustified(8, '0') + ",";
        }
    }
    // For side 16 and an opaque picture this ends in iconpixels16{16, true, pixel16}.
    testo += "\n};\n} // namespace\n\nconst IconPixels iconpixels" + QByteArray::number(lato) + "{"
        + QByteArray::number(lato) + ", " + (opaca ? "true" : "false") + ", pixel" + QByteArray::number(lato) + "};\n";
    return uscita.write(testo) == testo.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconpixels OUTPUT.cpp PICTURE16.png PICTURE32.png\n");
        return 2;
    }
    QFile uscita(QString::fromLocal8Bit(argv[1]));
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[1]);
        return 1;
    }
    // The generated file needs this header for its extern declarations too: without them the
    // constants would be private to that file and not link elsewhere.
    const QByteArray testa = "// Made by iconpixels from the icon's PNGs when the program is built.\n\n"
                             "#include \"iconpixels.h\"\n";
    // Stops at the first failure and removes the output, so that no partial source is left for the
    // build to take as finished.
    if (uscita.write(testa) != testa.size() || !scrivi(uscita, argv[2], 16) || !scrivi(uscita, argv[3], 32)) {
        uscita.remove();
        return 1;
    }
    return 0;
}
