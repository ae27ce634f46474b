"""The page behind an ordinary web server, one that lets browsers keep every
file for an hour: a new build is shown once deployed, a bad response is never
kept, the last good build works offline, its analysis too, and a module that
does not load is reported for what went wrong.

    PYTHONPATH=helpers python3 tests/web/fuorilinea_prova.py BUILD/web [unittest options]
"""

import http.server
import pathlib
import re
import shutil
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium.webdriver.support.ui import WebDriverWait

import navigatore
import pagina_prova as pagina

RADICE = pathlib.Path(__file__).resolve().parents[2]
NONPRONTO = "Il calcolo non è disponibile: "


class Sito:
    """A static host that serves one build at a time with
    Cache-Control: max-age=3600, can serve a file wrong for a number of
    requests, and keeps a list of the paths it was asked for."""

    def __init__(self, cartella):
        self.cartella = cartella
        self.guasti = {}  # path: [how many more times, status or None to drop the connection, body, type]
        self.richieste = []
        sito = self

        class Gestore(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                nome = urllib.parse.urlsplit(self.path).path.lstrip("/") or "index.html"
                sito.richieste.append(nome)
                guasto = sito.guasti.get(nome)
                if guasto and guasto[0] > 0:
                    guasto[0] -= 1
                    _, stato, corpo, tipo = guasto
                    if stato is None:
                        self.close_connection = True
                        return
                else:
                    file = sito.cartella / nome
                    if not file.is_file():
                        stato, corpo, tipo = 404, b"", "text/plain"
                    else:
                        stato, corpo = 200, file.read_bytes()
                        tipo = navigatore.servi.TIPI.get(file.suffix, "application/octet-stream")
                self.send_response(stato)
                self.send_header("Content-Type", tipo)
                self.send_header("Content-Length", str(len(corpo)))
                self.send_header("Cache-Control", "max-age=3600")
                self.end_headers()
                self.wfile.write(corpo)

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Gestore)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.indirizzo = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def guasta(self, nome, stato, corpo=b"", tipo="text/html", volte=1_000_000):
        self.guasti[nome] = [volte, stato, corpo, tipo]

    def ferma(self):
        self.server.shutdown()
        self.server.server_close()


def nuovaversione(vecchia, nuova):
    """A copy of the build with another version line, its service worker
    made again from the project's template as the build makes it."""
    shutil.copytree(vecchia, nuova)
    indice = nuova / "index.html"
    indice.write_text(re.sub(r'(<p id="Label23"[^>]*>)([^<]*)', r"\1\2 nuova", indice.read_text(encoding="utf-8")),
                      encoding="utf-8")
    nomi = [n for n in re.findall(r'\["([^"]+)", "[0-9a-f]{64}"\]', (vecchia / "fuorilinea.js").read_text())
            if n != "./"]
    subprocess.run(["cmake", f"-DCARTELLA={nuova}", f"-DFILE={','.join(nomi)}",
                    f"-DMODELLO={RADICE / 'web/fuorilinea.js'}", "-P", str(RADICE / "tools/impronta/impronta.cmake")],
                   check=True)
    return nomi


class ProvaSito(unittest.TestCase):
    def setUp(self):
        self.cartelle = pathlib.Path(tempfile.mkdtemp(prefix="quorvin-sito."))
        self.vecchia = self.cartelle / "vecchia"
        shutil.copytree(pagina.CARTELLA, self.vecchia)
        self.nomi = nuovaversione(self.vecchia, self.cartelle / "nuova")
        self.sito = Sito(self.vecchia)
        self.contesto = navigatore.chromium()
        self.driver = self.contesto.__enter__()
        self.pagina = pagina.Pagina(self.driver, self.sito.indirizzo)

    def tearDown(self):
        self.contesto.__exit__(None, None, None)
        self.sito.ferma()
        shutil.rmtree(self.cartelle, ignore_errors=True)

    def carica(self):
        self.driver.get(self.sito.indirizzo)
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script("return document.readyState === 'complete'"))

    def esegui(self, copione):
        return self.driver.execute_async_script(f"const fatto = arguments[0]; {copione}")

    def versione(self):
        return self.pagina.testi(["Label23"])[0]

    def cache(self):
        return self.esegui("caches.keys().then(fatto)")

    def installata(self):
        """Once the page's worker controls it, its version line and caches."""
        self.pagina.attendi(lambda: self.driver.execute_script(
            "return navigator.serviceWorker.controller !== null"), 10)
        return self.versione(), self.cache()

    def avviso(self):
        return self.driver.execute_script("return !document.getElementById('NuovaVersione').hidden")

    def calcola_bene(self):
        self.pagina.calcola()
        self.assertEqual(self.pagina.caselle(), pagina.INIZIALI)


