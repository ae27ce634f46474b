// The service worker: keeps every file of the page, so that it opens and
// computes offline once loaded. The build fills in the cache name, which
// changes with the files' contents, and each file with the SHA-256 of its
// contents: a file is kept only when it is exactly this build's, so that a
// response an HTTP cache kept from an older build, a truncated one or an
// error page never replaces a good build.
const cache = "quorvin-@IMPRONTA@";
// clang-format off
const file = new Map([
@ELENCO@]);
// clang-format on

// Each try asks the server past the browser's HTTP cache, which may still
// hold the old build: first whether the copy there is current, then, should
// that copy still be wrong, for the whole file again.
const prove = ["no-cache", "reload"];

async function scarica(nome, impronta) {
    for (const modo of prove) {
        try {
            const risposta = await fetch(new Request(nome, { cache: modo }));
            const byte = await integra(nome, risposta, impronta);
            if (byte) {
                // Only the checked bytes are kept, with their type.
                const tipo = risposta.headers.get("Content-Type");
                return new Response(byte, { headers: tipo ? { "Content-Type": tipo } : {} });
            }
        } catch {
            // The network failed: try again, then give up.
        }
    }
    throw new Error(`fuorilinea.js: ${nome} non corrisponde a questa versione`);
}

// The body when the response is complete and this build's, else null.
async function integra(nome, risposta, impronta) {
    if (risposta.status !== 200 || risposta.type !== "basic") {
        return null;
    }
    const byte = await risposta.arrayBuffer();
    // A compressed response gives its compressed length.
    const lunghezza = risposta.headers.get("Content-Length");
    const codifica = risposta.headers.get("Content-Encoding") ?? "identity";
    if (lunghezza !== null && codifica === "identity" && Number(lunghezza) !== byte.byteLength) {
        return null;
    }
    if (nome.endsWith(".wasm") && !WebAssembly.validate(byte)) {
        return null;
    }
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", byte));
    const esadecimale = Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
    return esadecimale === impronta ? byte : null;
}

self.addEventListener("install", (evento) => {
    evento.waitUntil(
        (async () => {
            // All or nothing: the cache of this build is made only once every
            // file has come whole; until then the last good build serves.
            const risposte = await Promise.all(
                Array.from(file, async ([nome, impronta]) => [nome, await scarica(nome, impronta)]),
            );
            const c = await caches.open(cache);
            await Promise.all(risposte.map(([nome, risposta]) => c.put(nome, risposta)));
            await self.skipWaiting();
        })(),
    );
});

self.addEventListener("activate", (evento) => {
    evento.waitUntil(
        caches.keys()
            .then(
                (nomi) => Promise.all(
                    nomi.filter((nome) => nome.startsWith("quorvin-") && nome !== cache)
                        .map((nome) => caches.delete(nome)),
                    ),
                )
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("fetch", (evento) => {
    if (evento.request.method !== "GET") {
        return;
    }
    evento.respondWith(
        caches.open(cache).then(
            (c) => c.match(evento.request, { ignoreSearch: true }).then((trovato) => trovato ?? fetch(evento.request)),
            ),
    );
});
