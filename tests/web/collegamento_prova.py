"""The page's address as a link that reopens a design, in headless Chromium:
kept after each "Calcola" that writes results without a new history entry,
opened in another browser to the same results and analysis, and hostile
links read only as a field's text is.

    PYTHONPATH=helpers python3 tests/web/collegamento_prova.py BUILD/web [unittest options]
"""

import urllib.parse

from selenium.webdriver.common.keys import Keys

import navigatore
import pagina_prova
from pagina_prova import CAMPI, CAMPI_INIZIALI, VUOTE, Pagina

setUpModule, tearDownModule = pagina_prova.setUpModule, pagina_prova.tearDownModule

ERRORE_F = (
    "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"
)
FUORI = "Valore fuori dall'intervallo dei numeri calcolabili."


class ProvaCollegamento(pagina_prova.ProvaPagina):
    schermo = (1200, 900)

    def apricon(self, frammento):
        """The page opened at a link, with its results (or message) shown."""
        self.driver.get("about:blank")
        self.driver.get(pagina_prova.INDIRIZZO + frammento)
        p = self.pagina
        p.attendi(lambda: self.driver.execute_script("return document.readyState === 'complete'"))
        p.attendi(lambda: p.messaggio() is not None or p.caselle() != VUOTE, 10)

    def frammento(self):
        return self.driver.execute_script("return location.hash")

    def aperta(self):
        return self.driver.execute_script("return document.getElementById('Analisi')?.open === true")


class Scrive(ProvaCollegamento):
    def test_senza_frammento_come_sempre(self):
        p = self.pagina
        self.assertEqual(self.frammento(), "")
        self.assertEqual(p.testi(CAMPI), CAMPI_INIZIALI)
        self.assertEqual(p.caselle(), VUOTE)

    def test_calcola_scrive_il_progetto_al_posto_della_voce(self):
        p = self.pagina
        storia = self.driver.execute_script("return history.length")
        p.calcola()
        self.assertEqual(self.frammento(), "#f=1&RL=100&Rs=50")
        p.scrivi(["14.2", "50", "300"])
        p.calcola()
        self.assertEqual(self.frammento(), "#f=14.2&RL=50&Rs=300")
        self.assertEqual(self.driver.execute_script("return history.length"), storia)
        # A refusal writes nothing, the address included.
        p.scrivi(["", "50", "300"])
        p.calcola()
        p.chiudimessaggio()
        self.assertEqual(self.frammento(), "#f=14.2&RL=50&Rs=300")

    def test_le_opzioni_e_l_analisi_aperta(self):
        p = self.pagina
        p.calcola()
        p.id("Image2").click()
        p.attendi(lambda: self.frammento() == "#f=1&RL=100&Rs=50&analisi=passaalto")
        p.id("AnalisiTolleranza").send_keys(Keys.BACKSPACE, "2.5")
        p.attendi(lambda: self.frammento() == "#f=1&RL=100&Rs=50&tolleranza=2.5&analisi=passaalto")
        p.premi(Keys.ESCAPE)
        p.attendi(lambda: self.frammento() == "#f=1&RL=100&Rs=50&tolleranza=2.5")

    def test_i_testi_come_sono_scritti(self):
        p = self.pagina
        p.scrivi(["1e1", "1E2", "5.0e1"])
        p.calcola()
        self.assertEqual(urllib.parse.unquote(self.frammento()), "#f=1e1&RL=1E2&Rs=5.0e1")


