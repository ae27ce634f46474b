"""The page in headless Chromium, used as a person and a screen reader use it:
the shared table of cases, the messages, the modal box, the keyboard, the
separator of an Italian browser, "Esci" and the offline start.

    PYTHONPATH=helpers python3 tests/web/pagina_prova.py BUILD/web [unittest options]
"""

import json
import pathlib
import re
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import navigatore

RADICE = pathlib.Path(__file__).resolve().parents[2]
CASI = json.loads((RADICE / "data/casi.json").read_text(encoding="utf-8"))["casi"]
CARTELLA = None  # build/web, from the command line

CASELLE = ["Label3", "Label4", "Label7", "Label11", "Label14", "Label15"]
CAMPI = ["Text1", "Text2", "Text3"]
VUOTE = [""] * 6
DIMENTICATA_F = next(c["rifiuto"] for c in CASI if c["campi"][0] == "")
AVVISO = next(c["avviso"] for c in CASI if "avviso" in c)

# The window as measured, which the window's tests read too; the version is
# the build's own.
DISPOSIZIONE = json.loads((RADICE / "data/disposizione.json").read_text(encoding="utf-8"))
CONTROLLI = {c["nome"]: c for c in DISPOSIZIONE["controlli"]}
VERSIONE = re.search(r"project\(\s*quorvin\s+VERSION\s+(\S+)", (RADICE / "CMakeLists.txt").read_text()).group(1)
TESTI = {nome: c["testo"].replace("{versione}", VERSIONE) for nome, c in CONTROLLI.items() if "testo" in c}
CAMPI_INIZIALI = [TESTI[n] for n in CAMPI]
INIZIALI = next(c["caselle"] for c in CASI if c["campi"] == CAMPI_INIZIALI)
# Every caption and button, as the window shows them at start.
DIDASCALIE = {nome: t for nome, t in TESTI.items() if t and CONTROLLI[nome]["tipo"] in ("label", "push button")}


