// "Analisi della rete" on the page: a dialog built on its first opening, which
// loads the analysis' own module, quorvin-analisi.wasm, then. Its controls,
// texts and plots come from the analysis' catalogue (catalogo.js, written at
// build time), the table, the plots, the text to copy and the sweep from one
// call of the module; the handlers only pass texts in and show what comes back.
import {catalogo} from "./catalogo.js";
import {collega, istanzia, leggitesto, scrivitesti} from "./collega.js";

const nome = "quorvin-analisi.wasm";
const { testi } = catalogo;

let pannello = null; // the dialog's parts, once built
let modulo = null;   // the promise of the module's call
let fallito = false; // whether the last load failed: the next one asks past the HTTP cache
let campi = null;    // the field texts of the last "Calcola" that wrote the results
let separatore = ".";
let mostrata = false;        // whether the table shows an analysis of these texts
let collegato = null;        // the module's call, once it has come
let indirizzi = [];          // the downloads' object URLs, to let go of
let propri = null;           // each plot at its own width, for the downloads, once asked for
let testocopia = "";         // the whole analysis as text, for "Copia"
let primadellanalisi = null; // where the focus goes back to once it is closed
let larghezzadisegno = 0;    // the plots' box's width the plots on show were drawn for
let formascelta = 0;         // the form whose column is marked
let nomifile = {};           // the names each download is saved under, by what they start with
let indirizzofile = null;    // the last file exported, until the next

function elemento(tipo, proprieta = {}, figli = []) {
    const e = document.createElement(tipo);
    for (const [chiave, valore] of Object.entries(proprieta)) {
        if (chiave === "testo") {
            e.textContent = valore;
        } else {
            e.setAttribute(chiave, valore);
        }
    }
    e.append(...figli);
    return e;
}

// The control of one option of the catalogue, with its caption and unit.
function controllo(opzione) {
    const { controllo: id, didascalia, predefinita, unita } = opzione;
    const campo = opzione.numerica ?
        elemento("input", {
            id,
            type: "text",
            value: predefinita,
            inputmode: "decimal",
            maxlength: "32",
            autocomplete: "off",
            spellcheck: "false",
            ...(unita ? { "aria-describedby": `${id}Unita` } : {}),
        }) :
        elemento("select", { id }, opzione.scelte.map((s) => elemento("option", { value: s, testo: s })));
    campo.value = predefinita;
    const parti = [elemento("label", { "for": id, testo: didascalia }), campo];
    if (unita) {
        parti.push(elemento("span", { id: `${id}Unita`, testo: unita }));
    }
    return { campo, riquadro: elemento("span", { class: "opzione" }, parti) };
}

