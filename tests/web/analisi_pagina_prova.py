"""The page's "Analisi della rete" in headless Chromium, used as a person and
a screen reader use it: opened by a click on either drawing and by F3,
following "Calcola", refusals and "Azzera", its options (QL and QC among
them), the keyboard, its names, the three plots and the sweep downloadable
under the design's name byte for byte as the native command line writes
them, each form's Touchstone file and netlist downloadable, and a phone's
width.

    python3 tests/web/analisi_pagina_prova.py BUILD/web [--nativo BUILD/ui/quorvin] [unittest options]
"""

import functools
import http.server
import pathlib
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import navigatore
import pagina_prova
import servi
from pagina_prova import Pagina

NATIVO = None  # the native program, when given: the copied text is checked against it
# Each form's files, as the page names its downloads and the command line its formats.
# Each form's exports, saved under a name that says the design the tests
# export (14.2, 50, 300 in E24).
ESPORTAZIONI = [
    (f"AnalisiScarica{genere}{forma}", f"{forma}-f14.2MHz-RL50ohm-Rs300ohm-E24-QL100-QC1000.{estensione}",
     [opzione, forma])
    for forma in ("passabasso", "passaalto")
    for genere, estensione, opzione in (("Touchstone", "s2p", "--touchstone"), ("SPICE", "cir", "--spice"))
]
NESSUNA = "Nessuna rete da analizzare: premi «Calcola» nella finestra principale."
NONDISPONIBILE = "L'analisi non è disponibile: quorvin-analisi.wasm non è arrivato o non si avvia."
L = "L , L1 [µH]"
C = "C , C1 [pF]"
# How many lines of the page the characters da … a of the text node n take.
RIGHE = ("const righe = (n, da, a) => { const r = document.createRange(); r.setStart(n, da); r.setEnd(n, a);"
         " return new Set([...r.getClientRects()].map(q => Math.round(q.bottom))).size; };")
PRIMA = "Parti della serie {} scelte per il ROS a f più basso"
# Each plot's element, download and format on the command line; then the sweep.
VISTE = [("AnalisiGrafico", "AnalisiScaricaGrafico", "--svg", "ros"),
         ("AnalisiSmith", "AnalisiScaricaSmith", "--smith", "smith"),
         ("AnalisiPerdita", "AnalisiScaricaPerdita", "--perdita", "perdita")]
SCARICHE = [v[1] for v in VISTE] + ["AnalisiScaricaCSV"]


setUpModule, tearDownModule = pagina_prova.setUpModule, pagina_prova.tearDownModule


def scarica(prova, scarica, cartella):
    """Clicks a download and returns its file's name and bytes."""
    prima = set(pathlib.Path(cartella).iterdir())
    prova.pagina.id(scarica).click()

    def arrivato():
        nuovi = [f for f in set(pathlib.Path(cartella).iterdir()) - prima if not f.name.endswith(".crdownload")]
        return nuovi[0] if nuovi else None

    prova.pagina.attendi(arrivato, 10)
    file = arrivato()
    return file.name, file.read_bytes()