class Pagina:
    """What the tests do to the page and read from it."""

    def __init__(self, driver, indirizzo, tocco=False):
        self.driver = driver
        self.indirizzo = indirizzo
        self.tocco = tocco  # buttons pressed by a finger, not the mouse

    def apri(self):
        self.driver.get(self.indirizzo)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.readyState === 'complete' && document.fonts.status === 'loaded'")
        )

    def id(self, nome):
        return self.driver.find_element(By.ID, nome)

    def testi(self, nomi):
        return self.driver.execute_script(
            "return arguments[0].map(n => { const e = document.getElementById(n);"
            " return e.tagName === 'INPUT' ? e.value : e.textContent; })",
            nomi,
        )

    def caselle(self):
        return self.testi(CASELLE)

    def scrivi(self, campi):
        """Puts the texts in the fields as a paste would."""
        self.driver.execute_script(
            "arguments[0].forEach((t, k) => { document.getElementById(['Text1','Text2','Text3'][k]).value = t; })",
            campi,
        )

    def fuoco(self):
        return self.driver.execute_script("return document.activeElement.id")

    def messaggio(self):
        """The text of the open message box, or None."""
        return self.driver.execute_script(
            "const m = document.getElementById('Messaggio');"
            " return m.open ? document.getElementById('TestoMessaggio').textContent : null"
        )

    def attendi(self, condizione, secondi=5):
        WebDriverWait(self.driver, secondi, poll_frequency=0.01).until(lambda d: condizione())

    def calcola(self):
        """Clicks Calcola and waits for the boxes to change or a message to
        show."""
        prima = self.caselle()
        self.premi_pulsante("Command1")
        self.attendi(lambda: self.messaggio() is not None or self.caselle() != prima, 10)

    def premi_pulsante(self, nome):
        if self.tocco:
            r = self.driver.execute_script("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                                           " return [(r.left + r.right) / 2, (r.top + r.bottom) / 2]", nome)
            navigatore.tocca(self.driver, *r)
        else:
            self.id(nome).click()

    def premi(self, *tasti):
        ActionChains(self.driver).send_keys(*tasti).perform()

    def indietro(self):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def chiudimessaggio(self):
        self.premi_pulsante("OkMessaggio")
        self.attendi(lambda: self.messaggio() is None)


# The page served from CARTELLA for the whole module; the other page suites
# take these two as their own.
def setUpModule():
    global SERVER, INDIRIZZO
    SERVER, INDIRIZZO = navigatore.servi.avvia(CARTELLA)


def tearDownModule():
    SERVER.shutdown()
    SERVER.server_close()


def eseguiprove(documento):
    """Runs the suite of the script being run on BUILD/web, its first
    argument; unittest takes the rest."""
    global CARTELLA
    if len(sys.argv) < 2:
        sys.exit(documento)
    CARTELLA = pathlib.Path(sys.argv.pop(1)).resolve()
    for modulo in ("quorvin.wasm", "quorvin-analisi.wasm"):
        if not (CARTELLA / modulo).is_file():
            sys.exit(f"{pathlib.Path(sys.argv[0]).stem}: no {modulo} in {CARTELLA}; run scripts/web")
    unittest.main(module="__main__", verbosity=2)


class ProvaPagina(unittest.TestCase):
    lingua = "en-US"
    scala = 1
    schermo = (789, 386)  # CSS pixels
    telefono = False  # a phone's screen and touch, at the scale above

    @classmethod
    def setUpClass(cls):
        larghezza, altezza = cls.schermo
        if cls.telefono:
            cls.contesto = navigatore.chromium(lingua=cls.lingua)
        else:
            cls.contesto = navigatore.chromium(lingua=cls.lingua, scala=cls.scala, larghezza=larghezza, altezza=altezza)
        cls.driver = cls.contesto.__enter__()
        if cls.telefono:
            navigatore.telefono(cls.driver, larghezza, altezza, cls.scala)
        cls.pagina = Pagina(cls.driver, INDIRIZZO, tocco=cls.telefono)

    @classmethod
    def tearDownClass(cls):
        cls.contesto.__exit__(None, None, None)

    def setUp(self):
        self.pagina.apri()


class Avvio(ProvaPagina):
    def test_valori_iniziali_e_fuoco_su_calcola(self):
        p = self.pagina
        self.assertEqual(self.driver.title, DISPOSIZIONE["finestra"]["titolo"])
        self.assertEqual(p.testi(CAMPI), CAMPI_INIZIALI)
        self.assertEqual(p.caselle(), VUOTE)
        self.assertEqual(p.fuoco(), "Command1")
        self.assertIsNone(p.messaggio())
        self.assertEqual(p.testi(list(DIDASCALIE)), list(DIDASCALIE.values()))

    def test_ogni_controllo_al_suo_posto(self):
        posti = self.driver.execute_script(
            "const f = document.getElementById('Form1').getBoundingClientRect();"
            " return Object.fromEntries(arguments[0].map(n => {"
            " const r = document.getElementById(n).getBoundingClientRect();"
            " return [n, [r.left - f.left, r.top - f.top, r.width, r.height]]; }))"
            "",
            list(CONTROLLI),
        )
        for nome, controllo in CONTROLLI.items():
            with self.subTest(nome):
                self.assertEqual([t // 15 for t in controllo["twips"]], controllo["pixel"])
                self.assertEqual(posti[nome], controllo["pixel"])
        area = self.driver.execute_script("const r = document.getElementById('Form1').getBoundingClientRect();"
                                          " return [r.width, r.height]")
        self.assertEqual(area, DISPOSIZIONE["finestra"]["pixel"][2:])

    def test_nessuna_didascalia_tagliata(self):
        # Every caption shows whole in its box, on the shipped fonts.
        tagliate = self.driver.execute_script(
            "return arguments[0].filter(n => { const e = document.getElementById(n);"
            " return e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight; })",
            [n for n in DIDASCALIE if n.startswith("Label")],
        )
        self.assertEqual(tagliate, [])

    def test_colori_bordi_allineamenti_e_caratteri(self):
        # What each control shows: the first background up its ancestors, its
        # frame, where its text goes, and its face.
        stili = self.driver.execute_script(
            "return Object.fromEntries(arguments[0].map(n => {"
            " const e = document.getElementById(n), s = getComputedStyle(e);"
            " let sfondo = 'rgba(0, 0, 0, 0)';"
            " for (let a = e; a && sfondo === 'rgba(0, 0, 0, 0)'; a = a.parentElement)"
            " sfondo = getComputedStyle(a).backgroundColor;"
            " const lati = ['Top', 'Right', 'Bottom', 'Left'];"
            " return [n, { sfondo,"
            " bordo: lati.map(l => s['border' + l + 'Width'] + ' ' + s['border' + l + 'Style']),"
            " nero: lati.map(l => s['border' + l + 'Color']),"
            " allineamento: s.display === 'flex' ? s.justifyContent : s.textAlign,"
            " inaltezza: s.display === 'flex' ? s.alignItems : 'start',"
            " famiglia: s.fontFamily.split(',')[0].replaceAll('\"', ''), peso: s.fontWeight, dimensione: s.fontSize }]; }))",
            ["Form1"] + list(CONTROLLI),
        )
        rgb = "rgb({}, {}, {})".format
        self.assertEqual(stili["Form1"]["sfondo"], rgb(*DISPOSIZIONE["finestra"]["sfondo"]))
        allineamenti = {"sinistra": ("left", "start", "flex-start"), "centro": ("center",), "destra": ("right", "flex-end")}
        for nome, controllo in CONTROLLI.items():
            with self.subTest(nome):
                stile = stili[nome]
                if "sfondo" in controllo:
                    sfondo = controllo["sfondo"]
                    atteso = DISPOSIZIONE["predefinito"] if sfondo == "predefinito" else sfondo
                    self.assertEqual(stile["sfondo"], rgb(*atteso))
                if "bordo" in controllo:
                    self.assertEqual(stile["bordo"], ["1px solid" if controllo["bordo"] else "0px none"] * 4)
                    if controllo["tipo"] != "text box" and controllo["bordo"]:
                        self.assertEqual(stile["nero"], ["rgb(0, 0, 0)"] * 4)
                if "allineamento" in controllo:
                    self.assertIn(stile["allineamento"], allineamenti[controllo["allineamento"]])
                    self.assertEqual(stile["inaltezza"], "center" if controllo.get("centratainaltezza") else "start")
                carattere = {**DISPOSIZIONE["carattere"], **controllo.get("carattere", {})}
                self.assertEqual(
                    (stile["famiglia"], stile["peso"], stile["dimensione"]),
                    (carattere["famiglia"], "700" if carattere["grassetto"] else "400",
                     f"{carattere['punti'] * 96 / 72:g}px"),
                )

    def test_caratteri_e_disegni_caricati(self):
        stato = self.driver.execute_script(
            "return { caricati: [...document.fonts].filter(f => f.status === 'loaded').map(f => f.family).sort(),"
            " disegni: Object.fromEntries([...document.images].filter(i => i.closest('#Form1'))"
            ".map(i => [i.closest('#Form1 > *').id, [i.complete, i.src.split('/').pop(), i.naturalWidth,"
            " i.naturalHeight]])) }"
        )
        famiglie = {DISPOSIZIONE["carattere"]["famiglia"]}
        famiglie |= {c["carattere"]["famiglia"] for c in CONTROLLI.values() if "famiglia" in c.get("carattere", {})}
        self.assertEqual(stato["caricati"], sorted(famiglie))
        # Each drawing at its natural size inside a frame of two pixels a side.
        self.assertEqual(
            stato["disegni"],
            {nome: [True, c["disegno"], c["pixel"][2] - 4, c["pixel"][3] - 4]
             for nome, c in CONTROLLI.items() if "disegno" in c},
        )


class AvvioScalaDue(Avvio):
    """The same on a dense screen: every place, and every caption whole."""

    scala = 2


class Tabella(ProvaPagina):
    """The cases of data/casi.json, which the window's tests read too."""

    def test_casi(self):
        p = self.pagina
        for caso in CASI:
            with self.subTest(caso["nome"]):
                p.apri()
                if "rifiuto" in caso:
                    # A refusal keeps what an earlier "Calcola" wrote.
                    p.calcola()
                    self.assertEqual(p.caselle(), INIZIALI)
                p.scrivi(caso["campi"])
                p.calcola()
                if "rifiuto" in caso:
                    self.assertEqual(p.messaggio(), caso["rifiuto"])
                    self.assertEqual(p.caselle(), INIZIALI)
                    p.chiudimessaggio()
                elif "avviso" in caso:
                    # The notice comes once the six boxes are written.
                    self.assertEqual(p.messaggio(), caso["avviso"])
                    self.assertEqual(p.caselle(), caso["caselle"])
                    p.chiudimessaggio()
                else:
                    self.assertIsNone(p.messaggio())
                self.assertEqual(p.caselle(), caso.get("caselle", INIZIALI))
                self.assertEqual(p.testi(CAMPI), caso["campi"])
                self.assertEqual(p.testi(list(DIDASCALIE)), list(DIDASCALIE.values()))

    def test_due_volte_gli_stessi_testi(self):
        p = self.pagina
        p.calcola()
        # Boxes blanked behind the page's back: only a second command that
        # writes all six again brings them back.
        self.driver.execute_script("arguments[0].forEach(n => { document.getElementById(n).textContent = ''; })", CASELLE)
        p.calcola()
        self.assertEqual(p.caselle(), INIZIALI)
        self.assertIsNone(p.messaggio())

    def test_testi_lunghi_e_caratteri_non_ascii(self):
        p = self.pagina
        p.scrivi(["1", "100", "50." + "0" * 20000])
        p.calcola()
        self.assertIsNone(p.messaggio())
        p.scrivi(["1µ", "100", "50"])
        p.calcola()
        self.assertEqual(p.messaggio(), next(c["rifiuto"] for c in CASI if c["campi"][0] == "1µ"))


class TabellaTelefono(Tabella):
    """The same cases through the narrow arrangement, by touch."""

    schermo = (360, 640)
    scala = 3
    telefono = True


class Azzera(ProvaPagina):
    def test_svuota_campi_e_caselle_senza_spostare_il_fuoco(self):
        p = self.pagina
        p.calcola()
        p.id("Text2").click()
        self.driver.execute_script("document.getElementById('Command2').click()")
        self.assertEqual(p.testi(CAMPI), ["", "", ""])
        self.assertEqual(p.caselle(), VUOTE)
        self.assertIsNone(p.messaggio())
        self.assertEqual(p.fuoco(), "Text2")
        self.assertEqual(p.testi(list(DIDASCALIE)), list(DIDASCALIE.values()))

    def test_calcola_dopo_azzera_chiede_la_frequenza(self):
        p = self.pagina
        p.id("Command2").click()
        p.id("Command2").click()
        self.assertIsNone(p.messaggio())
        p.calcola()
        self.assertEqual(p.messaggio(), DIMENTICATA_F)
        p.chiudimessaggio()
        self.assertEqual(p.caselle(), VUOTE)


class Tastiera(ProvaPagina):
    def test_ordine_di_tabulazione(self):
        p = self.pagina
        ordine = ["Command1", "Text1", "Text2", "Text3", "Command2", "Command3"]
        visti = [p.fuoco()]
        for _ in ordine[1:]:
            p.premi(Keys.TAB)
            visti.append(p.fuoco())
        self.assertEqual(visti, ordine)
        indietro = []
        for _ in ordine[1:]:
            p.indietro()
            indietro.append(p.fuoco())
        self.assertEqual(indietro, ordine[-2::-1])

    def test_spazio_invio_e_invio_del_tastierino_premono_il_pulsante(self):
        p = self.pagina
        for tasto in (Keys.SPACE, Keys.RETURN, Keys.ENTER):
            with self.subTest(repr(tasto)):
                p.apri()
                self.assertEqual(p.fuoco(), "Command1")
                p.premi(tasto)
                p.attendi(lambda: p.caselle() == INIZIALI)
                # Tab on to Azzera, and the same key clears.
                p.premi(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB)
                self.assertEqual(p.fuoco(), "Command2")
                p.premi(tasto)
                p.attendi(lambda: p.caselle() == VUOTE)
                self.assertEqual(p.testi(CAMPI), ["", "", ""])

    def test_invio_in_un_campo_non_preme_nulla(self):
        p = self.pagina
        p.premi(Keys.TAB)
        self.assertEqual(p.fuoco(), "Text1")
        p.premi(Keys.END, "5", Keys.RETURN, Keys.ENTER)
        time.sleep(0.2)
        self.assertEqual(p.caselle(), VUOTE)
        self.assertIsNone(p.messaggio())
        self.assertEqual(p.testi(CAMPI), [CAMPI_INIZIALI[0] + "5"] + CAMPI_INIZIALI[1:])
        self.assertEqual(p.fuoco(), "Text1")

    def test_solo_tastiera(self):
        p = self.pagina
        p.premi(Keys.TAB)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
        p.premi("2")
        p.indietro()
        p.premi(Keys.SPACE)
        p.attendi(lambda: p.caselle()[0] == "562.70E-02")
        self.assertEqual(p.caselle()[1], "112.54E+01")


class TastieraFinestraStretta(Tastiera):
    """The same keys in a desktop window narrower than the window's area."""

    schermo = (600, 400)


class Messaggio(ProvaPagina):
    def apririfiuto(self):
        p = self.pagina
        p.scrivi([""] + CAMPI_INIZIALI[1:])
        p.calcola()
        self.assertEqual(p.messaggio(), DIMENTICATA_F)

    def test_modale_con_titolo_testo_e_un_ok(self):
        p = self.pagina
        self.apririfiuto()
        riquadro = self.driver.execute_script(
            "const m = document.getElementById('Messaggio');"
            " return { modale: m.matches(':modal'), ruolo: m.getAttribute('role'),"
            " titolo: document.getElementById(m.getAttribute('aria-labelledby')).textContent,"
            " testo: document.getElementById(m.getAttribute('aria-describedby')).textContent,"
            " pulsanti: [...m.querySelectorAll('button')].map(b => b.textContent),"
            " immagini: m.querySelectorAll('img, svg').length }"
        )
        self.assertEqual(
            riquadro,
            {"modale": True, "ruolo": "alertdialog", "titolo": "Quorvin", "testo": DIMENTICATA_F, "pulsanti": ["OK"],
             "immagini": 0},
        )
        self.assertEqual(p.fuoco(), "OkMessaggio")
        finestra = p.id("Messaggio")
        self.assertEqual(finestra.aria_role, "alertdialog")
        self.assertEqual(finestra.accessible_name, "Quorvin")
        # A screen reader meets the box, announced with its text, and only
        # the box: the window behind is out of its reach.
        albero = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        raggiungibili = [
            (n["role"]["value"], n.get("name", {}).get("value"), n.get("description", {}).get("value"))
            for n in albero
            if not n.get("ignored") and n.get("role", {}).get("value") in ("alertdialog", "button", "textbox",
                                                                           "status", "image")
        ]
        self.assertEqual(raggiungibili, [("alertdialog", "Quorvin", DIMENTICATA_F.strip()), ("button", "OK", None)])

    def test_nient_altro_si_usa_mentre_e_aperto(self):
        p = self.pagina
        p.calcola()
        self.apririfiuto()
        # A click on Azzera behind the box reaches nothing.
        ActionChains(self.driver).move_to_element(p.id("Command2")).click().perform()
        ActionChains(self.driver).move_to_element(p.id("Text2")).click().send_keys("9").perform()
        # Tab does not leave the box for the window.
        p.premi(Keys.TAB)
        self.assertNotIn(p.fuoco(), CAMPI + ["Command1", "Command2", "Command3"])
        self.assertEqual(p.messaggio(), DIMENTICATA_F)
        self.assertEqual(p.caselle(), INIZIALI)
        self.assertEqual(p.testi(CAMPI), [""] + CAMPI_INIZIALI[1:])

    def test_si_chiude_con_ok_invio_spazio_o_esc(self):
        p = self.pagina
        for chiusura in ("OK", Keys.RETURN, Keys.SPACE, Keys.ESCAPE):
            with self.subTest(repr(chiusura)):
                p.apri()
                self.apririfiuto()
                if chiusura == "OK":
                    p.id("OkMessaggio").click()
                else:
                    p.premi(chiusura)
                p.attendi(lambda: p.messaggio() is None)
                self.assertEqual(p.fuoco(), "Command1")
                self.assertEqual(p.caselle(), VUOTE)

    def test_avviso_dopo_i_risultati(self):
        p = self.pagina
        p.scrivi(["1", "50", "50"])
        p.calcola()
        self.assertEqual(p.messaggio(), AVVISO)
        self.assertEqual(p.caselle()[:2], ["0", "0"])
        p.premi(Keys.ESCAPE)
        p.attendi(lambda: p.messaggio() is None)
        self.assertEqual(p.caselle()[:2], ["0", "0"])


class Accessibilita(ProvaPagina):
    def test_nomi_e_ruoli(self):
        p = self.pagina
        attesi = {
            "Text1": ("textbox", "f [MHz]"),
            "Text2": ("textbox", "RL [Ω]"),
            "Text3": ("textbox", "Rs [Ω]"),
            "Label3": ("status", "L , L1 [uH]"),
            "Label4": ("status", "C , C1 [pF]"),
            "Label7": ("status", "Re(Zi) rete passa basso"),
            "Label11": ("status", "Im(Zi) rete passa basso"),
            "Label14": ("status", "Re(Zi) rete passa alto"),
            "Label15": ("status", "Im(Zi) rete passa alto"),
            "Command1": ("button", "Calcola"),
            "Command2": ("button", "Azzera"),
            "Command3": ("button", "Esci"),
        }
        for nome, (ruolo, etichetta) in attesi.items():
            with self.subTest(nome):
                e = p.id(nome)
                self.assertEqual((e.aria_role, e.accessible_name), (ruolo, etichetta))
        disegni = self.driver.find_elements(By.CSS_SELECTOR, "#Form1 img")
        self.assertEqual(
            [(d.aria_role, d.accessible_name) for d in disegni],
            [("image", "Rete passa basso C-L-C"), ("image", "Rete passa alto L1-C1-L1")],
        )
        albero = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        descrizioni = [n.get("description", {}).get("value") for n in albero
                       if n.get("role", {}).get("value") == "image"]
        self.assertEqual(
            descrizioni,
            [
                "Generatore Vs con resistenza interna Rs, condensatore C in parallelo, induttanza L in serie, "
                "condensatore C in parallelo, carico RL",
                "Generatore Vs con resistenza interna Rs, induttanza L1 in parallelo, condensatore C1 in serie, "
                "induttanza L1 in parallelo, carico RL",
            ],
        )

    def test_il_valore_si_legge_nella_casella(self):
        p = self.pagina
        p.calcola()
        valori = self.driver.execute_script(
            "return arguments[0].map(n => document.getElementById(n).innerText)", CASELLE
        )
        self.assertEqual(valori, INIZIALI)


class LinguaItaliana(ProvaPagina):
    lingua = "it-IT"

    def test_la_virgola_nelle_caselle_il_punto_nei_campi(self):
        p = self.pagina
        self.assertEqual(self.driver.execute_script("return navigator.language"), "it-IT")
        p.calcola()
        self.assertEqual(p.caselle(), [t.replace(".", ",") for t in INIZIALI])
        p.scrivi(["14.2", "50", "300"])
        p.calcola()
        self.assertEqual(p.caselle()[:3], ["137,27E-02", "915,14E-01", "300,00E+00"])
        p.scrivi(["1,5", "100", "50"])
        p.calcola()
        self.assertEqual(p.messaggio(), next(c["rifiuto"] for c in CASI if c["campi"][0] == "1,5"))
        p.chiudimessaggio()
        p.scrivi(["1", "50", "50"])
        p.calcola()
        self.assertEqual(p.caselle(), ["0", "0", "500,00E-01", "000,00E+00", "500,00E-01", "000,00E+00"])


class Esci(ProvaPagina):
    def test_chiude_la_pagina_aperta_da_uno_script(self):
        principale = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.get(INDIRIZZO + "caratteri/LICENZA")
        prima = set(self.driver.window_handles)
        self.driver.execute_script("window.open(arguments[0], 'quorvin')", INDIRIZZO)
        WebDriverWait(self.driver, 5).until(lambda d: len(d.window_handles) == len(prima) + 1)
        (aperta,) = set(self.driver.window_handles) - prima
        self.driver.switch_to.window(aperta)
        Pagina(self.driver, INDIRIZZO).attendi(lambda: self.driver.execute_script(
            "return document.readyState === 'complete'"))
        self.driver.find_element(By.ID, "Command3").click()
        WebDriverWait(self.driver, 5).until(lambda d: aperta not in d.window_handles)
        for scheda in set(self.driver.window_handles) - {principale}:
            self.driver.switch_to.window(scheda)
            self.driver.close()
        self.driver.switch_to.window(principale)

    def test_altrimenti_resta_terminata_e_si_riavvia(self):
        p = self.pagina
        # Reached by a link: a script may not close this page.
        self.driver.get(INDIRIZZO + "caratteri/LICENZA")
        p.apri()
        p.scrivi(["2", "75", "50"])
        p.id("Command3").click()
        p.attendi(lambda: self.driver.execute_script("return !document.getElementById('Terminato').hidden"))
        self.assertFalse(p.id("Form1").is_displayed())
        self.assertTrue(self.driver.execute_script("return document.getElementById('Form1').inert"))
        self.assertIn("terminato", p.id("Terminato").text)
        self.assertEqual(p.fuoco(), "Riavvia")
        p.premi(Keys.RETURN)
        p.attendi(lambda: self.driver.execute_script(
            "return document.readyState === 'complete' && !document.getElementById('Form1').hidden"))
        p.attendi(lambda: p.fuoco() == "Command1")
        self.assertEqual(p.testi(CAMPI), CAMPI_INIZIALI)
        self.assertEqual(p.caselle(), VUOTE)


class FuoriLinea(unittest.TestCase):
    """Once loaded, the page opens and computes with its server gone."""

    def test_si_apre_e_calcola_senza_server(self):
        with navigatore.pagina(CARTELLA) as (server, indirizzo), navigatore.chromium() as driver:
            p = Pagina(driver, indirizzo)
            p.apri()
            # The worker claims the page once it has kept every file.
            p.attendi(lambda: driver.execute_script("return navigator.serviceWorker.controller !== null"), 10)
            manifesto = driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifesto["errors"], [])
            self.assertEqual(json.loads(manifesto["data"])["name"], "Quorvin")
            self.assertEqual(driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
            server.shutdown()
            server.server_close()
            p.apri()
            p.calcola()
            self.assertEqual(p.caselle(), INIZIALI)
            self.assertEqual(driver.execute_script("return document.fonts.status"), "loaded")


if __name__ == "__main__":
    eseguiprove(__doc__)