class Apre(ProvaCollegamento):
    def test_riapre_lo_stesso_progetto_in_un_altro_navigatore(self):
        p = self.pagina
        p.scrivi(["14.2", "50", "300"])
        p.calcola()
        attese = p.caselle()
        collegamento = self.driver.current_url
        with navigatore.chromium(larghezza=1200, altezza=900) as altro:
            q = Pagina(altro, collegamento)
            altro.get(collegamento)
            q.attendi(lambda: q.caselle() != VUOTE, 10)
            self.assertEqual(q.testi(CAMPI), ["14.2", "50", "300"])
            self.assertEqual(q.caselle(), attese)
            # As the window's verification: Zi through both forms is Rs.
            self.assertEqual(q.testi(["Label7", "Label14"]), ["300.00E+00", "300.00E+00"])

    def test_con_l_analisi_aperta_e_le_sue_opzioni(self):
        p = self.pagina
        self.apricon("#f=14.2&RL=50&Rs=300&serie=E24&tolleranza=2&QL=250&analisi=passaalto")
        p.attendi(self.aperta, 10)
        p.attendi(lambda: self.driver.execute_script(
            "return document.querySelectorAll('#AnalisiTabella tbody').length > 0"), 10)
        self.assertEqual(
            self.driver.execute_script(
                "return ['AnalisiSerie', 'AnalisiTolleranza', 'AnalisiPotenza', 'AnalisiQL', 'AnalisiQC']"
                ".map(id => document.getElementById(id).value)"),
            ["E24", "2", "100", "250", "1000"],
        )
        self.assertEqual(
            self.driver.execute_script(
                "return [...document.querySelectorAll('#AnalisiTabella thead th.scelta')]"
                ".map(t => t.textContent.replaceAll('\u2011', '-'))"),
            ["Passa-alto L1-C1-L1"],
        )
        self.assertEqual(
            self.driver.execute_script("return document.querySelector('#AnalisiTabella tbody th').textContent"),
            "Parti della serie E24 scelte per il ROS a f più basso",
        )

    def test_un_campo_mancante_resta_com_era(self):
        p = self.pagina
        self.apricon("#Rs=25")
        self.assertEqual(p.testi(CAMPI), ["1", "100", "25"])

    def test_il_frammento_cambiato_a_mano(self):
        p = self.pagina
        p.calcola()
        self.driver.execute_script("location.hash = '#f=2&RL=100&Rs=50'")
        p.attendi(lambda: p.testi(CAMPI) == ["2", "100", "50"], 10)
        p.attendi(lambda: p.testi(["Label3"]) == ["562.70E-02"], 10)

    def test_copia_collegamento(self):
        p = self.pagina
        self.driver.execute_cdp_cmd(
            "Browser.grantPermissions",
            {"origin": pagina_prova.INDIRIZZO.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
        )
        p.calcola()
        p.id("Image1").click()
        p.attendi(lambda: self.driver.execute_script(
            "return document.getElementById('AnalisiCopiaCollegamento')?.disabled === false"), 10)
        p.id("AnalisiCopiaCollegamento").click()
        copiato = self.driver.execute_async_script(
            "const fatto = arguments[arguments.length - 1]; navigator.clipboard.readText().then(fatto, e => fatto(null))"
        )
        self.assertEqual(copiato, pagina_prova.INDIRIZZO + "#f=1&RL=100&Rs=50&analisi=passabasso")


class Ostile(ProvaCollegamento):
    """Whatever a link holds is a field's text, read and checked as typed."""

    def test_mai_codice_ne_marcatura(self):
        p = self.pagina
        casi = [
            ("un copione", "<script>window.eseguito=1</script>", ERRORE_F),
            ("marcatura", "<img src=x onerror=\"window.eseguito=1\">", ERRORE_F),
            ("un gestore", "\" onfocus=\"window.eseguito=1", ERRORE_F),
            ("UTF-8 non valido", None, ERRORE_F),
        ]
        for nome, testo, messaggio in casi:
            with self.subTest(nome):
                valore = "%C3%28%FF" if testo is None else urllib.parse.quote(testo, safe="")
                self.apricon(f"#f={valore}&RL=100&Rs=50")
                self.assertEqual(p.messaggio(), messaggio)
                self.assertEqual(p.testi(["Text1"]), ["%C3%28%FF" if testo is None else testo])
                self.assertIsNone(self.driver.execute_script("return window.eseguito ?? null"))
                # Nothing the page did not have: no script, no picture, no handler.
                self.assertEqual(self.driver.execute_script(
                    "return [document.scripts.length, document.images.length,"
                    " [...document.querySelectorAll('*')].filter(e => [...e.attributes]"
                    ".some(a => a.name.startsWith('on'))).length]"), [1, 2, 0])
                p.chiudimessaggio()
                self.assertEqual(p.caselle(), VUOTE)

    def test_un_mega_di_testo_come_un_incollato(self):
        p = self.pagina
        self.apricon("#f=" + "1" * 1_000_000 + "&RL=100&Rs=50")
        self.assertEqual(len(p.testi(["Text1"])[0]), 32767)
        self.assertEqual(p.messaggio(), FUORI)

    def test_escape_chiavi_ripetute_e_sconosciute(self):
        p = self.pagina
        self.apricon("#x=9&f=%31%34.2&f=7&R%4C=50&Rs=300&analisi=nessuna")
        self.assertEqual(p.testi(CAMPI), ["14.2", "50", "300"])
        self.assertEqual(p.testi(["Label7"]), ["300.00E+00"])
        self.assertFalse(self.aperta())
        self.assertEqual(self.frammento(), "#f=14.2&RL=50&Rs=300")

    def test_un_opzione_sbagliata_e_rifiutata_nell_analisi(self):
        p = self.pagina
        self.apricon("#f=1&RL=100&Rs=50&tolleranza=%3Cb%3E60&analisi=passabasso")
        p.attendi(self.aperta, 10)
        p.attendi(lambda: p.id("AnalisiStato").text != "", 10)
        self.assertEqual(
            p.id("AnalisiStato").text,
            "La tolleranza deve essere un numero fra 0 e 50 (per cento), con il punto come separatore decimale."
            " Ad es: 5 , 2.5",
        )
        self.assertEqual(p.testi(["AnalisiTolleranza"]), ["<b>60"])
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#AnalisiTabella b').length"), 0)


if __name__ == "__main__":
    pagina_prova.eseguiprove(__doc__)
