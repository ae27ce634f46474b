// "Analisi della rete" on the page: a dialog built on its first opening, which
// loads the analysis' own module, quorvin-analisi.wasm, then. Every text and
// the plot come from the module (tabellaanalisi, by the same rules as the
// window's); the handlers only pass texts in and show what comes back.

const nomiserie = ["E6", "E12", "E24", "E48", "E96"];
const nessunarete = "Nessuna rete da analizzare: premi «Calcola» nella finestra principale.";
const intestazioni = ["Voce", "Passa basso C-L-C", "Passa alto L1-C1-L1"];

let pannello = null; // the dialog's parts, once built
let modulo = null;   // the promise of the module's analysis
let campi = null;    // the field texts of the last "Calcola" that wrote the results
let separatore = ".";
let mostrata = false; // whether the table shows an analysis of these texts
let indirizzosvg = null;
let testocopia = "";         // the whole analysis as text, for "Copia"
let primadellanalisi = null; // where the focus goes back to once it is closed
let larghezzadisegno = 0;    // the plot box's width the plot on show was drawn for

function elemento(tipo, proprieta = {}, figli = []) {
    const e = document.createElement(tipo);
    for (const [nome, valore] of Object.entries(proprieta)) {
        if (nome === "testo") {
            e.textContent = valore;
        } else {
            e.setAttribute(nome, valore);
        }
    }
    e.append(...figli);
    return e;
}

function campoopzione(id, didascalia, valore, unita) {
    const campo = elemento("input", {
        id,
        type: "text",
        value: valore,
        inputmode: "decimal",
        maxlength: "32",
        autocomplete: "off",
        spellcheck: "false",
        "aria-describedby": `${id}Unita`,
    });
    return elemento("span", { class: "opzione" }, [
        elemento("label", { "for": id, testo: didascalia }),
        campo,
        elemento("span", { id: `${id}Unita`, testo: unita }),
    ]);
}

function costruisci() {
    const serie = elemento(
        "select",
        { id: "AnalisiSerie" },
        nomiserie.map((nome) => elemento("option", { value: nome, testo: nome })),
    );
    serie.value = "E12";
    const opzioneserie = elemento("span", { class: "opzione" }, [
        elemento("label", { "for": "AnalisiSerie", testo: "Serie" }),
        serie,
    ]);
    const opzionetolleranza = campoopzione("AnalisiTolleranza", "Tolleranza ±", "5", "%");
    const opzionepotenza = campoopzione("AnalisiPotenza", "Potenza sul carico", "100", "W");
    const tolleranza = opzionetolleranza.querySelector("input");
    const potenza = opzionepotenza.querySelector("input");
    const stato = elemento("p", { id: "AnalisiStato", role: "status" });
    const intestazione = elemento(
        "tr",
        {},
        intestazioni.map((testo) => elemento("th", { scope: "col", testo })),
    );
    const tabella = elemento("table", { id: "AnalisiTabella" }, [
        elemento("caption", { testo: "Analisi delle due forme" }),
        elemento("thead", {}, [intestazione]),
    ]);
    const grafico = elemento("figure", { id: "AnalisiGrafico" });
    const contenuto = elemento("div", { class: "contenuto" }, [tabella, grafico]);
    const scarica = elemento("a", {
        id: "AnalisiScaricaSVG",
        class: "comando",
        download: "analisi.svg",
        testo: "Scarica il grafico SVG",
    });
    const copia = elemento("button", { id: "AnalisiCopia", class: "comando", type: "button", testo: "Copia" });
    const chiudi = elemento("button", { id: "AnalisiChiudi", class: "comando", type: "button", testo: "Chiudi" });
    const finestra = elemento("dialog", { id: "Analisi", "aria-labelledby": "AnalisiTitolo" }, [
        elemento("h2", { id: "AnalisiTitolo", testo: "Analisi della rete" }),
        elemento("div", { class: "opzioni" }, [opzioneserie, opzionetolleranza, opzionepotenza]),
        stato,
        contenuto,
        elemento("div", { class: "comandi" }, [copia, scarica, chiudi]),
    ]);
    document.body.append(finestra);

    pannello = {
        finestra,
        serie,
        tolleranza,
        potenza,
        stato,
        tabella,
        intestazione,
        contenuto,
        grafico,
        copia,
        scarica
    };
    serie.addEventListener("change", aggiorna);
    tolleranza.addEventListener("input", aggiorna);
    potenza.addEventListener("input", aggiorna);
    copia.addEventListener("click", () => navigator.clipboard.writeText(testocopia).catch(() => {}));
    chiudi.addEventListener("click", () => finestra.close());
    finestra.addEventListener("close", () => primadellanalisi?.focus?.({ preventScroll: true }));
    // A turned phone or a resized window: the plot drawn again for the new width.
    new ResizeObserver(() => {
        if (finestra.open && mostrata && contenuto.clientWidth !== larghezzadisegno) {
            aggiorna();
        }
    }).observe(contenuto);
}

// Writes the texts one after the other into the space the module gives.
function scrivi(memory, spazio, parti) {
    // Addresses are unsigned: above 2 GiB a signed read would write nowhere.
    let posto = spazio(parti.reduce((n, parte) => n + parte.length, 0)) >>> 0;
    if (posto === 0) {
        throw new RangeError("quorvin-analisi.wasm: testi fuori dallo spazio");
    }
    for (const parte of parti) {
        new Uint8Array(memory.buffer).set(parte, posto);
        posto += parte.length;
    }
    return parti.map((parte) => parte.length);
}

