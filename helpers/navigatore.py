"""Headless Chromium from Debian, driven through chromedriver and Selenium, on
the page served from a local folder: what the browser tests, the page's
benchmarks and its screenshots share. Imported from helpers/, which the
caller puts on PYTHONPATH."""

import base64
import contextlib
import os
import shutil
import struct
import tempfile
import time
import zlib

import servi
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


@contextlib.contextmanager
def pagina(cartella):
    """Serves `cartella` on 127.0.0.1 for the length of the block; yields its address."""
    server, indirizzo = servi.avvia(cartella)
    try:
        yield server, indirizzo
    finally:
        server.shutdown()
        server.server_close()


@contextlib.contextmanager
def chromium(lingua="en-US", scala=1, larghezza=789, altezza=386):
    """A headless Chromium with a fresh profile, the given language and
    device scale, and a viewport of the given size in CSS pixels."""
    profilo = tempfile.mkdtemp(prefix="quorvin-chromium.")
    opzioni = webdriver.ChromeOptions()
    opzioni.binary_location = CHROMIUM
    # Chromium's sandbox will not start as root; anyone else keeps it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        opzioni.add_argument("--no-sandbox")
    for argomento in (
        "--headless=new",
        "--disable-dev-shm-usage",
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-extensions",
        "--disable-background-networking",
        "--hide-scrollbars",
        f"--user-data-dir={profilo}",
        f"--lang={lingua}",
        f"--force-device-scale-factor={scala}",
        f"--window-size={larghezza},{altezza}",
    ):
        opzioni.add_argument(argomento)
    opzioni.add_experimental_option("prefs", {"intl.accept_languages": lingua})
    # The page's console, for the tests that look for errors in it.
    opzioni.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=opzioni)
    try:
        # The window size of headless Chromium is its viewport only once set.
        driver.set_window_size(larghezza, altezza)
        dentro = driver.execute_script("return [innerWidth, innerHeight]")
        if dentro != [larghezza, altezza]:
            driver.set_window_size(2 * larghezza - dentro[0], 2 * altezza - dentro[1])
        # A page a person has just opened has the focus; a headless window may
        # not, and then no :focus rule matches until a key is pressed.
        driver.execute_cdp_cmd("Emulation.setFocusEmulationEnabled", {"enabled": True})
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profilo, ignore_errors=True)


def telefono(driver, larghezza, altezza, scala):
    """From the next load on, the page sees a phone's screen: a viewport of
    the given size in CSS pixels at the given device scale, the page's meta
    viewport obeyed, and a touch screen (see tocca)."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": larghezza, "height": altezza, "deviceScaleFactor": scala, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def dito(driver, x=None, y=None):
    """A finger down on the page at (x, y) CSS pixels, or lifted without them."""
    if x is None:
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    else:
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})


def tocca(driver, x, y, secondi=0.05):
    """A finger on the page at (x, y) CSS pixels for so long."""
    dito(driver, x, y)
    time.sleep(secondi)
    dito(driver)


def colori(driver, x, y, larghezza, altezza):
    """The colours of a rectangle of the page in CSS pixels, as rows of
    (red, green, blue) from a screenshot at one device pixel a CSS pixel."""
    png = base64.b64decode(driver.execute_cdp_cmd("Page.captureScreenshot", {
        "format": "png", "captureBeyondViewport": False,
        "clip": {"x": x, "y": y, "width": larghezza, "height": altezza, "scale": 1}})["data"])
    return leggipng(png)


def leggipng(png):
    """The pixels of an 8-bit RGB or RGBA PNG, as rows of (r, g, b)."""
    posto, dati = 8, b""
    while posto < len(png):
        lunghezza, tipo = struct.unpack(">I4s", png[posto:posto + 8])
        blocco = png[posto + 8:posto + 8 + lunghezza]
        posto += 12 + lunghezza
        if tipo == b"IHDR":
            larghezza, altezza, _, colore = struct.unpack(">IIBB", blocco[:10])
        elif tipo == b"IDAT":
            dati += blocco
    grezzi = zlib.decompress(dati)
    passo = {2: 3, 6: 4}[colore]
    riga = larghezza * passo
    sopra = bytearray(riga)
    righe = []
    for y in range(altezza):
        filtro = grezzi[y * (riga + 1)]
        r = bytearray(grezzi[y * (riga + 1) + 1:(y + 1) * (riga + 1)])
        for i in range(riga):
            a = r[i - passo] if i >= passo else 0
            b = sopra[i]
            c = sopra[i - passo] if i >= passo else 0
            if filtro == 1:
                r[i] = (r[i] + a) & 255
            elif filtro == 2:
                r[i] = (r[i] + b) & 255
            elif filtro == 3:
                r[i] = (r[i] + (a + b) // 2) & 255
            elif filtro == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                r[i] = (r[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        righe.append([tuple(r[i:i + 3]) for i in range(0, riga, passo)])
        sopra = r
    return righe
