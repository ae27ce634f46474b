"""Figures of the page, printed, never judged: what it costs to fetch (each
file, and what a first visit transfers), how soon headless Chromium paints the
window after a navigation over loopback against a bare page, which element is
the largest painted and at what priority it was fetched, and how soon the six
boxes are painted after a click on "Calcola".

    PYTHONPATH=helpers python3 bench/misura_pagina.py BUILD/web [LOADS [CLICKS]]
"""

import functools
import gzip
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

import navigatore
import servi
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

OBIETTIVO_PRIMA_VISITA = 60 * 1024
OBIETTIVO_PITTURA = 1.25  # times the bare page's
OBIETTIVO_CLIC = 16.0


def compresso(dati):
    """Sizes gzip -9 and, where Debian's brotli is installed, brotli -q 11."""
    g = len(gzip.compress(dati, 9, mtime=0))
    try:
        b = len(subprocess.run(["brotli", "-c", "-q", "11"], input=dati, capture_output=True, check=True).stdout)
    except (OSError, subprocess.CalledProcessError):
        b = None
    return g, b


def kb(n):
    return "-" if n is None else f"{n / 1024:.1f} KB"


# What the page fetches only when the analysis is first opened; the service
# worker fetches them too, after the page, for offline use.
ALL_APERTURA = ("analisi.js", "quorvin-analisi.wasm")


def dimensioni(cartella):
    print("== Every file of the page, each compressed alone as a server would send it")
    print(f"{'file':40} {'raw':>10} {'gzip -9':>10} {'brotli':>10}")
    totale = [0, 0, 0]
    avvio = [0, 0, 0]
    for file in sorted(p for p in cartella.rglob("*") if p.is_file() and p.suffix not in (".br", ".gz")):
        dati = file.read_bytes()
        g, b = compresso(dati)
        totale = [totale[0] + len(dati), totale[1] + g, totale[2] + (b or 0)]
        if file.name not in ALL_APERTURA:
            avvio = [avvio[0] + len(dati), avvio[1] + g, avvio[2] + (b or 0)]
        print(f"{str(file.relative_to(cartella)):40} {kb(len(dati)):>10} {kb(g):>10} {kb(b):>10}")
    print(f"{'total':40} {kb(totale[0]):>10} {kb(totale[1]):>10} {kb(totale[2] or None):>10}")
    print(f"{'at start, before the analysis opens':40} {kb(avvio[0]):>10} {kb(avvio[1]):>10}"
          f" {kb(avvio[2] or None):>10}   (without {', '.join(ALL_APERTURA)})")
    for nome in ("quorvin.wasm", "quorvin-analisi.wasm"):
        modulo = (cartella / nome).read_bytes()
        g, b = compresso(modulo)
        print(f"{nome}: {len(modulo)} bytes raw, {g} gzip -9, {b} brotli")


class Contatore(servi.Gestore):
    """The local server's handler, noting each body it sends."""

    inviati = []
    silenzioso = True

    def copyfile(self, sorgente, destinazione):
        self.inviati.append((self.path, self.headers.get("Accept-Encoding", ""), os.fstat(sorgente.fileno()).st_size))
        super().copyfile(sorgente, destinazione)


def primavisita(cartella):
    """What a first visit transfers, the service worker's install included:
    the bodies as the server sent them, in the coding it chose."""
    with navigatore.pagina(cartella) as (server, indirizzo), navigatore.chromium() as driver:
        server.RequestHandlerClass = functools.partial(Contatore, directory=str(cartella))
        driver.get(indirizzo)
        driver.execute_script("return navigator.serviceWorker.ready.then(() => true)")
        driver.execute_script("return new Promise(r => setTimeout(r, 500))")
    print("\n== What a first visit transfers (bodies as sent), the service worker's install included")
    accetta = {a for _, a, _ in Contatore.inviati}
    print(f"Chromium's Accept-Encoding: {' | '.join(sorted(accetta))}")
    for percorso, _, n in Contatore.inviati:
        print(f"{percorso:40} {kb(n):>10}")
    print(f"{'total, ' + str(len(Contatore.inviati)) + ' responses':40} {kb(sum(n for *_, n in Contatore.inviati)):>10}"
          f"   (target: at most {kb(OBIETTIVO_PRIMA_VISITA)})")


def riassunto(nome, valori, obiettivo=None):
    valori = sorted(valori)
    p90 = valori[min(len(valori) - 1, int(0.9 * len(valori)))]
    riga = (f"{nome}: median {statistics.median(valori):.2f} ms, p90 {p90:.2f}, min {valori[0]:.2f}, "
            f"max {valori[-1]:.2f} ({len(valori)} runs)")
    if obiettivo is not None:
        riga += f"   (target: under {obiettivo:.0f} ms)"
    print(riga)
    return statistics.median(valori)


# The floor any page sets: the window's area and one caption in a system
# face, nothing to fetch but the document.
PAGINA_VUOTA = """<!doctype html><html lang="it"><meta charset="utf-8"><title>Quorvin</title>
<div style="width:789px;height:386px;background:#008080;font:bold 11px sans-serif">Quorvin</div></html>
"""


