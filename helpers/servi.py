"""Serves a folder over HTTP on 127.0.0.1 only, with the types a page with a
WebAssembly module, a manifest and a service worker needs, and no caching by
the browser beyond revalidation.

    python3 helpers/servi.py FOLDER [PORT]     (PORT 0: any free port)

The browser tests, the benchmarks and the screenshots start it in-process
with avvia(), through navigatore."""

import functools
import http.server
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
    ".ttf": "font/ttf",
}


class Gestore(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TIPI}
    silenzioso = False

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