class ProvaAnalisi(unittest.TestCase):
    lingua = "en-US"
    larghezza, altezza = 1200, 900

    @classmethod
    def setUpClass(cls):
        cls.contesto = navigatore.chromium(lingua=cls.lingua, larghezza=cls.larghezza, altezza=cls.altezza)
        cls.driver = cls.contesto.__enter__()
        cls.pagina = Pagina(cls.driver, pagina_prova.INDIRIZZO)

    @classmethod
    def tearDownClass(cls):
        cls.contesto.__exit__(None, None, None)

    def setUp(self):
        self.pagina.apri()

    def aperta(self):
        return self.driver.execute_script("return document.getElementById('Analisi')?.open === true")

    def attendiaperta(self):
        # Open, and the module's answer shown (the table, or the status alone).
        self.pagina.attendi(
            lambda: self.aperta()
            and self.driver.execute_script("return document.getElementById('AnalisiStato').textContent !== ''"),
            10,
        )

    def clicca(self, disegno):
        self.pagina.id(disegno).click()
        self.attendiaperta()

    def chiudi(self):
        self.pagina.premi(Keys.ESCAPE)
        self.pagina.attendi(lambda: not self.aperta())

    def stato(self):
        return self.pagina.id("AnalisiStato").text

    def righe(self):
        """Every row of the table as [caption, low-pass, high-pass]; a
        section's title alone."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#AnalisiTabella tbody tr')]"
            ".map(r => [...r.cells].map(c => c.textContent))"
        )

    def riga(self, voce):
        return next((r[1:] for r in self.righe() if r[0] == voce), None)

    def scelta(self):
        """The marked column's heading, its non-breaking hyphens read as hyphens."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#AnalisiTabella thead th.scelta')]"
            ".map(t => t.textContent.replaceAll('\u2011', '-'))"
        )

    def scarica_tutto(self, progetto, opzioni):
        """Each plot and the sweep downloaded, against the native program's."""
        p = self.pagina
        p.scrivi(progetto)
        p.calcola()
        self.clicca("Image1")
        for nome, valore in opzioni:
            campo = p.id(f"Analisi{nome}")
            self.driver.execute_script(
                "arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'))", campo, valore)
        if opzioni:
            p.attendi(lambda: not self.driver.execute_script(
                "return document.getElementById('AnalisiScaricaCSV').hasAttribute('aria-disabled')"), 10)
        argomenti = [a for nome, valore in opzioni for a in (f"--{nome}", valore)]
        with tempfile.TemporaryDirectory() as cartella:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": cartella})
            scaricati = {s: scarica(self, s, cartella) for s in SCARICHE}
        formati = [v[2] for v in VISTE] + ["--csv"]
        radici = [v[3] for v in VISTE] + ["spazzata"]
        for s, formato, radice in zip(SCARICHE, formati, radici):
            nome, byte = scaricati[s]
            with self.subTest(s):
                self.assertEqual(nome, radice + self.progetto + (".csv" if formato == "--csv" else ".svg"))
                if NATIVO:
                    atteso = subprocess.run([NATIVO, "--analisi", *progetto, *argomenti, formato], check=True,
                                            capture_output=True).stdout
                    self.assertEqual(byte, atteso)
        return scaricati


class Ingressi(ProvaAnalisi):
    def test_nulla_prima_della_prima_apertura(self):
        p = self.pagina
        p.calcola()

        def caricati():
            return self.driver.execute_script(
                "return performance.getEntriesByType('resource').map(r => r.name.split('/').pop())"
            )

        self.assertNotIn("analisi.js", caricati())
        self.assertNotIn("quorvin-analisi.wasm", caricati())
        self.assertIsNone(self.driver.execute_script("return document.getElementById('Analisi')"))
        # The analysis' module comes with its first opening, and only once.
        self.clicca("Image1")
        self.assertEqual(caricati().count("quorvin-analisi.wasm"), 1)
        self.chiudi()
        self.clicca("Image2")
        self.assertEqual(caricati().count("quorvin-analisi.wasm"), 1)

    def test_i_disegni_dicono_che_si_aprono(self):
        for disegno in ("Image1", "Image2"):
            with self.subTest(disegno):
                e = self.pagina.id(disegno)
                self.assertEqual(e.value_of_css_property("cursor"), "pointer")
                self.assertIn("clic", e.get_attribute("title"))
                self.assertIn("F3", e.get_attribute("title"))

    def test_si_apre_da_ogni_ingresso(self):
        p = self.pagina
        # How, the column marked, and where the focus goes back (a click on
        # a drawing leaves it nowhere in particular).
        casi = [
            ("clic su Image1", lambda: p.id("Image1").click(), ["Passa-basso C-L-C"], None),
            ("clic su Image2", lambda: p.id("Image2").click(), ["Passa-alto L1-C1-L1"], None),
            ("F3 da Calcola", lambda: p.premi(Keys.F3), ["Passa-basso C-L-C"], "Command1"),
            ("F3 da un campo", lambda: (p.id("Text2").click(), p.premi(Keys.F3)), ["Passa-basso C-L-C"], "Text2"),
        ]
        for nome, come, colonna, ritorno in casi:
            with self.subTest(nome):
                p.apri()
                p.calcola()
                come()
                self.attendiaperta()
                self.assertTrue(self.driver.execute_script("return document.getElementById('Analisi').matches(':modal')"))
                self.assertEqual(self.scelta(), colonna)
                self.assertEqual(p.fuoco(), "AnalisiSerie")
                self.chiudi()
                if ritorno:
                    self.assertEqual(p.fuoco(), ritorno)


