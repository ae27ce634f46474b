"""Serves a folder over HTTP on 127.0.0.1 only, with the types a page with a
WebAssembly module, a manifest and a service worker needs, and no caching by
the browser beyond revalidation. A file with brotli or gzip beside it (FILE.br,
FILE.gz) goes out in the one the request accepts, brotli first.

    python3 helpers/servi.py FOLDER [PORT]     (PORT 0: any free port)

The browser tests, the benchmarks and the screenshots start it in-process
with avvia(), through navigatore."""

import functools
import http.server
import os
import sys
import threading

TIPI = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".woff2": "font/woff2",
}

CODIFICHE = ((".br", "br"), (".gz", "gzip"))


def accettate(intestazione):
    """The content codings an Accept-Encoding header allows (q above 0)."""
    nomi = set()
    for voce in intestazione.split(","):
        nome, *parametri = (parte.strip() for parte in voce.split(";"))
        q = next((p[2:] for p in parametri if p.startswith("q=")), "1")
        try:
            if float(q) > 0:
                nomi.add(nome.lower())
        except ValueError:
            pass
    return nomi


def compresso(percorso, intestazione):
    """The pre-compressed file to send in place of `percorso` and its coding,
    or None when there is none or the request accepts none of them."""
    for estensione, nome in CODIFICHE:
        if nome in accettate(intestazione) and os.path.isfile(percorso + estensione):
            return percorso + estensione, nome
    return None


class Gestore(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TIPI}
    silenzioso = False

    def send_head(self):
        percorso = self.translate_path(self.path)
        if os.path.isdir(percorso) and self.path.split("?")[0].endswith("/"):
            percorso = os.path.join(percorso, "index.html")
        if not os.path.isfile(percorso) or not any(os.path.isfile(percorso + e) for e, _ in CODIFICHE):
            return super().send_head()
        scelto = compresso(percorso, self.headers.get("Accept-Encoding", ""))
        f = open(scelto[0] if scelto else percorso, "rb")
        stato = os.fstat(f.fileno())
        if self.headers.get("If-Modified-Since") == self.date_time_string(stato.st_mtime):
            f.close()
            self.send_response(304)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(percorso))
        if scelto:
            self.send_header("Content-Encoding", scelto[1])
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stato.st_size))
        self.send_header("Last-Modified", self.date_time_string(stato.st_mtime))
        self.end_headers()
        return f

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, formato, *argomenti):
        if not self.silenzioso:
            super().log_message(formato, *argomenti)


def avvia(cartella, porta=0, silenzioso=True):
    """Starts serving `cartella` in a thread; returns the server and its address.
    server.shutdown() stops it."""
    gestore = functools.partial(type("G", (Gestore,), {"silenzioso": silenzioso}), directory=str(cartella))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", porta), gestore)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    server, indirizzo = avvia(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 8000, silenzioso=False)
    print(f"Quorvin: {indirizzo}  (Ctrl+C to stop)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()
