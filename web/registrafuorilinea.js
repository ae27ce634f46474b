// Registers the service worker, and when a new build takes over a page that
// an older one served, says so with a button that loads the new one.
const avviso = document.getElementById("NuovaVersione");

export function registrafuorilinea() {
    if (!("serviceWorker" in navigator)) {
        return;
    }
    // On a first visit the worker takes the page without changing it.
    const servitadallacache = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (servitadallacache) {
            avviso.hidden = false;
        }
    });
    // The worker's own script is always asked of the server, whatever an HTTP
    // cache holds, so that a deploy is seen on the next load.
    navigator.serviceWorker.register("fuorilinea.js", { updateViaCache: "none" })
        .catch(() => {
                   // Without it the page still works, only not offline.
               });
}

document.getElementById("Aggiorna").addEventListener("click", () => location.reload());