function costruisci() {
    const opzioni = catalogo.opzioni.map((o) => (o.didascalia ? controllo(o) : null));
    const stato = elemento("p", { id: "AnalisiStato", role: "status" });
    const nota = elemento("p", { id: "AnalisiSuperata", hidden: "" });
    // Each form's name breaks at its blanks only, never inside "C-L-C".
    const intestazione = elemento(
        "tr",
        {},
        [testi.voce, ...catalogo.forme.map((f) => f.intestazione)].map(
            (testo) => elemento("th", { scope: "col", testo })),
    );
    const tabella = elemento("table", { id: "AnalisiTabella" }, [
        elemento("caption", { testo: testi.tabella }),
        elemento("thead", {}, [intestazione]),
    ]);
    // The plots one under another, each with its download under it.
    const grafici = catalogo.viste.map((v) => elemento("figure", { id: v.id, class: "grafico" }));
    const scarichesvg = catalogo.viste.map((v) => elemento("a", {
        id: v.id.replace("Analisi", "AnalisiScarica"),
        class: "comando",
        testo: v.scarica,
    }));
    const colonna = elemento("div", { class: "grafici" },
        grafici.flatMap((g, k) => [g, elemento("p", { class: "scarica" }, [scarichesvg[k]])]));
    const contenuto = elemento("div", { class: "contenuto" }, [tabella, colonna]);
    const scaricacsv = elemento("a", { id: "AnalisiScaricaCSV", class: "comando", testo: testi.scaricacsv });
    const scariche = [...scarichesvg, scaricacsv];
    const copia = elemento("button", { id: "AnalisiCopia", class: "comando", type: "button", testo: testi.copia });
    const collegamento = elemento("button", {
        id: "AnalisiCopiaCollegamento",
        class: "comando",
        type: "button",
        testo: testi.copiacollegamento,
    });
    // Each form's files, the module's esporta(genere, forma): a download each.
    const esporta = [];
    const gruppi = catalogo.forme.map((f, forma) => {
        const pulsanti = catalogo.esportazioni.map((e, genere) => {
            const pulsante = elemento("button", {
                id: `AnalisiScarica${e.testo}${f.chiave}`,
                class: "comando",
                type: "button",
                "aria-label": e.nomeaccessibile.replace("%1", f.nome),
                testo: e.testo,
            });
            pulsante.addEventListener("click", () => scaricafile(genere, forma));
            esporta.push(pulsante);
            return pulsante;
        });
        return elemento("span", { class: "esporta", role: "group", "aria-label": f.nome }, [
            elemento("span", { class: "forma", testo: `${f.nome}:` }),
            ...pulsanti,
        ]);
    });
    const chiudi = elemento("button", { id: "AnalisiChiudi", class: "comando", type: "button", testo: testi.chiudi });
    const finestra = elemento("dialog", { id: "Analisi", "aria-labelledby": "AnalisiTitolo" }, [
        elemento("h2", { id: "AnalisiTitolo", testo: testi.titolo }),
        elemento("div", { class: "opzioni" }, opzioni.filter((o) => o).map((o) => o.riquadro)),
        stato,
        nota,
        contenuto,
        elemento("div", { class: "comandi" }, [copia, collegamento, scaricacsv, ...gruppi, chiudi]),
    ]);
    document.body.append(finestra);

    pannello = {
        finestra,
        campi: opzioni.map((o) => o?.campo ?? null),
        stato,
        nota,
        tabella,
        intestazione,
        contenuto,
        grafici,
        copia,
        collegamento,
        scariche,
        esporta,
    };
    // A plot drawn narrower than its own width for a narrow box is saved at
    // its own, as the command line writes it.
    // The sweep written by the module on the click, before the download
    // takes the link; nothing downloaded if it cannot.
    const csv = catalogo.viste.length;
    scaricacsv.addEventListener("click", (evento) => {
        if (scaricacsv.hasAttribute("aria-disabled")) {
            return;
        }
        if (indirizzi[csv] === "#") {
            let esito = null;
            try {
                esito = collegato?.(null, null);
            } catch {
                // A trap: nothing to save.
            }
            if (!esito) {
                evento.preventDefault();
                return;
            }
            scaricacsv.href = indirizzo(csv, esito.csv, "text/csv");
        }
    });
    scarichesvg.forEach((scarica, k) => scarica.addEventListener("click", () => {
        if (larghezzadisegno < catalogo.viste[k].larghezza && !scarica.hasAttribute("aria-disabled")) {
            try {
                propri ??= collegato?.(null, 0)?.svg ?? null;
            } catch {
                // A trap: the plot on show is saved as it is.
            }
            if (propri) {
                scarica.href = indirizzo(k, propri[k], "image/svg+xml");
            }
        }
    }));
    for (const campo of pannello.campi.filter((c) => c)) {
        campo.addEventListener(campo.tagName === "SELECT" ? "change" : "input", () => {
            annuncia();
            aggiorna();
        });
    }
    copia.addEventListener("click", () => navigator.clipboard.writeText(testocopia).catch(() => {}));
    collegamento.addEventListener("click", () => navigator.clipboard.writeText(location.href).catch(() => {}));
    chiudi.addEventListener("click", () => finestra.close());
    finestra.addEventListener("close", () => {
        annuncia();
        primadellanalisi?.focus?.({ preventScroll: true });
    });
    // A turned phone or a resized window: the plot alone drawn again for the new width.
    new ResizeObserver(() => {
        if (finestra.open && mostrata && contenuto.clientWidth !== larghezzadisegno) {
            ridisegna();
        }
    }).observe(contenuto);
}

// The texts of the module's answer: the status line, table and files (JSON),
// the SWR plot, the text, the message, the note, the Smith chart, the
// insertion loss plot, the sweep (web/esportaanalisi.cpp); the plots' in the
// order of the views.
const numerotesti = 8;
const testiviste = [1, 5, 6];

