"""The page on every screen, as a person uses it there: at each size of the
table, by touch at two device scales, every control in reach, whole and
large enough, nothing scrolled away; copying the results by mouse, touch and
keyboard; the focus ring, measured on the screen; and the page's
Content-Security-Policy, which nothing the page does breaks.

    PYTHONPATH=helpers python3 tests/web/schermi_prova.py BUILD/web [unittest options]
"""

import itertools
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import navigatore
import pagina_prova as pagina

CASELLE, CAMPI, INIZIALI = pagina.CASELLE, pagina.CAMPI, pagina.INIZIALI
PULSANTI = ["Command1", "Command2", "Command3"]
ORDINE = ["Command1", "Text1", "Text2", "Text3", "Command2", "Command3"]
DIDASCALIE = [n for n in pagina.DIDASCALIE if n.startswith("Label")]
DISEGNI = ["Image1", "Image2"]
# Cases with results and no message, one for each screen in turn.
CALCOLI = [c for c in pagina.CASI if "caselle" in c and "avviso" not in c]

# Width and height in CSS pixels: phones upright, a small desktop window, the
# window's own area, a phone on its side.
SCHERMI = [(320, 568), (360, 640), (390, 844), (600, 400), (789, 386), (844, 390)]
SCALE = [1, 3]
LARGHEZZAFINESTRA = 789

# What "Copia tutti i risultati" copies, as the window does.
RIGHE = [
    ("L , L1", "[uH]"),
    ("C , C1", "[pF]"),
    ("Re(Zi) passa basso C-L-C", "[Ω]"),
    ("Im(Zi) passa basso C-L-C", "[Ω]"),
    ("Re(Zi) passa alto L1-C1-L1", "[Ω]"),
    ("Im(Zi) passa alto L1-C1-L1", "[Ω]"),
]


def tutti(valori):
    return "\n".join(f"{d}: {v} {u}" for (d, u), v in zip(RIGHE, valori))


def luminanza(colore):
    lineari = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in colore]
    return 0.2126 * lineari[0] + 0.7152 * lineari[1] + 0.0722 * lineari[2]


def contrasto(a, b):
    chiaro, scuro = sorted((luminanza(a), luminanza(b)), reverse=True)
    return (chiaro + 0.05) / (scuro + 0.05)


class ProvaSchermo(unittest.TestCase):
    """One Chromium for the class, given a screen before each load."""

    @classmethod
    def setUpClass(cls):
        cls.contesto = navigatore.chromium()
        cls.driver = cls.contesto.__enter__()
        cls.pagina = pagina.Pagina(cls.driver, pagina.INDIRIZZO)
        cls.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": pagina.INDIRIZZO.rstrip("/")})

    @classmethod
    def tearDownClass(cls):
        cls.contesto.__exit__(None, None, None)

    def apri(self, larghezza, altezza, scala=1):
        navigatore.telefono(self.driver, larghezza, altezza, scala)
        self.pagina.apri()

    def rettangoli(self, nomi):
        return self.driver.execute_script(
            "return Object.fromEntries(arguments[0].map(n => { const r = document.getElementById(n)"
            ".getBoundingClientRect(); return [n, { x: r.left, y: r.top, r: r.right, b: r.bottom }]; }))",
            nomi)

    def centro(self, nome):
        r = self.rettangoli([nome])[nome]
        return (r["x"] + r["r"]) / 2, (r["y"] + r["b"]) / 2

    def tocca(self, nome, secondi=0.05):
        navigatore.tocca(self.driver, *self.centro(nome), secondi)

    def appunti(self):
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('<' + e + '>'))")

    def scriviappunti(self, testo):
        self.driver.execute_async_script("navigator.clipboard.writeText(arguments[0]).then(arguments[1])", testo)

    def clic_destro(self, casella):
        ActionChains(self.driver).context_click(self.pagina.id(casella)).perform()
        self.pagina.attendi(lambda: self.menu() is not None)

    def menu(self):
        """The menu's entries and whether each is enabled, or None when it is closed."""
        return self.driver.execute_script(
            "const m = document.getElementById('MenuRisultati'); if (!m.matches(':popover-open')) return null;"
            " return [...m.querySelectorAll('[role=menuitem]')].map(v => [v.textContent, !v.disabled])")


