"""Headless Chromium from Debian, driven through chromedriver and Selenium, on
the page served from a local folder: what the browser tests, the page's
benchmarks and its screenshots share. Imported from helpers/, which the
caller puts on PYTHONPATH."""

import contextlib
import shutil
import tempfile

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
    for argomento in (
        "--headless=new",
        "--no-sandbox",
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
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=opzioni)
    try:
        # The window size of headless Chromium is its viewport only once set.
        driver.set_window_size(larghezza, altezza)
        dentro = driver.execute_script("return [innerWidth, innerHeight]")
        if dentro != [larghezza, altezza]:
            driver.set_window_size(2 * larghezza - dentro[0], 2 * altezza - dentro[1])
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profilo, ignore_errors=True)
