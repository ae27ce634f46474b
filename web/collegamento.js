// The design in the page's address, after its '#': a link that reopens it.
// Keys: f, RL and Rs as the fields hold them; each analysis option that
// differs from its default, by its name in the catalogue; and `analisi`,
// the form whose column is marked, when the analysis is open. Values are
// percent-encoded. Whatever a link holds is only ever a field's or a
// control's text: it goes through the same reading and checks as typed
// text, cut to the length a field takes, as a paste would be.
import {catalogo} from "./catalogo.js";

const chiavicampi = ["f", "RL", "Rs"];
const massimocampo = 32767; // a field's maxlength, as in the window
const massimaopzione = 32;  // an option control's

// An escape that is not valid UTF-8 leaves the text as it came.
function decodifica(testo) {
    try {
        return decodeURIComponent(testo.replaceAll("+", " "));
    } catch {
        return testo;
    }
}

// { campi: [f, RL, Rs] (null where absent), opzioni: { nome: testo }, analisi: 0, 1 or null }.
export function leggicollegamento(frammento) {
    const trovati = new Map();
    for (const parte of frammento.replace(/^#/, "").split("&")) {
        const uguale = parte.indexOf("=");
        const chiave = decodifica(uguale < 0 ? parte : parte.slice(0, uguale));
        if (chiave && !trovati.has(chiave)) {
            trovati.set(chiave, uguale < 0 ? "" : decodifica(parte.slice(uguale + 1)));
        }
    }
    const opzioni = {};
    for (const { nome } of catalogo.opzioni) {
        if (trovati.has(nome)) {
            opzioni[nome] = trovati.get(nome).slice(0, massimaopzione);
        }
    }
    const forma = catalogo.forme.findIndex((f) => f.chiave === trovati.get("analisi"));
    return {
        campi: chiavicampi.map((k) => (trovati.has(k) ? trovati.get(k).slice(0, massimocampo) : null)),
        opzioni,
        analisi: forma < 0 ? null : forma,
    };
}

// The fragment for the fields' texts, the options' texts and the marked form (null: closed).
export function scrivicollegamento(campi, opzioni, analisi) {
    const parti = chiavicampi.map((k, i) => [k, campi[i]]);
    for (const { nome, predefinita } of catalogo.opzioni) {
        if (opzioni[nome] !== undefined && opzioni[nome] !== predefinita) {
            parti.push([nome, opzioni[nome]]);
        }
    }
    if (analisi !== null) {
        parti.push(["analisi", catalogo.forme[analisi].chiave]);
    }
    return "#" + parti.map(([k, v]) => `${encodeURIComponent(k)}=${encodeURIComponent(v)}`).join("&");
}