class Schermi(ProvaSchermo):
    def test_ogni_controllo_intero_e_a_portata(self):
        p = self.pagina
        casi = itertools.cycle(CALCOLI)
        for (larghezza, altezza), scala in itertools.product(SCHERMI, SCALE):
            with self.subTest(schermo=f"{larghezza}x{altezza}", scala=scala):
                self.apri(larghezza, altezza, scala)
                stato = self.driver.execute_script(
                    "const d = document.documentElement; return { vista: [innerWidth, innerHeight],"
                    " largo: d.scrollWidth, scorso: [scrollX, scrollY], fuoco: document.activeElement.id,"
                    " caratteri: Object.fromEntries(arguments[0].map(n => [n,"
                    " parseFloat(getComputedStyle(document.getElementById(n)).fontSize)])),"
                    " tagliate: arguments[1].filter(n => { const e = document.getElementById(n);"
                    " return e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight; }) }",
                    DIDASCALIE + CAMPI + CASELLE + PULSANTI, DIDASCALIE)
                self.assertEqual(stato["vista"], [larghezza, altezza])
                # Nothing wider than the screen, nothing scrolled at load.
                self.assertEqual(stato["largo"], larghezza)
                self.assertEqual(stato["scorso"], [0, 0])
                self.assertEqual(stato["fuoco"], "Command1")
                self.assertEqual(stato["tagliate"], [])
                controlli = DIDASCALIE + CAMPI + CASELLE + PULSANTI + DISEGNI
                r = self.rettangoli(controlli)
                for nome in controlli:
                    self.assertGreaterEqual(r[nome]["x"], 0, nome)
                    self.assertLessEqual(r[nome]["r"], larghezza, nome)
                for nome in CAMPI + PULSANTI:
                    self.assertGreaterEqual(r[nome]["y"], 0, nome)
                    self.assertLessEqual(r[nome]["b"], altezza, nome)
                for a, b in itertools.combinations(controlli, 2):
                    sovrapposti = (r[a]["x"] < r[b]["r"] and r[b]["x"] < r[a]["r"]
                                   and r[a]["y"] < r[b]["b"] and r[b]["y"] < r[a]["b"])
                    self.assertFalse(sovrapposti, f"{a} and {b} overlap")
                if larghezza < LARGHEZZAFINESTRA:
                    for nome, dimensione in stato["caratteri"].items():
                        self.assertGreaterEqual(dimensione, 16 if nome in CAMPI else 12, nome)
                    for nome in CAMPI + CASELLE + PULSANTI:
                        self.assertGreaterEqual(r[nome]["r"] - r[nome]["x"], 44, nome)
                        self.assertGreaterEqual(r[nome]["b"] - r[nome]["y"], 44, nome)
                    fine = max(r[n]["b"] for n in CASELLE + ["Label24"])
                    for nome in DISEGNI:
                        self.assertGreaterEqual(r[nome]["y"], fine, nome)
                # Used by touch alone: a case typed into the fields, then
                # Calcola and Azzera.
                caso = next(casi)
                for campo, testo in zip(CAMPI, caso["campi"]):
                    self.tocca(campo)
                    self.assertEqual(p.fuoco(), campo)
                    ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
                    p.premi(testo or Keys.DELETE)
                self.assertEqual(p.testi(CAMPI), caso["campi"])
                self.tocca("Command1")
                p.attendi(lambda: p.caselle() == caso["caselle"])
                self.tocca("Command2")
                p.attendi(lambda: p.caselle() == pagina.VUOTE)
                self.assertEqual(p.testi(CAMPI), ["", "", ""])
                self.assertEqual(self.driver.execute_script("return scrollX"), 0)

    def test_nessun_messaggio_spezza_una_parola(self):
        # "1E-5" broken after its minus sign reads as two examples.
        p = self.pagina
        rifiuti = list({c["rifiuto"]: c for c in reversed(pagina.CASI) if "rifiuto" in c}.values())
        for larghezza, altezza in SCHERMI:
            with self.subTest(schermo=f"{larghezza}x{altezza}"):
                self.apri(larghezza, altezza)
                for caso in rifiuti:
                    p.scrivi(caso["campi"])
                    p.calcola()
                    self.assertEqual(p.messaggio(), caso["rifiuto"])
                    spezzate = self.driver.execute_script(
                        "const t = document.getElementById('TestoMessaggio'), r = document.createRange(),"
                        " righe = []; const w = document.createTreeWalker(t, NodeFilter.SHOW_TEXT);"
                        " for (let n = w.nextNode(); n; n = w.nextNode()) for (let k = 0; k < n.length; k++) {"
                        " r.setStart(n, k); r.setEnd(n, k + 1); righe.push([n.data[k], r.getClientRects()[0]?.top]); }"
                        " const spezzate = []; let parola = '', sopra = null;"
                        " for (const [c, y] of righe.concat([[' ', null]])) {"
                        " if (/\\s/.test(c)) { if (parola.includes('|')) spezzate.push(parola.replaceAll('|', ''));"
                        " parola = ''; sopra = null; continue; }"
                        " parola += (sopra !== null && y !== sopra ? '|' : '') + c; sopra = y; }"
                        " return spezzate;")
                    self.assertEqual(spezzate, [], caso["nome"])
                    p.chiudimessaggio()

    def test_il_fuoco_apre_senza_scorrere_uno_schermo_basso(self):
        # Lower than the fields and buttons need: the page opens at its top.
        self.apri(360, 240)
        self.assertEqual(self.driver.execute_script("return [scrollX, scrollY, document.activeElement.id]"),
                         [0, 0, "Command1"])