class ViaVisibile(ProvaAnalisi):
    def test_sotto_la_finestra_un_pulsante_la_apre(self):
        # Outside the window's own area, after its controls in the tab order.
        p = self.pagina
        finestra, pulsante = self.driver.execute_script(
            "const q = (id) => { const r = document.getElementById(id).getBoundingClientRect();"
            " return [r.top, r.bottom, r.left, r.right]; }; return [q('Form1'), q('ApriAnalisi')]"
        )
        self.assertGreaterEqual(pulsante[0], finestra[1])
        self.assertLessEqual(pulsante[1], 900)
        self.assertEqual(p.id("ApriAnalisi").get_attribute("title"), "Fai clic per analizzare la rete (F3)")
        p.premi(Keys.TAB)
        visti = []
        for _ in range(6):
            visti.append(p.fuoco())
            p.premi(Keys.TAB)
        self.assertEqual(visti, ["Text1", "Text2", "Text3", "Command2", "Command3", "ApriAnalisi"])
        p.calcola()
        p.id("ApriAnalisi").click()
        self.attendiaperta()
        self.assertEqual(self.scelta(), ["Passa-basso C-L-C"])


class ModuloMancato(ProvaAnalisi):
    def test_si_richiede_alla_prossima_apertura(self):
        # The network gone when the analysis' module is first asked for, past
        # the service worker; back for the next opening.
        d = self.driver
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*quorvin-analisi.wasm"]})
        try:
            self.pagina.apri()
            self.pagina.calcola()
            self.clicca("Image1")
            self.assertEqual(self.stato(), NONDISPONIBILE)
            self.assertEqual(self.righe(), [])
            self.chiudi()
            d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            self.clicca("Image1")
            self.assertEqual(self.stato(), "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω.")
            self.assertNotEqual(self.righe(), [])
        finally:
            d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})


class ModuloRiparato(unittest.TestCase):
    """A module cut short by a host that lets browsers keep files for an hour,
    then mended: the next opening asks the host again, past the kept copy."""

    def setUp(self):
        guasto = self.guasto = [True]

        class Gestore(servi.Gestore):
            silenzioso = True

            def send_head(self):
                if guasto[0] and self.path.split("?")[0].endswith("/quorvin-analisi.wasm"):
                    corpo = (pagina_prova.CARTELLA / "quorvin-analisi.wasm").read_bytes()[:1000]
                    self.send_response(200)
                    self.send_header("Content-Type", "application/wasm")
                    self.send_header("Content-Length", str(len(corpo)))
                    self.end_headers()
                    self.wfile.write(corpo)
                    return None
                return super().send_head()

            def end_headers(self):
                self.send_header("Cache-Control", "max-age=3600")
                http.server.SimpleHTTPRequestHandler.end_headers(self)

        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Gestore, directory=str(pagina_prova.CARTELLA))
        )
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def tearDown(self):
        self.server.shutdown()
        self.server.server_close()

    def test_si_richiede_oltre_la_copia_tenuta(self):
        with navigatore.chromium(larghezza=1200, altezza=900) as d:
            # The service worker keeps only whole files; here the browser's own cache is tried.
            d.execute_cdp_cmd("Network.enable", {})
            d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            p = Pagina(d, f"http://127.0.0.1:{self.server.server_address[1]}/")
            p.apri()
            p.calcola()
            stato = lambda: d.execute_script("return document.getElementById('AnalisiStato')?.textContent ?? ''")
            p.id("Image1").click()
            p.attendi(lambda: stato() != "", 10)
            self.assertEqual(stato(), NONDISPONIBILE)
            p.premi(Keys.ESCAPE)
            self.guasto[0] = False
            p.id("Image1").click()
            p.attendi(lambda: stato() != NONDISPONIBILE, 10)
            self.assertEqual(stato(), "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω.")


