"""Photographs the page in headless Chromium at a device scale, after a click
on "Calcola" on its start values (scripts/screenshot-page runs it). Given a
size in CSS pixels, it photographs the page as a phone of that size shows it,
after a tap on "Calcola".

    PYTHONPATH=helpers python3 helpers/fotografapagina.py BUILD/web OUTPUT.png [SCALE [WIDTHxHEIGHT]]
"""

import pathlib
import sys
import time

import navigatore
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

if len(sys.argv) not in (3, 4, 5):
    sys.exit(__doc__)
cartella, uscita = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]).resolve()
scala = float(sys.argv[3]) if len(sys.argv) >= 4 else 1
telefono = [int(n) for n in sys.argv[4].split("x")] if len(sys.argv) == 5 else None

with navigatore.pagina(cartella) as (_, indirizzo), navigatore.chromium(scala=1 if telefono else scala) as driver:
    if telefono:
        navigatore.telefono(driver, *telefono, scala)
    driver.get(indirizzo)
    driver.execute_script("return document.fonts.ready.then(() => true)")
    calcola = driver.find_element(By.ID, "Command1")
    if telefono:
        r = calcola.rect
        navigatore.tocca(driver, r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
    else:
        ActionChains(driver).click(calcola).move_by_offset(-200, 120).perform()
    time.sleep(0.5)
    driver.save_screenshot(str(uscita))
print(uscita)
