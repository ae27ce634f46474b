"""Photographs the page in headless Chromium at a device scale, after a click
on "Calcola" on its start values (scripts/screenshot-page runs it).

    PYTHONPATH=helpers python3 scripts/fotografapagina.py BUILD/web OUTPUT.png [SCALE]
"""

import pathlib
import sys
import time

import navigatore
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

if len(sys.argv) not in (3, 4):
    sys.exit(__doc__)
cartella, uscita = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]).resolve()
scala = float(sys.argv[3]) if len(sys.argv) == 4 else 1

with navigatore.pagina(cartella) as (_, indirizzo), navigatore.chromium(scala=scala) as driver:
    driver.get(indirizzo)
    driver.execute_script("return document.fonts.ready.then(() => true)")
    calcola = driver.find_element(By.ID, "Command1")
    ActionChains(driver).click(calcola).move_by_offset(-200, 120).perform()
    time.sleep(0.5)
    driver.save_screenshot(str(uscita))
print(uscita)