class NuovaVersione(ProvaSito):
    def test_dopo_un_deploy_la_nuova_con_un_clic(self):
        self.carica()
        vecchia, cachevecchia = self.installata()
        self.sito.cartella = self.cartelle / "nuova"
        self.sito.richieste.clear()
        self.carica()
        # The old build opens at once, and says when the new one is ready.
        self.assertEqual(self.versione(), vecchia)
        self.pagina.attendi(self.avviso, 10)
        # Every file came from the server, none from the HTTP cache.
        self.assertLessEqual(set(self.nomi), set(self.sito.richieste))
        self.driver.find_element("id", "Aggiorna").click()
        self.pagina.attendi(lambda: self.versione() == vecchia + " nuova", 10)
        self.assertFalse(self.avviso())
        self.calcola_bene()
        cachenuova = self.cache()
        self.assertEqual(len(cachenuova), 1)
        self.assertNotEqual(cachenuova, cachevecchia)
        # And the next load is the new build too.
        self.carica()
        self.assertEqual(self.versione(), vecchia + " nuova")

    def test_una_risposta_guasta_non_resta(self):
        modulo = (self.vecchia / "quorvin.wasm").read_bytes()
        analisi = (self.vecchia / "quorvin-analisi.wasm").read_bytes()
        guasti = [
            ("una pagina al posto del modulo", "quorvin.wasm", 200, b"<!doctype html><p>errore</p>", "text/html"),
            ("il modulo troncato", "quorvin.wasm", 200, modulo[:len(modulo) // 2], "application/wasm"),
            ("un errore del server", "quorvin.wasm", 500, b"", "text/plain"),
            ("la connessione caduta", "quorvin.wasm", None, b"", ""),
            ("il modulo dell'analisi troncato", "quorvin-analisi.wasm", 200, analisi[:len(analisi) // 2],
             "application/wasm"),
        ]
        for nome, file, stato, corpo, tipo in guasti:
            with self.subTest(nome):
                self.tearDown()
                self.setUp()
                self.carica()
                vecchia, cachevecchia = self.installata()
                self.sito.cartella = self.cartelle / "nuova"
                self.sito.guasta(file, stato, corpo, tipo)
                self.sito.richieste.clear()
                self.carica()
                # The new worker tries, and gives up; the old build stays, whole.
                self.pagina.attendi(lambda: self.sito.richieste.count(file) >= 2, 10)
                self.pagina.attendi(lambda: self.esegui(
                    "navigator.serviceWorker.getRegistration().then(r => fatto(r.installing === null))"), 10)
                self.assertEqual(self.cache(), cachevecchia)
                self.assertFalse(self.avviso())
                self.carica()
                self.assertEqual(self.versione(), vecchia)
                self.calcola_bene()
                # The server mended, the next load brings the new build.
                self.sito.guasti.clear()
                self.carica()
                self.pagina.attendi(self.avviso, 10)
                self.driver.find_element("id", "Aggiorna").click()
                self.pagina.attendi(lambda: self.versione() == vecchia + " nuova", 10)
                self.calcola_bene()
                # Offline, the last good build.
                self.sito.ferma()
                self.carica()
                self.assertEqual(self.versione(), vecchia + " nuova")
                self.calcola_bene()

    def test_un_guasto_una_volta_sola_non_ferma_la_nuova(self):
        self.carica()
        vecchia, _ = self.installata()
        self.sito.cartella = self.cartelle / "nuova"
        self.sito.guasta("quorvin.wasm", 200, b"<!doctype html><p>errore</p>", volte=1)
        self.carica()
        self.pagina.attendi(self.avviso, 10)
        self.driver.find_element("id", "Aggiorna").click()
        self.pagina.attendi(lambda: self.versione() == vecchia + " nuova", 10)
        self.calcola_bene()


class FuoriLinea(ProvaSito):
    def test_l_analisi_si_apre_dopo_una_visita(self):
        # Online once, the analysis never opened; then no server at all.
        self.carica()
        self.installata()
        self.sito.ferma()
        self.carica()
        self.calcola_bene()
        self.driver.find_element("id", "Image1").click()
        self.pagina.attendi(lambda: self.driver.execute_script(
            "return document.querySelectorAll('#AnalisiTabella tbody').length > 0"), 10)
        self.assertIn(f"f = {pagina.CAMPI_INIZIALI[0]} MHz", self.driver.find_element("id", "AnalisiStato").text)


class ModuloMancato(ProvaSito):
    """A first visit when the module does not come: the message says why,
    and nothing is left uncaught in the console."""

    def test_il_messaggio_dice_di_chi_e_la_colpa(self):
        modulo = (self.vecchia / "quorvin.wasm").read_bytes()
        casi = [
            ("non trovato", 404, b"", "text/plain",
             "il server ha risposto 404 invece di mandare quorvin.wasm."),
            ("una pagina al posto del modulo", 200, b"<!doctype html><p>errore</p>", "text/html",
             "il server ha mandato un quorvin.wasm incompleto o guasto."),
            ("troncato", 200, modulo[:1000], "application/wasm",
             "il server ha mandato un quorvin.wasm incompleto o guasto."),
            ("connessione caduta", None, b"", "", "quorvin.wasm non è arrivato (il server o la rete non rispondono)."),
            ("browser senza WebAssembly", 0, b"", "", "questo browser non esegue WebAssembly."),
        ]
        for nome, stato, corpo, tipo, messaggio in casi:
            with self.subTest(nome):
                self.tearDown()
                self.setUp()
                if stato == 0:
                    self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                {"source": "delete globalThis.WebAssembly;"})
                else:
                    self.sito.guasta("quorvin.wasm", stato, corpo, tipo)
                self.carica()
                time.sleep(0.5)
                self.pagina.calcola()
                self.assertEqual(self.pagina.messaggio(), NONPRONTO + messaggio)
                self.pagina.chiudimessaggio()
                self.assertEqual(self.pagina.caselle(), pagina.VUOTE)
                non_colti = [r["message"] for r in self.driver.get_log("browser") if "Uncaught" in r["message"]]
                self.assertEqual(non_colti, [])


if __name__ == "__main__":
    pagina.eseguiprove(__doc__)
