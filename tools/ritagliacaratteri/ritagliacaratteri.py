"""Cuts a face down to the characters the page can show in it, as WOFF2: a
build-time tool, run with Debian's fontTools.

    python3 ritagliacaratteri.py FACE.ttf OUT.woff2 --testi FILE... [--elemento ID]

With --elemento, the characters of that element of the first file (the page)
only; without, printable ASCII, which a field may hold, and every other
character the files hold, for the captions and the messages."""

import argparse
import html.parser
import unicodedata

from fontTools import subset


class TestoElemento(html.parser.HTMLParser):
    """The text of the element with the given id, elements inside it included."""

    def __init__(self, id_):
        super().__init__(convert_charrefs=True)
        self.id = id_
        self.profondita = 0
        self.testo = []

    def handle_starttag(self, tag, attrs):
        if self.profondita or dict(attrs).get("id") == self.id:
            self.profondita += 1

    def handle_endtag(self, tag):
        if self.profondita:
            self.profondita -= 1

    def handle_data(self, data):
        if self.profondita:
            self.testo.append(data)


def scrittura(c):
    """The script of a letter, as the first word of its Unicode name."""
    return unicodedata.name(c, "").split(" ")[0] if unicodedata.category(c).startswith("L") else None


def caratteri(testi, elemento, faccia):
    if elemento:
        lettore = TestoElemento(elemento)
        lettore.feed(open(testi[0], encoding="utf-8").read())
        trovati = set("".join(lettore.testo))
        if not trovati:
            raise SystemExit(f"ritagliacaratteri: no text in #{elemento} of {testi[0]}")
    else:
        trovati = {chr(c) for c in range(0x20, 0x7F)}
        for percorso in testi:
            trovati |= {c for c in open(percorso, encoding="utf-8").read() if c.isprintable()}
    # The rasteriser hints a letter by measuring the other letters of its
    # script (the Ω by the Greek capitals, an "a" by the ASCII letters): a
    # letter brings the face's letters of its script, or it is drawn
    # otherwise. Latin is measured on ASCII's letters alone.
    scritture = {scrittura(c) for c in trovati} - {None}
    return trovati | {
        chr(c)
        for c in faccia.getBestCmap()
        if scrittura(chr(c)) in scritture and (c < 0x80 or scrittura(chr(c)) != "LATIN")
    }


def main():
    argomenti = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argomenti.add_argument("faccia")
    argomenti.add_argument("uscita")
    argomenti.add_argument("--testi", nargs="+", required=True)
    argomenti.add_argument("--elemento")
    a = argomenti.parse_args()

    opzioni = subset.Options()
    opzioni.flavor = "woff2"
    # Browsers hint with their own rasteriser and never run the face's
    # instructions: dropping them changes no pixel and halves the file.
    opzioni.hinting = False
    opzioni.drop_tables += ["FFTM"]
    faccia = subset.load_font(a.faccia, opzioni)
    ritaglio = subset.Subsetter(opzioni)
    ritaglio.populate(unicodes=sorted(ord(c) for c in caratteri(a.testi, a.elemento, faccia)))
    ritaglio.subset(faccia)
    subset.save_font(faccia, a.uscita, opzioni)


if __name__ == "__main__":
    main()
