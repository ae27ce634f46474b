// Wires the window's controls to the compiled command; the handlers only pass
// texts in and show what the command gives back.
import {apri} from "./calcola.js";
import {esci} from "./esci.js";
import {mostramessaggio} from "./mostramessaggio.js";

const controllo = (id) => document.getElementById(id);
const campi = ["Text1", "Text2", "Text3"].map(controllo);
// In the order of the command's texts: L, C, then Zi through either form.
const caselle = ["Label3", "Label4", "Label7", "Label11", "Label14", "Label15"].map(controllo);

// The results carry the decimal separator of the browser's language; the
// fields are always read with a point.
const separatore =
    new Intl.NumberFormat(navigator.languages).formatToParts(0.5).find((parte) => parte.type === "decimal")?.value
    ?? ".";

const comando = apri(fetch(new URL("quorvin.wasm", import.meta.url)));

async function calcola() {
    let calcolo;
    try {
        calcolo = await comando;
    } catch {
        await mostramessaggio("Il calcolo non è disponibile: questo browser non ha caricato quorvin.wasm.");
        return;
    }
    const esito = calcolo(campi[0].value, campi[1].value, campi[2].value, separatore);
    if (esito.messaggio?.tipo !== "rifiuto") {
        caselle.forEach((casella, k) => {
            casella.textContent = esito.testi[k];
        });
    }
    if (esito.messaggio) {
        await mostramessaggio(esito.messaggio.testo);
    }
}

function azzera() {
    for (const campo of campi) {
        campo.value = "";
    }
    for (const casella of caselle) {
        casella.textContent = "";
    }
}

controllo("Command1").addEventListener("click", calcola);
controllo("Command2").addEventListener("click", azzera);
controllo("Command3").addEventListener("click", esci);
controllo("Command1").focus();
document.addEventListener("keydown", () => document.body.classList.add("tastiera"), { once: true });

if ("serviceWorker" in navigator) {
    // Without it the page still works, only not offline.
    navigator.serviceWorker.register("fuorilinea.js").catch(() => {});
}