async function caricamodulo() {
    const risposta = await fetch(new URL("quorvin-analisi.wasm", import.meta.url));
    if (!risposta.ok) {
        throw new Error(`quorvin-analisi.wasm: ${risposta.status}`);
    }
    const { instance } = await WebAssembly.instantiate(await risposta.arrayBuffer(), {});
    const { memory, spaziotabella, tabellaanalisi, spazioanalisi, analizza, _initialize } = instance.exports;
    if (_initialize) {
        _initialize();
    }
    const codifica = new TextEncoder();
    const decodifica = new TextDecoder();
    const leggi = (inizio, lunghezza) => decodifica.decode(new Uint8Array(memory.buffer, inizio, lunghezza));
    // testi: f, RL, Rs, series, tolerance, power, separator. The table comes
    // from one export; the plot, as wide as `larghezza` (pixels), and the
    // clipboard's text from the other, for the plot's default number of points.
    const svgetesto = 6; // the plot (2) and the text (4), the JSON left out
    return function(testi, larghezza) {
        const parti = testi.map((testo) => codifica.encode(testo));
        const tabella = tabellaanalisi(...scrivi(memory, spaziotabella, parti)) >>> 0;
        if (tabella === 0) {
            throw new RangeError("quorvin-analisi.wasm: testi fuori dallo spazio");
        }
        const esito = JSON.parse(leggi(...new Uint32Array(memory.buffer, tabella, 2)));
        if (esito.messaggio !== undefined) {
            return esito;
        }
        const punti = codifica.encode("401");
        const uscita =
            analizza(...scrivi(memory, spazioanalisi, [...parti.slice(0, 6), punti, parti[6]]), svgetesto, larghezza)
            >>> 0;
        if (uscita === 0) {
            throw new RangeError("quorvin-analisi.wasm: testi fuori dallo spazio");
        }
        // rifiuto, then the addresses and lengths of the JSON, the SVG, the text and the message.
        const parole = new Uint32Array(memory.buffer, uscita, 9);
        return {...esito, svg: leggi(parole[2], parole[6]), testo: leggi(parole[3], parole[7]) };
    };
}

function togli() {
    pannello.tabella.querySelectorAll("tbody").forEach((sezione) => sezione.remove());
}

function svuota(testo) {
    mostrata = false;
    pannello.stato.textContent = testo;
    togli();
    pannello.grafico.replaceChildren();
    pannello.scarica.removeAttribute("href");
    pannello.scarica.setAttribute("aria-disabled", "true");
    pannello.copia.disabled = true;
    testocopia = "";
}

function mostra(esito) {
    mostrata = true;
    const [f, RL, Rs] = campi;
    pannello.stato.textContent = `Rete dell'ultimo «Calcola»: f = ${f} MHz, RL = ${RL} Ω, Rs = ${Rs} Ω.`;
    togli();
    for (const sezione of esito.tabella) {
        const titolo = elemento("tr", { class: "sezione" }, [
            elemento("th", { colspan: "3", scope: "rowgroup", testo: sezione.titolo }),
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

    const documento = new DOMParser().parseFromString(esito.svg, "image/svg+xml");
    const svg = document.importNode(documento.documentElement, true);
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", "Grafico del ROS in funzione della frequenza");
    if (!svg.hasAttribute("viewBox")) {
        svg.setAttribute("viewBox", `0 0 ${svg.getAttribute("width")} ${svg.getAttribute("height")}`);
    }
    pannello.grafico.replaceChildren(svg);
    if (indirizzosvg) {
        URL.revokeObjectURL(indirizzosvg);
    }
    indirizzosvg = URL.createObjectURL(new Blob([esito.svg], { type: "image/svg+xml" }));
    pannello.scarica.href = indirizzosvg;
    pannello.scarica.removeAttribute("aria-disabled");
    testocopia = esito.testo;
    pannello.copia.disabled = false;
}

async function aggiorna() {
    if (!campi) {
        svuota(nessunarete);
        return;
    }
    let analizza;
    try {
        modulo ??= caricamodulo();
        analizza = await modulo;
    } catch {
        // Fetched later than the page, the module may miss a network that
        // was there at load: the next opening or change asks again.
        modulo = null;
        svuota("L'analisi non è disponibile: quorvin-analisi.wasm non è arrivato o non si avvia.");
        return;
    }
    const { serie, tolleranza, potenza } = pannello;
    const larghezza = pannello.contenuto.clientWidth;
    const esito = analizza([...campi, serie.value, tolleranza.value, potenza.value, separatore], larghezza);
    if (esito.messaggio === undefined) {
        larghezzadisegno = larghezza;
        mostra(esito);
    } else if (mostrata) {
        // A refused option leaves the last analysis of the same design on show.
        pannello.stato.textContent = esito.messaggio;
    } else {
        svuota(esito.messaggio);
    }
}

// Opens the panel on the design of the last "Calcola" (null: none), the
// column of `forma` (0 low-pass, 1 high-pass) marked.
export async function apri(ultimi, forma, separatoredecimale) {
    if (!pannello) {
        costruisci();
    }
    modulo ??= caricamodulo();
    if (campi?.join("\n") !== ultimi?.join("\n")) {
        mostrata = false;
    }
    campi = ultimi;
    separatore = separatoredecimale;
    pannello.intestazione.querySelectorAll("th").forEach((th, k) => th.classList.toggle("scelta", k === forma + 1));
    if (!pannello.finestra.open) {
        primadellanalisi = document.activeElement;
        pannello.finestra.showModal();
        pannello.serie.focus();
    }
    await aggiorna();
}
