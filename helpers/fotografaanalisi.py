"""Photographs the page's "Analisi della rete" in headless Chromium, after a
click on "Calcola" on the start values and one on the low-pass drawing, in a
viewport of the given size, the plot scrolled into view: how
docs/analisi-pagina.png and the phone's docs/analisi-telefono.png were made.

    scripts/screenshot-analisi-page BUILD/web OUTPUT.png [WIDTH HEIGHT [SCALE]]
"""

import pathlib
import sys
import time

import navigatore
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

if len(sys.argv) not in (3, 5, 6):
    sys.exit(__doc__)
cartella, uscita = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]).resolve()
larghezza, altezza = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) >= 5 else (1200, 900)
scala = float(sys.argv[5]) if len(sys.argv) == 6 else 1

with navigatore.pagina(cartella) as (_, indirizzo), navigatore.chromium(
    scala=scala, larghezza=larghezza, altezza=altezza
) as driver:
    driver.get(indirizzo)
    driver.execute_script("return document.fonts.ready.then(() => true)")
    driver.find_element(By.ID, "Command1").click()
    time.sleep(0.3)
    driver.find_element(By.ID, "Image1").click()
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return !!document.querySelector('#AnalisiGrafico svg')")
    )
    # On a phone the plot lies below the table: brought into the panel's view.
    driver.execute_script("document.getElementById('AnalisiGrafico').scrollIntoView({block: 'nearest'})")
    time.sleep(0.5)
    driver.save_screenshot(str(uscita))
print(uscita)
