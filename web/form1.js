// Wires the window's controls to the compiled command; the handlers only pass
// texts in and show what the command gives back.
import {caricamodulo} from "./caricamodulo.js";
import {catalogo} from "./catalogo.js";
import {leggicollegamento, scrivicollegamento} from "./collegamento.js";
import {esci} from "./esci.js";
import {casellerisultato} from "./casellerisultato.js";
import {mostramessaggio} from "./mostramessaggio.js";
import {registrafuorilinea} from "./registrafuorilinea.js";

const controllo = (id) => document.getElementById(id);
const campi = ["Text1", "Text2", "Text3"].map(controllo);
// In the order of the command's texts: L, C, then Zi through either form.
const caselle = ["Label3", "Label4", "Label7", "Label11", "Label14", "Label15"].map(controllo);

// The results carry the decimal separator of the browser's language; the
// fields are always read with a point.
const separatore =
    new Intl.NumberFormat(navigator.languages).formatToParts(0.5).find((parte) => parte.type === "decimal")?.value
    ?? ".";

const comando = caricamodulo(new URL("quorvin.wasm", import.meta.url));
// What "Copia tutti i risultati" copies: the module's text for the results
// the boxes show.
let tutti = "";
// The field texts of the last "Calcola" that wrote the results, for the
// analysis, which is loaded on its first opening.
let ultimi = null;
// The analysis, once loaded; until then the options a link gave.
let analisi = null;
let opzionicollegamento = {};
let scritto = null; // the fragment this page wrote last

async function mostracalcolo() {
    const { calcolo, errore } = await comando;
    if (!calcolo) {
        await mostramessaggio(errore);
        return;
    }
    const esito = calcolo(campi[0].value, campi[1].value, campi[2].value, separatore);
    if (esito.messaggio?.tipo !== "rifiuto") {
        caselle.forEach((casella, k) => {
            casella.textContent = esito.testi[k];
        });
        tutti = esito.tutti;
        ultimi = campi.map((campo) => campo.value);
        aggiornacollegamento();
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
    tutti = "";
    ultimi = null;
}

async function analizza(forma) {
    analisi ??= await import("./analisi.js");
    const opzioni = opzionicollegamento;
    opzionicollegamento = {};
    await analisi.apri(ultimi, forma, separatore, opzioni);
}

// The design of the last "Calcola" that wrote results, and the analysis'
// options and state, in the page's address, in place of the entry there.
function aggiornacollegamento() {
    if (!ultimi) {
        return;
    }
    const opzioni = {...opzionicollegamento, ...(analisi?.opzioniattuali() ?? {}) };
    scritto = scrivicollegamento(ultimi, opzioni, analisi?.formaaperta() ?? null);
    history.replaceState(history.state, "", scritto);
}

// A link's design: its texts in the fields as a paste would put them, then
// "Calcola", then the analysis if the link had it open.
async function seguicollegamento(frammento) {
    const link = leggicollegamento(frammento);
    if (link.campi.every((testo) => testo === null)) {
        return;
    }
    link.campi.forEach((testo, k) => {
        if (testo !== null) {
            campi[k].value = testo;
        }
    });
    opzionicollegamento = link.opzioni;
    await mostracalcolo();
    if (link.analisi !== null && ultimi) {
        await analizza(link.analisi);
    }
}

controllo("Command1").addEventListener("click", mostracalcolo);
controllo("Command2").addEventListener("click", azzera);
controllo("Command3").addEventListener("click", esci);
casellerisultato(caselle, () => tutti, () => (ultimi ? location.href : ""));
document.addEventListener("analisicambiata", aggiornacollegamento);
window.addEventListener("hashchange", () => {
    if (location.hash !== scritto) {
        seguicollegamento(location.hash);
    }
});
controllo("ApriAnalisi").textContent = catalogo.testi.titolo;
controllo("ApriAnalisi").title = catalogo.testi.suggerimento;
controllo("ApriAnalisi").hidden = false;
controllo("ApriAnalisi").addEventListener("click", () => analizza(0));
["Image1", "Image2"].forEach((id, forma) => {
    controllo(id).title = catalogo.testi.suggerimento;
    controllo(id).addEventListener("click", () => analizza(forma));
});
document.addEventListener("keydown", (evento) => {
    if (evento.key === "F3" && !controllo("Form1").hidden && !document.querySelector("dialog[open]")) {
        evento.preventDefault();
        analizza(0);
    }
});
// Focused as the window starts, without scrolling a narrow screen to it.
controllo("Command1").focus({ preventScroll: true });
registrafuorilinea();
seguicollegamento(location.hash);