// The module's call: { stato, tabella, file, svg: [...], testo } or
// { messaggio, nota }. With `testi` the analysis of those texts; without, the
// last analysis' plots drawn again ({ svg: [...] }), or with `larghezza` null
// its sweep ({ csv }); null if the module has no analysis.
async function caricamodulo() {
    // A module that failed may have been mended on the server since: asked
    // again past a copy the browser kept.
    const risposta = fetch(new URL(nome, import.meta.url), fallito ? { cache: "reload" } : {});
    const codifica = new TextEncoder();
    const decodifica = new TextDecoder();
    return collega(await istanzia(risposta, nome), (e, ingressi, larghezza) => {
        // { esporta: [genere, forma] }: that file of the last analysis.
        if (ingressi?.esporta) {
            const file = e.esporta(...ingressi.esporta) >>> 0;
            if (file === 0) {
                return null;
            }
            const [inizio, lunghezza] = new Uint32Array(e.memory.buffer, file, 2);
            return { file: leggitesto(e.memory, inizio, lunghezza, decodifica) };
        }
        let uscita;
        if (ingressi) {
            const lunghezze = scrivitesti(e.memory, e.spazio, ingressi, codifica, nome);
            new Uint32Array(e.memory.buffer, e.lunghezze() >>> 0, lunghezze.length).set(lunghezze);
            uscita = e.analizza(larghezza) >>> 0;
            if (uscita === 0) {
                throw new RangeError(`${nome}: testi più lunghi di quanto un campo contenga`);
            }
        } else {
            uscita = (larghezza === null ? e.spazzata() : e.grafico(larghezza)) >>> 0;
            if (uscita === 0) {
                return null;
            }
        }
        // rifiuto, then the addresses and the lengths of the texts.
        const parole = new Uint32Array(e.memory.buffer, uscita, 1 + 2 * numerotesti);
        const testo = (k) => leggitesto(e.memory, parole[1 + k], parole[1 + numerotesti + k], decodifica);
        if (parole[0] !== 0) {
            return { messaggio: testo(3), nota: testo(4) };
        }
        if (larghezza === null) {
            return { csv: testo(7) };
        }
        const svg = testiviste.map(testo);
        return ingressi ? {...JSON.parse(testo(0)), svg, testo: testo(2) } : { svg };
    });
}

async function chiamata() {
    try {
        modulo ??= caricamodulo();
        const chiama = await modulo;
        fallito = false;
        collegato = chiama;
        return chiama;
    } catch {
        // Fetched later than the page, the module may miss a network that
        // was there at load: the next opening or change asks again.
        modulo = null;
        collegato = null;
        fallito = true;
        return null;
    }
}

function togli() {
    pannello.tabella.querySelectorAll("tbody").forEach((sezione) => sezione.remove());
}

// What the page's address keeps of the analysis has changed: the options, or
// whether it is open and on which form.
function annuncia() {
    document.dispatchEvent(new CustomEvent("analisicambiata"));
}

// The options' texts as the controls hold them, by name; none before the
// dialog is first built.
export function opzioniattuali() {
    const opzioni = {};
    catalogo.opzioni.forEach((o, k) => {
        if (pannello?.campi[k]) {
            opzioni[o.nome] = pannello.campi[k].value;
        }
    });
    return opzioni;
}

// The form whose column is marked while the dialog is open, else null.
export function formaaperta() {
    return pannello?.finestra.open ? formascelta : null;
}

// Copia, the link and the downloads wait for an analysis that is current.
function comandi(attivi) {
    pannello.copia.disabled = !attivi;
    pannello.collegamento.disabled = !attivi;
    for (const pulsante of pannello.esporta) {
        pulsante.disabled = !attivi;
    }
    pannello.scariche.forEach((scarica, k) => {
        if (attivi && indirizzi[k]) {
            scarica.href = indirizzi[k];
            scarica.removeAttribute("aria-disabled");
        } else {
            scarica.removeAttribute("href");
            scarica.setAttribute("aria-disabled", "true");
        }
    });
}

// The k-th download's object URL for a text, the one before let go of; "#"
// until the text is written.
function indirizzo(k, testo, tipo) {
    lascia(k);
    indirizzi[k] = URL.createObjectURL(new Blob([testo], { type: tipo }));
    return indirizzi[k];
}

function lascia(k) {
    if (indirizzi[k] && indirizzi[k] !== "#") {
        URL.revokeObjectURL(indirizzi[k]);
    }
}

function superata(si) {
    pannello.nota.hidden = !si;
    pannello.contenuto.classList.toggle("superata", si);
    if (si) {
        pannello.contenuto.setAttribute("aria-describedby", "AnalisiSuperata");
    } else {
        pannello.contenuto.removeAttribute("aria-describedby");
    }
}

function svuota(testo) {
    mostrata = false;
    pannello.stato.textContent = testo;
    superata(false);
    togli();
    pannello.grafici.forEach((g) => g.replaceChildren());
    testocopia = "";
    comandi(false);
}

// The plots as the module drew them, each named for a screen reader.
function mostragrafici(svg) {
    svg.forEach((testo, k) => {
        const documento = new DOMParser().parseFromString(testo, "image/svg+xml");
        const disegno = document.importNode(documento.documentElement, true);
        disegno.setAttribute("role", "img");
        disegno.setAttribute("aria-label", catalogo.viste[k].nome);
        pannello.grafici[k].replaceChildren(disegno);
    });
}