class Copia(ProvaSchermo):
    def setUp(self, schermo=(789, 386, 1)):
        self.apri(*schermo)
        self.pagina.calcola()
        self.scriviappunti("prima")

    def apri_menu(self, modo, casella):
        d = self.driver
        if modo == "mouse":
            self.clic_destro(casella)
        elif modo == "tocco":
            # A long press: the menu is up before the finger lifts.
            navigatore.dito(d, *self.centro(casella))
        else:
            # The menu key, or Shift+F10, on the box a double click selected.
            ActionChains(d).double_click(self.pagina.id(casella)).perform()
            if modo == "Shift+F10":
                ActionChains(d).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
            else:
                for tipo in ("rawKeyDown", "keyUp"):
                    d.execute_cdp_cmd("Input.dispatchKeyEvent", {
                        "type": tipo, "key": "ContextMenu", "code": "ContextMenu", "windowsVirtualKeyCode": 93})
        self.pagina.attendi(lambda: self.menu() is not None)

    def scegli(self, modo, voce):
        if modo in ("mouse", "tocco"):
            if modo == "mouse":
                self.pagina.id(voce).click()
            else:
                self.tocca(voce)
        else:
            for _ in range(["CopiaUno", "CopiaTutti", "CopiaCollegamento"].index(voce)):
                self.pagina.premi(Keys.DOWN)
            self.assertEqual(self.pagina.fuoco(), voce)
            self.pagina.premi(Keys.RETURN)
        self.pagina.attendi(lambda: self.menu() is None)

    def test_copia_e_copia_tutti_in_ogni_modo(self):
        valori = dict(zip(CASELLE, INIZIALI))
        for modo, casella in [("mouse", "Label15"), ("mouse", "Label3"), ("tocco", "Label7"),
                              ("Shift+F10", "Label11"), ("ContextMenu", "Label14")]:
            collegamento = f"{pagina.INDIRIZZO}#f=1&RL=100&Rs=50"
            for voce, atteso in [("CopiaUno", valori[casella]), ("CopiaTutti", tutti(INIZIALI)),
                                 ("CopiaCollegamento", collegamento)]:
                with self.subTest(modo=modo, casella=casella, voce=voce):
                    self.setUp((390, 844, 3) if modo == "tocco" else (789, 386, 1))
                    self.apri_menu(modo, casella)
                    self.assertEqual(self.menu(), [["Copia", True], ["Copia tutti i risultati", True],
                                                   ["Copia collegamento", True]])
                    # The menu is about the box whose value is selected.
                    self.assertEqual(self.driver.execute_script("return getSelection().toString()"),
                                     valori[casella])
                    if modo == "tocco":
                        navigatore.dito(self.driver)
                    self.scegli(modo, voce)
                    self.assertEqual(self.appunti(), atteso)
                    # The focus is where it was before the box was pressed, once the
                    # menu's closing (a task of its own) has run.
                    self.pagina.attendi(lambda: self.pagina.fuoco() == "Command1")
                    self.assertEqual(self.pagina.fuoco(), "Command1")

    def test_da_tastiera_senza_selezione_sulla_prima_casella(self):
        p = self.pagina
        p.premi(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(p.fuoco(), "Command2")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        p.attendi(lambda: self.menu() is not None)
        self.assertEqual(self.driver.execute_script("return getSelection().toString()"), INIZIALI[0])
        p.premi(Keys.ESCAPE)
        p.attendi(lambda: self.menu() is None)
        p.attendi(lambda: p.fuoco() == "Command2")
        self.assertEqual(p.fuoco(), "Command2")
        self.assertEqual(self.appunti(), "prima")
        # In a field, Shift+F10 is the field's own.
        p.indietro()
        self.assertEqual(p.fuoco(), "Text3")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        time.sleep(0.2)
        self.assertIsNone(self.menu())

    def test_niente_da_copiare(self):
        p = self.pagina
        for come in ("all'avvio", "dopo Azzera"):
            with self.subTest(come):
                if come == "all'avvio":
                    p.apri()
                else:
                    p.id("Command2").click()
                self.clic_destro("Label4")
                self.assertEqual(self.menu(), [["Copia", False], ["Copia tutti i risultati", False],
                                               ["Copia collegamento", False]])
                p.premi(Keys.ESCAPE)
                p.attendi(lambda: self.menu() is None)
        # A refusal leaves the boxes, and what is copied, as they were.
        p.apri()
        p.calcola()
        p.scrivi(["", "100", "50"])
        p.calcola()
        p.chiudimessaggio()
        self.clic_destro("Label4")
        p.id("CopiaTutti").click()
        self.assertEqual(self.appunti(), tutti(INIZIALI))

    def test_doppio_clic_seleziona_tutto_il_valore(self):
        selezione = "return getSelection().toString()"
        for casella, valore in zip(CASELLE, INIZIALI):
            with self.subTest(casella):
                ActionChains(self.driver).double_click(self.pagina.id(casella)).perform()
                self.assertEqual(self.driver.execute_script(selezione), valore)
        # A click on another box takes the selection away, and selects nothing.
        ActionChains(self.driver).click(self.pagina.id("Label3")).perform()
        self.assertEqual(self.driver.execute_script(selezione), "")
        self.assertEqual(self.pagina.fuoco(), "Command1")

    def test_le_caselle_restano_fuori_dal_tab(self):
        p = self.pagina
        self.clic_destro("Label7")
        p.premi(Keys.ESCAPE)
        # The focus goes back once the menu's closing has run, a task of its own.
        p.attendi(lambda: self.menu() is None and p.fuoco() not in ("MenuRisultati", "CopiaUno", "CopiaTutti"))
        visti = [p.fuoco()]
        for _ in ORDINE:
            p.premi(Keys.TAB)
            visti.append(p.fuoco())
        self.assertEqual(visti[:len(ORDINE)], ORDINE)
        self.assertNotIn(visti[len(ORDINE)], CASELLE + ["CopiaUno", "CopiaTutti", "CopiaCollegamento", "MenuRisultati"])


class Fuoco(ProvaSchermo):
    """The ring around the focused control, read from the screen's pixels."""

    TEAL = (0, 128, 128)

    def anello(self, nome):
        """Thickness and colour of the ring above, below, left and right of
        the control, with the colours just outside it and just inside."""
        r = self.rettangoli([nome])[nome]
        misure = []
        for lato in ("sopra", "sotto", "sinistra", "destra"):
            if lato in ("sopra", "sotto"):
                x = round((r["x"] + r["r"]) / 2)
                y = round(r["y"]) - 6 if lato == "sopra" else round(r["b"]) - 4
                fila = [riga[0] for riga in navigatore.colori(self.driver, x, y, 1, 10)]
            else:
                y = round((r["y"] + r["b"]) / 2)
                x = round(r["x"]) - 6 if lato == "sinistra" else round(r["r"]) - 4
                fila = navigatore.colori(self.driver, x, y, 10, 1)[0]
            if lato in ("sotto", "destra"):
                fila.reverse()
            # From outside in: the background, the ring, the control.
            neri = [k for k, c in enumerate(fila) if max(c) <= 24]
            if not neri:
                misure.append((lato, 0, None, None, None))
                continue
            # The control's own colour three pixels in, past its border.
            misure.append((lato, len(neri), fila[neri[0] - 1], fila[neri[0]], fila[-1]))
        return misure

    def test_anello_nero_da_subito_e_a_ogni_tab(self):
        p = self.pagina
        for larghezza, altezza in [(789, 386), (390, 844)]:
            self.apri(larghezza, altezza)
            for k, nome in enumerate(ORDINE):
                if k > 0:
                    p.premi(Keys.TAB)
                self.assertEqual(p.fuoco(), nome)
                for lato, spessore, fuori, colore, dentro in self.anello(nome):
                    with self.subTest(schermo=larghezza, controllo=nome, lato=lato):
                        self.assertGreaterEqual(spessore, 2)
                        self.assertEqual(fuori, self.TEAL)
                        self.assertGreaterEqual(contrasto(colore, fuori), 3)
                        self.assertGreaterEqual(contrasto(colore, dentro), 3)
            # A click gives the ring too, not only the keyboard.
            self.apri(larghezza, altezza)
            p.id("Text2").click()
            self.assertGreaterEqual(min(s for _, s, *_ in self.anello("Text2")), 2)

    def test_senza_fuoco_nessun_anello(self):
        self.apri(789, 386)
        self.driver.execute_script("document.activeElement.blur()")
        self.assertEqual([s for _, s, *_ in self.anello("Command1")], [0, 0, 0, 0])


class Sicurezza(ProvaSchermo):
    """The page under its own Content-Security-Policy."""

    def setUp(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
            "window.violazioni = [];"
            " addEventListener('securitypolicyviolation', e => violazioni.push(e.effectiveDirective));")})
        self.driver.get_log("browser")  # what earlier tests left there

    def violazioni(self):
        return self.driver.execute_script("return violazioni")

    def test_la_pagina_intera_senza_violazioni(self):
        p = self.pagina
        self.apri(789, 386)
        p.attendi(lambda: self.driver.execute_script("return navigator.serviceWorker.controller !== null"), 10)
        p.calcola()
        self.clic_destro("Label3")
        p.id("CopiaTutti").click()
        p.scrivi(["0", "100", "50"])
        p.calcola()
        p.chiudimessaggio()
        self.apri(390, 844, 3)
        p.calcola()
        self.assertEqual(p.caselle(), INIZIALI)
        # The analysis, its own module and its plot, under the same policy.
        p.id("Image1").click()
        p.attendi(lambda: self.driver.execute_script(
            "return document.querySelectorAll('#AnalisiTabella tbody').length > 0"), 10)
        self.assertEqual(self.violazioni(), [])
        registro = self.driver.get_log("browser")
        self.assertEqual([r["message"] for r in registro if r["level"] in ("SEVERE", "WARNING")], [])

    def test_cio_che_la_pagina_non_usa_e_rifiutato(self):
        self.apri(789, 386)
        esiti = self.driver.execute_async_script(
            "const fatto = arguments[0]; const esiti = {};"
            " const stile = document.createElement('style'); stile.textContent = 'body { color: red }';"
            " document.head.append(stile);"
            " const copione = document.createElement('script'); copione.textContent = 'window.eseguito = 1';"
            " document.head.append(copione); esiti.copione = window.eseguito === undefined;"
            " document.body.setAttribute('style', 'color: red');"
            " esiti.attributo = getComputedStyle(document.body).color !== 'rgb(255, 0, 0)';"
            " fetch('http://localhost:9/').then(() => { esiti.altrove = false; }, () => { esiti.altrove = true; })"
            ".then(() => setTimeout(() => fatto(esiti), 100));")
        self.assertEqual(esiti, {"copione": True, "attributo": True, "altrove": True})
        self.assertEqual(sorted(self.violazioni()), ["connect-src", "script-src-elem", "style-src-attr", "style-src-elem"])


setUpModule, tearDownModule = pagina.setUpModule, pagina.tearDownModule

if __name__ == "__main__":
    pagina.eseguiprove(__doc__)
