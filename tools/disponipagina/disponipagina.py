"""Lays out the page from the window's form, so that a control moved or
recaptioned in Qt Designer moves or changes on the page too: writes the
places, sizes and colours of the form's controls as style rules keyed by
their object names, ahead of the page's own style sheet MODELLO.css, and
fills the page's markup in from the form's texts.

    disponipagina.py FORM.ui MODELLO.html MODELLO.css VERSIONE PAGINA.html STILE.css

In MODELLO.html, @Nome@ stands for the text of the control Nome (a field's
start value, a caption), @Nome.proprieta@ for another of its string
properties (accessibleName, windowTitle, ...) and @QUORVIN_VERSIONE@ for
VERSIONE. Every control of the form must have an element of its own name.
"""

import html
import pathlib
import re
import sys
import xml.etree.ElementTree as ET


def testohtml(testo):
    """Fit for an element's text and for a double-quoted attribute."""
    return html.escape(testo, quote=False).replace('"', "&quot;")


def proprieta(widget, nome):
    return widget.find(f"property[@name='{nome}']")


def stringa(widget, nome):
    p = proprieta(widget, nome)
    if p is None or p.find("string") is None:
        return None
    return p.find("string").text or ""


def rettangolo(widget):
    r = proprieta(widget, "geometry").find("rect")
    return [int(r.find(k).text) for k in ("x", "y", "width", "height")]


def sfondo(widget):
    """The colour the widget fills its background with, if the form sets one."""
    riempie = proprieta(widget, "autoFillBackground")
    tavolozza = proprieta(widget, "palette")
    if riempie is None or riempie.find("bool").text != "true" or tavolozza is None:
        return None
    colore = tavolozza.find("palette/active/colorrole[@role='Window']/brush/color")
    return "rgb({}, {}, {})".format(*(int(colore.find(k).text) for k in ("red", "green", "blue")))


def regole(form):
    _, _, larghezza, altezza = rettangolo(form)
    dichiarazioni = [(form.get("name"), [f"width: {larghezza}px", f"height: {altezza}px"], form)]
    for controllo in form.findall("widget"):
        x, y, w, h = rettangolo(controllo)
        dichiarazioni.append((controllo.get("name"), [f"left: {x}px", f"top: {y}px", f"width: {w}px", f"height: {h}px"],
                              controllo))
    for nome, righe, widget in dichiarazioni:
        colore = sfondo(widget)
        if colore is not None:
            righe.append(f"background-color: {colore}")
        yield f"#{nome} {{ {'; '.join(righe)}; }}\n"


def disponipagina(formui, modello, stilemodello, versione):
    """Returns the page's markup and its style sheet: the form's places and
    colours first, so that the page's own rules may override them (on a
    narrow screen, say)."""
    form = ET.parse(formui).getroot().find("widget")
    widget = {w.get("name"): w for w in form.iter("widget")}

    def sostituisci(trovato):
        chiave = trovato.group(1)
        if chiave == "QUORVIN_VERSIONE":
            return testohtml(versione)
        nome, _, nomeproprieta = chiave.partition(".")
        if nome not in widget:
            raise SystemExit(f"disponipagina: @{chiave}@: {formui} has no control {nome}")
        valore = stringa(widget[nome], nomeproprieta or "text")
        if valore is None:
            raise SystemExit(f"disponipagina: @{chiave}@: {nome} has no string {nomeproprieta or 'text'}")
        return testohtml(valore)

    pagina = re.sub(r"@([A-Za-z_][A-Za-z0-9_]*(?:\.[A-Za-z]+)?)@", sostituisci, modello)
    mancanti = set(widget) - set(re.findall(r'\bid="([^"]+)"', pagina))
    if mancanti:
        raise SystemExit(f"disponipagina: the page has no element for {', '.join(sorted(mancanti))}")
    stile = ("/* The window's places, sizes and colours, from its form at build time:"
             " edit ui/form1.ui, not these. */\n" + "".join(regole(form)) + "\n" + stilemodello)
    return pagina, stile


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    formui, modello, stilemodello, versione, uscitapagina, uscitastile = sys.argv[1:]
    pagina, stile = disponipagina(formui, pathlib.Path(modello).read_text(encoding="utf-8"),
                                  pathlib.Path(stilemodello).read_text(encoding="utf-8"), versione)
    for uscita, testo in ((uscitapagina, pagina), (uscitastile, stile)):
        # Make does not create an output's folder, Ninja does.
        pathlib.Path(uscita).parent.mkdir(parents=True, exist_ok=True)
        pathlib.Path(uscita).write_text(testo, encoding="utf-8")


if __name__ == "__main__":
    main()