function mostra(esito) {
    mostrata = true;
    superata(false);
    togli();
    for (const sezione of esito.tabella) {
        const titolo = elemento("tr", { class: "sezione" }, [
            elemento("th", { colspan: String(1 + catalogo.forme.length), scope: "rowgroup", testo: sezione.titolo }),
        ]);
        const righe = sezione.righe.map(
            (riga) => elemento("tr", {},
                [
                    elemento("th", { scope: "row", testo: riga.voce }),
                    ...riga.testi.map((testo) => elemento("td", { testo })),
                ]),
        );
        pannello.tabella.append(elemento("tbody", {}, [titolo, ...righe]));
    }
    mostragrafici(esito.svg);
    // Each download under the name that says its design; a plot drawn at
    // its own width is saved as it is, a narrower one is drawn again when asked.
    propri = catalogo.viste.every((v) => larghezzadisegno >= v.larghezza) ? esito.svg : null;
    catalogo.viste.forEach((v, k) => {
        pannello.scariche[k].download = esito.file[v.file];
        indirizzo(k, esito.svg[k], "image/svg+xml");
    });
    const csv = catalogo.viste.length;
    pannello.scariche[csv].download = esito.file[catalogo.spazzata];
    nomifile = esito.file;
    // The sweep is written when it is asked for.
    lascia(csv);
    indirizzi[csv] = "#";
    testocopia = esito.testo;
    comandi(true);
}

function ingressi() {
    const opzioni = catalogo.opzioni.map((o, k) => pannello.campi[k]?.value ?? o.predefinita);
    return [...campi, ...opzioni, separatore];
}

async function aggiorna() {
    if (!campi) {
        svuota(testi.nessunarete);
        return;
    }
    const chiama = await chiamata();
    if (!chiama) {
        svuota(testi.nondisponibile);
        return;
    }
    const larghezza = pannello.contenuto.clientWidth;
    let esito;
    try {
        esito = chiama(ingressi(), larghezza);
    } catch {
        // A trap: the next call has a new instance.
        svuota(testi.fallita);
        return;
    }
    if (esito.messaggio === undefined) {
        larghezzadisegno = larghezza;
        pannello.stato.textContent = esito.stato;
        mostra(esito);
    } else if (mostrata) {
        // A refused option: the last analysis stays, said to be of other
        // options, and nothing of it can be copied or saved as if it were current.
        pannello.stato.textContent = esito.messaggio;
        pannello.nota.textContent = esito.nota;
        superata(true);
        comandi(false);
    } else {
        svuota(esito.messaggio);
    }
}

// A form of the analysis on show as a file, written by the module from it.
async function scaricafile(genere, forma) {
    const chiama = await chiamata();
    let esito = null;
    try {
        esito = chiama?.({ esporta: [genere, forma] });
    } catch {
        // A trap: the new instance has no analysis; nothing to download.
    }
    if (!esito) {
        return;
    }
    if (indirizzofile) {
        URL.revokeObjectURL(indirizzofile);
    }
    indirizzofile = URL.createObjectURL(new Blob([esito.file], { type: "text/plain" }));
    const nomefile = nomifile[`${catalogo.forme[forma].chiave}.${catalogo.esportazioni[genere].estensione}`];
    // Inside the dialog, which alone is not inert while it is open.
    const collegamento = elemento("a", { href: indirizzofile, download: nomefile, hidden: "" });
    pannello.finestra.append(collegamento);
    collegamento.click();
    collegamento.remove();
}

async function ridisegna() {
    const chiama = await chiamata();
    const larghezza = pannello.contenuto.clientWidth;
    let esito = null;
    try {
        esito = chiama?.(null, larghezza);
    } catch {
        // A trap: the plot on show stays, drawn for the old width.
    }
    if (esito) {
        larghezzadisegno = larghezza;
        mostragrafici(esito.svg);
    }
}

// Opens the panel on the design of the last "Calcola" (null: none), the
// column of `forma` (0 low-pass, 1 high-pass) marked; `opzioni`, texts by
// name, go into their controls first (a link's).
export async function apri(ultimi, forma, separatoredecimale, opzioni = {}) {
    if (!pannello) {
        costruisci();
    }
    catalogo.opzioni.forEach((o, k) => {
        if (pannello.campi[k] && opzioni[o.nome] !== undefined) {
            pannello.campi[k].value = opzioni[o.nome];
        }
    });
    formascelta = forma;
    if (campi?.join("\n") !== ultimi?.join("\n")) {
        mostrata = false;
    }
    campi = ultimi;
    separatore = separatoredecimale;
    pannello.intestazione.querySelectorAll("th").forEach((th, k) => th.classList.toggle("scelta", k === forma + 1));
    if (!pannello.finestra.open) {
        primadellanalisi = document.activeElement;
        pannello.finestra.showModal();
        pannello.campi.find((c) => c)?.focus();
    }
    annuncia();
    await aggiorna();
}
