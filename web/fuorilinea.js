// The service worker: keeps every file of the page, so that it opens and
// computes offline once loaded. The build fills in the list and the cache
// name, which changes with the files' contents.
const cache = "quorvin-@IMPRONTA@";
// clang-format off
const file = [
    "./",
@ELENCO@];
// clang-format on

self.addEventListener("install", (evento) => {
    evento.waitUntil(caches.open(cache).then((c) => c.addAll(file)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (evento) => {
    evento.waitUntil(
        caches.keys()
            .then((nomi) => Promise.all(nomi.filter((nome) => nome !== cache).map((nome) => caches.delete(nome))))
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
