"""Photographs the page in headless Chromium after a click on "Calcola" on
its start values, or with its "Analisi della rete" open after a click on
the low-pass drawing too, the plot brought into view; as it opens with
--avvio. With --telefono, as a phone of the screen's size shows it, the
clicks made by a finger. scripts/screenshot runs it.

    PYTHONPATH=helpers python3 helpers/fotografapagina.py BUILD/web OUT.png [--analisi] [--avvio]
        [--scala S] [--schermo LARGHEZZAxALTEZZA] [--telefono]
"""

import argparse
import pathlib
import time

import navigatore
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

scelte = argparse.ArgumentParser(usage=__doc__)
scelte.add_argument("cartella", type=pathlib.Path)
scelte.add_argument("uscita", type=lambda t: pathlib.Path(t).resolve())
scelte.add_argument("--analisi", action="store_true")
scelte.add_argument("--avvio", action="store_true")
scelte.add_argument("--scala", type=float, default=1)
scelte.add_argument("--schermo", type=lambda t: [int(n) for n in t.split("x")])
scelte.add_argument("--telefono", action="store_true")
a = scelte.parse_args()
# The window's own size, and one that holds the whole analysis.
larghezza, altezza = a.schermo or ((1200, 900) if a.analisi else (789, 386))

with navigatore.pagina(a.cartella) as (_, indirizzo), navigatore.chromium(
    scala=1 if a.telefono else a.scala, larghezza=larghezza, altezza=altezza
) as driver:
    if a.telefono:
        navigatore.telefono(driver, larghezza, altezza, a.scala)
    driver.get(indirizzo)
    driver.execute_script("return document.fonts.ready.then(() => true)")

    def premi(nome):
        if a.telefono:
            # A finger touches what the screen shows: the control scrolled into view first.
            x, y = driver.execute_script(
                "const e = document.getElementById(arguments[0]); e.scrollIntoView({block: 'nearest'});"
                " const r = e.getBoundingClientRect(); return [(r.left + r.right) / 2, (r.top + r.bottom) / 2]",
                nome,
            )
            navigatore.tocca(driver, x, y)
        else:
            ActionChains(driver).click(driver.find_element(By.ID, nome)).perform()

    if a.analisi:
        premi("Command1")
        time.sleep(0.3)
        premi("Image1")
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return !!document.querySelector('#AnalisiGrafico svg')")
        )
        # On a phone the plot lies below the table: brought into the panel's view.
        driver.execute_script("document.getElementById('AnalisiGrafico').scrollIntoView({block: 'nearest'})")
    elif not a.avvio:
        premi("Command1")
        if not a.telefono:
            # The pointer off the button, which shows no hover then.
            ActionChains(driver).move_by_offset(-200, 120).perform()
    time.sleep(0.5)
    driver.save_screenshot(str(a.uscita))
print(a.uscita)