class Segue(ProvaAnalisi):
    def test_prima_di_calcola_non_ce_nulla(self):
        self.clicca("Image1")
        self.assertEqual(self.stato(), NESSUNA)
        self.assertEqual(self.righe(), [])
        for scarica in SCARICHE:
            self.assertEqual(self.pagina.id(scarica).get_attribute("aria-disabled"), "true")
        for pulsante, _, _ in ESPORTAZIONI:
            self.assertFalse(self.pagina.id(pulsante).is_enabled(), pulsante)

    def test_segue_calcola(self):
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        self.assertEqual(self.stato(), "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω.")
        # L = √(RL·Rs)/(2π f) = 11.2538 µH, C = 2250.79 pF; the nearest E12
        # values on a logarithmic scale are 12 and 2200.
        self.assertEqual(self.riga(L), ["11.254 → 12 (+6.63\u00a0%)"] * 2)
        self.assertEqual(self.riga(C), ["2250.79 → 2200 (-2.26\u00a0%)"] * 2)
        self.chiudi()
        p.scrivi(["14.2", "50", "300"])
        p.calcola()
        self.clicca("Image2")
        self.assertEqual(self.stato(), "Rete dell'ultimo «Calcola»: f = 14.2 MHz, RL = 50 Ω, Rs = 300 Ω.")
        self.assertEqual(self.riga(L), ["1.37271 → 1.5 (+9.27\u00a0%)"] * 2)
        self.assertEqual(self.riga(C), ["91.5137 → 100 (+9.27\u00a0%)"] * 2)

    def test_un_rifiuto_lascia_l_ultima_rete_azzera_la_toglie(self):
        p = self.pagina
        p.calcola()
        p.scrivi(["abc", "100", "50"])
        p.calcola()
        self.assertIsNotNone(p.messaggio())
        p.chiudimessaggio()
        self.clicca("Image1")
        self.assertEqual(self.stato(), "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω.")
        self.assertEqual(self.riga(L), ["11.254 → 12 (+6.63\u00a0%)"] * 2)
        self.chiudi()
        p.id("Command2").click()
        self.clicca("Image1")
        self.assertEqual(self.stato(), NESSUNA)
        self.assertEqual(self.righe(), [])

    def test_le_opzioni_cambiano_i_valori(self):
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        # L = 11.2538 µH and C = 2250.79 pF, written out from each series.
        attesi = {
            "E6": ("11.254 → 10 (-11.1\u00a0%)", "2250.79 → 2200 (-2.26\u00a0%)"),
            "E24": ("11.254 → 11 (-2.26\u00a0%)", "2250.79 → 2200 (-2.26\u00a0%)"),
            "E48": ("11.254 → 11.5 (+2.19\u00a0%)", "2250.79 → 2260 (+0.409\u00a0%)"),
            "E96": ("11.254 → 11.3 (+0.409\u00a0%)", "2250.79 → 2260 (+0.409\u00a0%)"),
        }
        for serie, (l, c) in attesi.items():
            with self.subTest(serie):
                self.driver.execute_script(
                    "const s = document.getElementById('AnalisiSerie'); s.value = arguments[0];"
                    " s.dispatchEvent(new Event('change'))",
                    serie,
                )
                p.attendi(lambda: self.riga(L) == [l, l])
                self.assertEqual(self.riga(C), [c, c])
                self.assertEqual(self.righe()[0], [PRIMA.format(serie)])

    def test_un_opzione_rifiutata_lascia_l_analisi(self):
        # The last analysis stays, said to be of other options, and nothing of
        # it can be copied or downloaded until the options are right again.
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        prima = self.stato()
        righe = self.righe()
        campo = p.id("AnalisiTolleranza")
        campo.send_keys("1")
        p.attendi(lambda: self.stato() != prima)
        self.assertEqual(
            self.stato(),
            "La tolleranza deve essere un numero fra 0 e 50 (per cento), con il punto come separatore decimale."
            " Ad es: 5 , 2.5",
        )
        self.assertEqual(self.righe(), righe)
        self.assertTrue(p.id("AnalisiSuperata").is_displayed())
        self.assertEqual(
            self.driver.execute_script("return document.getElementById('AnalisiSuperata').textContent"),
            "Tabella e grafici restano quelli delle ultime opzioni valide (serie E12, tolleranza 5\u00a0%,"
            " potenza 100\u00a0W, QL 100, QC 1000): correggi l'opzione per aggiornarli.",
        )
        self.assertFalse(p.id("AnalisiCopia").is_enabled())
        for scarica in SCARICHE:
            self.assertEqual(p.id(scarica).get_attribute("aria-disabled"), "true")
            self.assertIsNone(p.id(scarica).get_attribute("href"))
        for pulsante, _, _ in ESPORTAZIONI:
            self.assertFalse(p.id(pulsante).is_enabled(), pulsante)
        campo.send_keys(Keys.BACKSPACE)
        p.attendi(lambda: self.stato() == prima)
        self.assertFalse(p.id("AnalisiSuperata").is_displayed())
        self.assertTrue(p.id("AnalisiCopia").is_enabled())
        for scarica in SCARICHE:
            self.assertIsNotNone(p.id(scarica).get_attribute("href"))

        for pulsante, _, _ in ESPORTAZIONI:
            self.assertTrue(p.id(pulsante).is_enabled(), pulsante)

    def test_un_q_rifiutato_spegne_ogni_grafico(self):
        # QL and QC have controls of their own, from the catalogue; a refused
        # one greys the table and every plot under the note that names the
        # Q's accepted, and another Q changes the losses.
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        perdita = self.riga("Perdita di inserzione [dB]")
        campo = p.id("AnalisiQL")
        # All of it replaced at once, as a paste over a selection does.
        self.driver.execute_script(
            "arguments[0].value = '0'; arguments[0].dispatchEvent(new Event('input'))", campo)
        p.attendi(lambda: p.id("AnalisiSuperata").is_displayed())
        self.assertEqual(
            self.stato(),
            "Il fattore di merito QL degli induttori deve essere un numero fra 1 e 1000000, con il punto come"
            " separatore decimale. Ad es: 100 , 250",
        )
        self.assertIn("QL 100, QC 1000", p.id("AnalisiSuperata").text)
        self.assertTrue(self.driver.execute_script(
            "return document.querySelector('#Analisi .contenuto').classList.contains('superata')"))
        for scarica in SCARICHE:
            self.assertEqual(p.id(scarica).get_attribute("aria-disabled"), "true")
        campo.send_keys(Keys.BACKSPACE, "10")
        p.attendi(lambda: not p.id("AnalisiSuperata").is_displayed())
        self.assertNotEqual(self.riga("Perdita di inserzione [dB]"), perdita)

    def test_un_testo_lunghissimo_non_allarga_nulla(self):
        # A valid f of 2002 characters: the status line says the number, and
        # the panel keeps its width.
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        larghezza = self.driver.execute_script("return document.getElementById('Analisi').offsetWidth")
        self.chiudi()
        p.scrivi(["1." + "0" * 2000, "100", "60"])
        p.calcola()
        self.clicca("Image1")
        self.assertEqual(self.stato(), "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 60 Ω.")
        self.assertEqual(self.driver.execute_script("return document.getElementById('Analisi').offsetWidth"), larghezza)