def caricamenti(driver, indirizzo, quanti, titolo):
    print(f"\n== Navigation to {titolo} painted, {quanti} loads, no HTTP cache, no service worker")
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    misure = {"first paint": [], "first contentful paint": [], "largest contentful paint": [], "load event": []}
    for k in range(quanti + 2):
        driver.get("about:blank")
        driver.get(indirizzo)
        valori = driver.execute_async_script(
            "const fatto = arguments[arguments.length - 1];"
            "new PerformanceObserver((l) => {"
            "  const ultimo = l.getEntries().at(-1);"
            "  const lcp = ultimo.startTime;"
            "  const e = ultimo.element;"
            "  const nome = e ? e.tagName + ' in #' + (e.closest('[id]')?.id ?? '') : '?';"
            "  window.__lcp = [nome, e?.fetchPriority ?? '', ultimo.url];"
            "  const p = Object.fromEntries(performance.getEntriesByType('paint').map(e => [e.name, e.startTime]));"
            "  const n = performance.getEntriesByType('navigation')[0];"
            "  const attendi = () => n.loadEventEnd > 0 ? fatto([p['first-paint'], p['first-contentful-paint'],"
            "    lcp, n.loadEventEnd]) : setTimeout(attendi, 5);"
            "  attendi();"
            "}).observe({type: 'largest-contentful-paint', buffered: true});"
        )
        if k >= 2:  # two warm-up loads
            for nome, valore in zip(misure, valori):
                misure[nome].append(valore)
    riassunto("first paint", misure["first paint"])
    fcp = riassunto("first contentful paint (with its text, in its fonts)", misure["first contentful paint"])
    riassunto("largest contentful paint", misure["largest contentful paint"])
    riassunto("load event end", misure["load event"])
    elemento, priorita, url = driver.execute_script("return window.__lcp")
    print(f"largest contentful paint element: {elemento}"
          + (f", {url.rsplit('/', 1)[-1]} fetched with fetchpriority {priorita}" if url else ", text"))
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
    return fcp


# From the click's own time stamp to just after the frame that shows the new
# boxes: a task posted from the first animation frame after the last box has
# changed runs once that frame has been painted.
MISURA = """
window.__misuraclic = (fatto) => {
const caselle = ["Label3", "Label4", "Label7", "Label11", "Label14", "Label15"].map(n => document.getElementById(n));
let inizio = 0;
const osservatore = new MutationObserver(() => {
    if (caselle.some(c => !c.dataset.prima || c.textContent === c.dataset.prima)) return;
    osservatore.disconnect();
    requestAnimationFrame(() => {
        const canale = new MessageChannel();
        canale.port1.onmessage = () => fatto(performance.now() - inizio);
        canale.port2.postMessage(0);
    });
});
caselle.forEach(c => { c.dataset.prima = c.textContent || "-"; });
osservatore.observe(document.getElementById("Form1"), {subtree: true, childList: true, characterData: true});
document.getElementById("Command1").addEventListener("click", e => { inizio = e.timeStamp; }, {capture: true, once: true});
};
"""


def clic(driver, indirizzo, quanti):
    print(f"\n== Click on Calcola to the six boxes painted, {quanti} clicks")
    driver.get(indirizzo)
    WebDriverWait(driver, 10).until(lambda d: d.execute_script("return document.fonts.status === 'loaded'"))
    calcola = driver.find_element(By.ID, "Command1")
    driver.execute_script(MISURA)
    # Two inputs whose six results all differ, in turn.
    ingressi = [["1", "100", "50"], ["2.5", "75", "300"]]
    tempi = []
    for k in range(quanti + 5):
        driver.execute_script(
            "arguments[0].forEach((t, k) => { document.getElementById('Text' + (k + 1)).value = t; })",
            ingressi[k % 2],
        )
        driver.execute_script("return new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)))")
        driver.execute_script("window.__misura = null; __misuraclic(t => { window.__misura = t; });")
        ActionChains(driver).click(calcola).perform()
        t = None
        while t is None:
            t = driver.execute_script("return window.__misura")
        if k >= 5:  # warm-up clicks
            tempi.append(t)
    riassunto("click to paint", tempi, OBIETTIVO_CLIC)


def main():
    if len(sys.argv) not in (2, 3, 4):
        sys.exit(__doc__)
    cartella = pathlib.Path(sys.argv[1]).resolve()
    quantipagine = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    quanticlic = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    dimensioni(cartella)
    primavisita(cartella)
    with navigatore.pagina(cartella) as (_, indirizzo), navigatore.chromium() as driver:
        print(f"\nChromium {driver.capabilities.get('browserVersion')}, headless, {indirizzo}")
        with tempfile.TemporaryDirectory() as vuota:
            (pathlib.Path(vuota) / "index.html").write_text(PAGINA_VUOTA, encoding="utf-8")
            with navigatore.pagina(vuota) as (_, indirizzovuoto):
                nuda = caricamenti(driver, indirizzovuoto, quantipagine, "a bare page (the floor)")
        finestra = caricamenti(driver, indirizzo, quantipagine, "the window")
        print(f"first contentful paint: {finestra / nuda:.2f} x the bare page's"
              f"   (target: at most {OBIETTIVO_PITTURA:.2f} x)")
        clic(driver, indirizzo, quanticlic)


if __name__ == "__main__":
    main()
