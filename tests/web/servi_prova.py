"""The local server on a built page: each file in the coding the request
accepts, with its type, and the same bytes once decoded.

    PYTHONPATH=helpers python3 tests/web/servi_prova.py BUILD/web
"""

import brotli
import gzip
import pathlib
import sys
import unittest
import urllib.request

import navigatore

CARTELLA = None


class Codifiche(unittest.TestCase):
    def test_ogni_file_nella_codifica_accettata(self):
        decodifica = {None: lambda b: b, "br": brotli.decompress, "gzip": gzip.decompress}
        # path, Accept-Encoding, expected type, expected coding
        casi = [
            ("", "gzip, deflate, br", "text/html; charset=utf-8", "br"),
            ("quorvin.wasm", "br", "application/wasm", "br"),
            ("quorvin.wasm", "gzip", "application/wasm", "gzip"),
            ("quorvin.wasm", "", "application/wasm", None),
            ("quorvin.wasm", "br;q=0, gzip;q=0.5", "application/wasm", "gzip"),
            ("quorvin.wasm", "identity", "application/wasm", None),
            ("form1.css", "BR", "text/css; charset=utf-8", "br"),
            ("apri.js", "deflate", "text/javascript; charset=utf-8", None),
            ("quorvin.webmanifest", "gzip", "application/manifest+json", "gzip"),
            ("lowpass.svg", "br", "image/svg+xml", "br"),
            ("caratteri/LiberationSans-Bold.woff2", "br", "font/woff2", None),
            ("quorvin-512.png", "gzip", "image/png", None),
        ]
        with navigatore.pagina(CARTELLA) as (_, indirizzo):
            for percorso, accetta, tipo, codifica in casi:
                with self.subTest(percorso=percorso, accetta=accetta):
                    richiesta = urllib.request.Request(indirizzo + percorso, headers={"Accept-Encoding": accetta})
                    with urllib.request.urlopen(richiesta) as risposta:
                        corpo = risposta.read()
                        self.assertEqual(risposta.headers["Content-Type"], tipo)
                        self.assertEqual(risposta.headers.get("Content-Encoding"), codifica)
                        originale = (CARTELLA / (percorso or "index.html")).read_bytes()
                        self.assertEqual(decodifica[codifica](corpo), originale)
                        # Caches must keep one copy per coding of whatever has more than one.
                        vary = None if percorso.endswith((".png", ".woff2")) else "Accept-Encoding"
                        self.assertEqual(risposta.headers.get("Vary"), vary)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    CARTELLA = pathlib.Path(sys.argv.pop()).resolve()
    unittest.main()