class Tastiera(ProvaAnalisi):
    def test_ordine_di_tabulazione_e_esc(self):
        p = self.pagina
        p.calcola()
        p.premi(Keys.F3)
        self.attendiaperta()
        attesi = ["AnalisiSerie", "AnalisiTolleranza", "AnalisiPotenza", "AnalisiQL", "AnalisiQC",
                  "AnalisiScaricaGrafico", "AnalisiScaricaSmith", "AnalisiScaricaPerdita", "AnalisiCopia",
                  "AnalisiCopiaCollegamento", "AnalisiScaricaCSV", *(pulsante for pulsante, _, _ in ESPORTAZIONI),
                  "AnalisiChiudi"]
        visti = [p.fuoco()]
        for _ in range(len(attesi) + 3):
            p.premi(Keys.TAB)
            visti.append(p.fuoco())
        # A plot that pans may take the focus on its way, as a scrolled box does.
        self.assertEqual([v for v in visti if v not in ("AnalisiGrafico", "AnalisiSmith", "AnalisiPerdita")][
            : len(attesi)], attesi)
        # Tab stays in the panel.
        self.assertNotIn(visti[-1], pagina_prova.CAMPI + ["Command1", "Command2", "Command3"])
        p.premi(Keys.ESCAPE)
        p.attendi(lambda: not self.aperta())
        self.assertEqual(p.fuoco(), "Command1")

    def test_serie_scelta_da_tastiera(self):
        p = self.pagina
        p.calcola()
        p.premi(Keys.F3)
        self.attendiaperta()
        p.premi(Keys.ARROW_DOWN)
        p.attendi(lambda: self.righe()[0] == [PRIMA.format("E24")])
        self.assertEqual(self.riga(L), ["11.254 → 11 (-2.26\u00a0%)"] * 2)


class Accessibilita(ProvaAnalisi):
    def test_nomi_e_ruoli(self):
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        attesi = {
            "Analisi": ("dialog", "Analisi della rete"),
            "AnalisiSerie": ("combobox", "Serie"),
            "AnalisiTolleranza": ("textbox", "Tolleranza ±"),
            "AnalisiPotenza": ("textbox", "Potenza sul carico"),
            "AnalisiQL": ("textbox", "QL induttori"),
            "AnalisiQC": ("textbox", "QC condensatori"),
            "AnalisiStato": ("status", "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω."),
            "AnalisiTabella": ("table", "Analisi delle due forme"),
            "AnalisiScaricaGrafico": ("link", "Scarica il grafico del ROS (SVG)"),
            "AnalisiScaricaSmith": ("link", "Scarica la carta di Smith (SVG)"),
            "AnalisiScaricaPerdita": ("link", "Scarica la perdita di inserzione (SVG)"),
            "AnalisiScaricaCSV": ("link", "Scarica la spazzata CSV"),
            "AnalisiScaricaTouchstonepassabasso": ("button", "Scarica il file Touchstone della forma Passa-basso C-L-C"),
            "AnalisiScaricaSPICEpassaalto": ("button", "Scarica la netlist SPICE della forma Passa-alto L1-C1-L1"),
            "AnalisiChiudi": ("button", "Chiudi"),
        }
        for nome, (ruolo, etichetta) in attesi.items():
            with self.subTest(nome):
                e = p.id(nome)
                nomeletto = e.accessible_name if ruolo != "status" else e.text
                self.assertEqual((e.aria_role, nomeletto), (ruolo, etichetta))
        for figura, nome in (("AnalisiGrafico", "Grafico del ROS in funzione della frequenza"),
                             ("AnalisiSmith", "Carta di Smith del coefficiente di riflessione"),
                             ("AnalisiPerdita", "Grafico della perdita di inserzione in funzione della frequenza")):
            grafico = self.driver.find_element(By.CSS_SELECTOR, f"#{figura} svg")
            self.assertEqual((grafico.aria_role, grafico.accessible_name), ("image", nome))
        # The units are read with their fields.
        albero = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        descrizioni = {n.get("name", {}).get("value"): n.get("description", {}).get("value") for n in albero
                       if n.get("role", {}).get("value") == "textbox"}
        self.assertEqual(descrizioni.get("Tolleranza ±"), "%")
        self.assertEqual(descrizioni.get("Potenza sul carico"), "W")
        # Each figure is read under its column and its row.
        # The forms' headings with non-breaking hyphens, which a narrow
        # column breaks at the blank only.
        intestazioni = self.driver.execute_script(
            "return [...document.querySelectorAll('#AnalisiTabella thead th')].map(t => t.scope + ' ' + t.textContent)"
        )
        self.assertEqual(intestazioni, ["col Voce", "col Passa\u2011basso C\u2011L\u2011C",
                                        "col Passa\u2011alto L1\u2011C1\u2011L1"])


class Scarica(ProvaAnalisi):
    def test_ogni_grafico_e_la_spazzata(self):
        self.progetto = "-f14.2MHz-RL50ohm-Rs300ohm-E12-QL250-QC1000"
        scaricati = self.scarica_tutto(["14.2", "50", "300"], [("QL", "250")])
        # The plot on show and the one downloaded are one document.
        mostrato = self.driver.execute_script(
            "const d = new DOMParser().parseFromString(arguments[0], 'image/svg+xml');"
            " const v = document.querySelector('#AnalisiGrafico svg');"
            " return [d.getElementsByTagName('parsererror').length, d.documentElement.localName,"
            " d.querySelectorAll('polyline').length === v.querySelectorAll('polyline').length,"
            " d.documentElement.textContent === v.textContent]",
            scaricati["AnalisiScaricaGrafico"][1].decode(),
        )
        self.assertEqual(mostrato, [0, "svg", True, True])
        self.assertTrue(scaricati["AnalisiScaricaCSV"][1].startswith(b"f_MHz,PB_ROS_ideale,"))


class Esportazioni(ProvaAnalisi):
    def test_ogni_forma_scaricabile_in_touchstone_e_spice(self):
        # Written by the module from the analysis on show, for the options
        # in its controls: the native command line's bytes for the same.
        p = self.pagina
        p.scrivi(["14.2", "50", "300"])
        p.calcola()
        self.clicca("Image2")
        self.driver.execute_script(
            "const s = document.getElementById('AnalisiSerie'); s.value = 'E24'; s.dispatchEvent(new Event('change'))"
        )
        p.attendi(lambda: self.righe()[0] == [PRIMA.format("E24")])
        with tempfile.TemporaryDirectory() as cartella:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": cartella})
            for pulsante, nome, formato in ESPORTAZIONI:
                with self.subTest(pulsante):
                    file = pathlib.Path(cartella) / nome
                    p.id(pulsante).click()
                    p.attendi(lambda: file.is_file() and not list(pathlib.Path(cartella).glob("*.crdownload")), 10)
                    scaricato = file.read_bytes()
                    self.assertTrue(scaricato.startswith(b"! Quorvin, rete adattatrice" if nome.endswith(".s2p")
                                                         else b"Quorvin, rete adattatrice"), scaricato[:80])
                    self.assertTrue(scaricato.endswith(b"\n"))
                    if NATIVO:
                        atteso = subprocess.run([NATIVO, "--analisi", "14.2", "50", "300", "--serie", "E24", *formato],
                                                check=True, capture_output=True).stdout
                        self.assertEqual(scaricato, atteso)
            # By keyboard too: the focused download and Return.
            netlist = pathlib.Path(cartella) / "passaalto-f14.2MHz-RL50ohm-Rs300ohm-E24-QL100-QC1000.cir"
            netlist.unlink()
            p.id("AnalisiScaricaSPICEpassaalto").send_keys(Keys.RETURN)
            p.attendi(netlist.is_file, 10)


class Copia(ProvaAnalisi):
    def test_copia_tutta_l_analisi(self):
        p = self.pagina
        self.driver.execute_cdp_cmd(
            "Browser.grantPermissions",
            {"origin": pagina_prova.INDIRIZZO.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
        )
        p.scrivi(["7.1", "600", "50"])
        p.calcola()
        self.clicca("Image1")
        self.driver.execute_script(
            "const s = document.getElementById('AnalisiSerie'); s.value = 'E48'; s.dispatchEvent(new Event('change'))"
        )
        campo = p.id("AnalisiPotenza")
        campo.send_keys(Keys.BACKSPACE * 3, "1500")
        p.attendi(lambda: ["Sollecitazioni a 1500\u00a0W sul carico, valori ideali"] in self.righe())
        p.id("AnalisiCopia").click()
        copiato = self.driver.execute_async_script(
            "const fatto = arguments[arguments.length - 1]; navigator.clipboard.readText().then(fatto, e => fatto(null))"
        )
        self.assertIsNotNone(copiato)
        self.assertTrue(copiato.startswith("Analisi della rete"), copiato[:80])
        if NATIVO:
            # The module's text is the native command line's, byte for byte.
            atteso = subprocess.run(
                [NATIVO, "--analisi", "7.1", "600", "50", "--serie", "E48", "--potenza", "1500"],
                check=True, capture_output=True, text=True,
            ).stdout
            self.assertEqual(copiato, atteso)


class LinguaItaliana(ProvaAnalisi):
    lingua = "it-IT"

    def test_la_virgola_come_nelle_caselle(self):
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        self.assertEqual(self.riga(L), ["11,254 → 12 (+6,63\u00a0%)"] * 2)
        self.assertEqual(self.stato(), "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω.")


class Telefono(ProvaAnalisi):
    """On a phone 320 pixels wide: nothing wider than the screen, no text
    under 12 pixels, every control at least 44 pixels for a finger; the plot
    drawn for its box's width, again when the screen turns."""

    larghezza, altezza = 320, 640

    def test_la_via_all_analisi_si_vede_senza_scorrere(self):
        p = self.pagina
        r = self.driver.execute_script(
            "const r = document.getElementById('ApriAnalisi').getBoundingClientRect();"
            " return [r.top, r.bottom, r.left, r.right, r.height, innerHeight, innerWidth]"
        )
        alto, basso, sinistra, destra, altezza, schermo, larghezza = r
        self.assertGreaterEqual(alto, 0)
        self.assertLessEqual(basso, schermo)
        self.assertGreaterEqual(sinistra, 0)
        self.assertLessEqual(destra, larghezza)
        self.assertGreaterEqual(altezza, 44)
        self.assertEqual(p.id("ApriAnalisi").text, "Analisi della rete")
        p.calcola()
        p.id("ApriAnalisi").click()
        self.attendiaperta()
        self.assertEqual(self.stato(), "Rete dell'ultimo «Calcola»: f = 1 MHz, RL = 100 Ω, Rs = 50 Ω.")

    def test_si_adatta(self):
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        misure = self.driver.execute_script(
            "const d = document.getElementById('Analisi');"
            " const testi = [...d.querySelectorAll('*')].filter(e => [...e.childNodes].some("
            "n => n.nodeType === 3 && n.textContent.trim()));"
            " return { largo: d.scrollWidth, visibile: d.clientWidth,"
            " destra: Math.max(...[...d.querySelectorAll('*')].filter(e => !e.closest('#AnalisiGrafico svg'))"
            ".map(e => e.getBoundingClientRect().right)),"
            " corpi: Math.min(...testi.map(e => parseFloat(getComputedStyle(e).fontSize))),"
            " bersagli: [...d.querySelectorAll('button, a, input, select')].map(e => {"
            " const r = e.getBoundingClientRect(); return [e.id, r.width, r.height]; }) }"
        )
        self.assertLessEqual(misure["largo"], misure["visibile"])
        self.assertLessEqual(misure["destra"], 320)
        self.assertGreaterEqual(misure["corpi"], 12)
        for nome, larghezza, altezza in misure["bersagli"]:
            with self.subTest(nome):
                self.assertGreaterEqual(min(larghezza, altezza), 44)
        # A number keeps its per-cent sign or unit on its line, in the narrow columns too.
        divisi, coppie = self.driver.execute_script(
            RIGHE + "let divisi = [], coppie = 0;"
            " for (const c of document.querySelectorAll('#AnalisiTabella td, #AnalisiTabella th')) {"
            " const n = c.firstChild; if (!n || n.nodeType !== 3) continue;"
            " for (const m of n.textContent.matchAll(/[0-9]\\s[%W]/g)) { coppie += 1;"
            " if (righe(n, m.index, m.index + 3) > 1) divisi.push(n.textContent); } }"
            " return [divisi, coppie]"
        )
        self.assertEqual(divisi, [])
        self.assertGreater(coppie, 10)

    def test_le_intestazioni_non_si_spezzano_a_un_trattino(self):
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        # Each form's code, C-L-C and L1-C1-L1, on one line of its heading.
        righe = self.driver.execute_script(
            RIGHE + "return [...document.querySelectorAll('#AnalisiTabella thead th')].slice(1).map(t => {"
            " const n = t.firstChild; return righe(n, n.textContent.lastIndexOf(' ') + 1, n.textContent.length); })"
        )
        self.assertEqual(righe, [1, 1])
        # The page's face draws the non-breaking hyphen as its hyphen, not
        # as a box: the same width.
        larghezze = self.driver.execute_script(
            "const c = document.createElement('canvas').getContext('2d');"
            " c.font = getComputedStyle(document.querySelector('#AnalisiTabella thead th')).font;"
            " return ['L1-C1-L1', 'L1\u2011C1\u2011L1'].map(t => c.measureText(t).width)"
        )
        self.assertAlmostEqual(larghezze[0], larghezze[1], delta=0.5)

    def test_ogni_grafico_entra_nel_suo_riquadro(self):
        p = self.pagina
        p.calcola()
        self.clicca("Image1")
        try:
            for larghezza in (320, 360):
                self.driver.execute_cdp_cmd(
                    "Emulation.setDeviceMetricsOverride",
                    {"width": larghezza, "height": 640, "deviceScaleFactor": 1, "mobile": False},
                )
                # Drawn anew for the box, not scaled; the table, which
                # does not change, is not built again.
                self.driver.execute_script("document.querySelector('#AnalisiTabella tbody').dataset.prima = 'sì'")
                for figura, _, _, _ in VISTE:
                    with self.subTest(larghezza=larghezza, figura=figura):
                        p.attendi(lambda: self.driver.execute_script(
                            "const s = document.querySelector(`#${arguments[0]} svg`);"
                            " return Number(s.getAttribute('width')) === s.closest('.contenuto').clientWidth",
                            figura), 10)
                        misure = self.driver.execute_script(
                            "const f = document.getElementById(arguments[0]); const s = f.querySelector('svg');"
                            " const r = s.getBoundingClientRect(); const fr = f.getBoundingClientRect();"
                            " const scala = r.width / s.viewBox.baseVal.width;"
                            " const testi = [...s.querySelectorAll('text')];"
                            " return { scorre: f.scrollWidth - f.clientWidth,"
                            " pagina: document.documentElement.scrollWidth - innerWidth,"
                            " fuori: [r.left - fr.left, fr.right - r.right, innerWidth - r.right],"
                            " corpi: Math.min(...testi.map(t => parseFloat(getComputedStyle(t).fontSize) * scala)),"
                            " tagliati: testi.filter(t => { const q = t.getBoundingClientRect();"
                            " return q.left < r.left || q.right > r.right || q.top < r.top || q.bottom > r.bottom; })"
                            ".map(t => t.textContent), numero: testi.length }",
                            figura,
                        )
                        self.assertLessEqual(misure["scorre"], 0)
                        self.assertLessEqual(misure["pagina"], 0)
                        for margine in misure["fuori"]:
                            self.assertGreaterEqual(margine, 0)
                        self.assertGreaterEqual(misure["corpi"], 12)
                        self.assertGreater(misure["numero"], 10)
                        self.assertEqual(misure["tagliati"], [])
                self.assertEqual(
                    self.driver.execute_script("return document.querySelector('#AnalisiTabella tbody').dataset.prima"),
                    "sì",
                )
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_scarica_i_grafici_alla_loro_larghezza(self):
        # Drawn for the phone's box, each plot is still saved at its own
        # width, as the native command line writes it.
        self.progetto = "-f1MHz-RL100ohm-Rs50ohm-E12-QL100-QC1000"
        self.scarica_tutto(["1", "100", "50"], [])


if __name__ == "__main__":
    if len(sys.argv) > 3 and sys.argv[2] == "--nativo":
        NATIVO = str(pathlib.Path(sys.argv.pop(3)).resolve())
        sys.argv.pop(2)
    pagina_prova.eseguiprove(__doc__)
