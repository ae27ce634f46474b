// The analysis' own module (quorvin-analisi.wasm) under Node against the
// native build: it imports nothing, and gives the page's status line, table
// and file names, the three plots' SVG, the text, the sweep's CSV, the
// refusals and each form's Touchstone file and netlist to the last byte, on
// a table of designs and a seeded spread of field and option texts; plots
// drawn again for another width are the ones drawn at that width from the
// start, each no wider than its own.
//
//   node tests/web/analisi_modulo_prova.mjs MODULE.wasm ANALIZZARIGHE...
//
// More than one ANALIZZARIGHE (GCC and Clang -march=native builds, say) are
// each compared with the module.
import {spawnSync} from "node:child_process";
import {readFileSync} from "node:fs";

const [percorsomodulo, ...nativi] = process.argv.slice(2);
if (!percorsomodulo || nativi.length === 0) {
    console.error("uso: node tests/web/analisi_modulo_prova.mjs MODULE.wasm ANALIZZARIGHE...");
    process.exit(2);
}

const compilato = new WebAssembly.Module(readFileSync(percorsomodulo));
// Loaded on its own by the page, it must need nothing from it.
const importati = WebAssembly.Module.imports(compilato);
if (importati.length > 0) {
    console.error(`FAIL the module imports ${JSON.stringify(importati)}`);
    process.exit(1);
}
const e = (await WebAssembly.instantiate(compilato, {})).exports;
e._initialize?.();
const codifica = new TextEncoder();
const decodifica = new TextDecoder();
// Before any analysis there are no plots to draw again and no sweep to write.
const primadiogni = [e.grafico(0) >>> 0, e.spazzata() >>> 0];

// The texts in, the texts out, as the page does it, the plots as wide as
// `larghezza` (0: each its own), then the sweep asked for.
function analizza(testi, larghezza = 0) {
    const parti = testi.map((t) => codifica.encode(t));
    let posto = e.spazio(parti.reduce((m, p) => m + p.length, 0)) >>> 0;
    for (const parte of parti) {
        new Uint8Array(e.memory.buffer, posto, parte.length).set(parte);
        posto += parte.length;
    }
    new Uint32Array(e.memory.buffer, e.lunghezze() >>> 0, parti.length).set(parti.map((p) => p.length));
    const risposta = leggi(e.analizza(larghezza) >>> 0);
    // The sweep, which the module writes only when asked, for an analysis.
    if (risposta[0] === "0") {
        risposta[7] = leggi(e.spazzata() >>> 0)[7];
    }
    return risposta;
}

// The kind, then the texts in the native tool's order: status line and
// table, SWR plot, text, message, Smith chart, insertion loss plot, sweep;
// the note last, which the native tool does not write.
const numerotesti = 8;
function leggi(uscita) {
    const parole = new Uint32Array(e.memory.buffer, uscita, 1 + 2 * numerotesti);
    const testo = (k) =>
        decodifica.decode(new Uint8Array(e.memory.buffer, parole[1 + k] >>> 0, parole[1 + numerotesti + k]));
    return [
        parole[0] === 0 ? "0" : "1", testo(0), testo(1), testo(2), testo(3), testo(5), testo(6), testo(7), testo(4)
    ];
}

// A form of the last accepted analysis as the page downloads it (genere 0
// Touchstone, 1 SPICE); null when the module refuses.
function esporta(genere, forma) {
    const uscita = e.esporta(genere, forma) >>> 0;
    if (uscita === 0) {
        return null;
    }
    const [inizio, lunghezza] = new Uint32Array(e.memory.buffer, uscita, 2);
    return decodifica.decode(new Uint8Array(e.memory.buffer, inizio, lunghezza));
}

// The analysis, then each form's files as the native tool lists them:
// the low-pass form's Touchstone and netlist, then the high-pass form's.
function analizzaeesporta(testi) {
    const risposta = analizza(testi);
    const file = [];
    for (const forma of [0, 1]) {
        for (const genere of [0, 1]) {
            file.push(risposta[0] === "0" ? esporta(genere, forma) : "");
        }
    }
    // The note, which the native tool does not write, left out.
    return [...risposta.slice(0, 8), ...file];
}

const progetti = [
    ["1", "100", "50"],
    ["14.2", "50", "300"],
    ["7.1", "50", "50"],
    ["0.001", "1000", "0.001"],
    ["1e-300", "1", "1"],
    ["1", "1e-150", "1e-150"],
    ["145.8", "12.5", "75"],
    ["2", "1e6", "1e-6"],
    ["-1", "100", "50"],
    ["1", "-100", "-50"],
    ["", "100", "50"],
    ["1E400", "100", "50"],
];

function ingressi() {
    const righe = [];
    for (const p of progetti) {
        for (const serie of ["E6", "E12", "E24", "E48", "E96"]) {
            righe.push([...p, serie, "5", "100", "401", "100", "1000", "50", "normalizzati", "."]);
        }
    }
    let stato = 20261224;
    const caso = (n) => {
        stato = (stato * 1103515245 + 12345) % 2147483648;
        return stato % n;
    };
    const scegli = (elenco) => elenco[caso(elenco.length)];
    const cifre = (n) => Array.from({ length: n }, () => scegli("0123456789")).join("");
    const numero = (esponente) => {
        const segno = caso(25) === 0 ? "-" : "";
        const intera = cifre(1 + caso(3));
        const decimali = caso(2) ? "." + cifre(caso(12)) : "";
        const e = caso(2) ? scegli("eE") + (caso(2) ? "-" : "") + String(caso(esponente)) : "";
        return segno + intera + decimali + e;
    };
    const sporco = () => Array.from({ length: caso(6) }, () => scegli("0123456789.eE-+, x%")).join("");
    const campo = () => (caso(30) === 0 ? sporco() : numero(caso(4) === 0 ? 300 : 6));
    const opzione = (buone, normale) => (caso(40) === 0 ? sporco() : caso(3) === 0 ? scegli(buone) : normale);
    for (let k = 0; k < 1500; ++k) {
        const RL = campo();
        righe.push([
            campo(),
            RL,
            caso(10) === 0 ? RL : campo(),
            opzione(["E6", "E12", "E24", "E48", "E96", "e12"], "E12"),
            opzione(["0", "1", "2.5", "10", "20", "50", "51"], "5"),
            opzione(["1e-3", "1", "1500", "1e6", "1e7"], "100"),
            opzione(["2", "3", "17", "101", "402", "1"], "401"),
            opzione(["1", "20", "250", "1e6", "0.5", "1e7"], "100"),
            opzione(["1", "300", "5000", "1e6", "0", "2e6"], "1000"),
            opzione(["75", "1", "1e-3", "1e6", "0", "2e6", "1e-300"], "50"),
            opzione(["ideali", "normalizzati", "Ideali", ""], "normalizzati"),
            scegli([".", ",", "\u066b"]),
        ]);
    }
    return righe;
}

const righe = ingressi();
const byte = (t) => Buffer.byteLength(t, "utf8");
const ingressonativo = Buffer.from(righe.map((r) => r.map((t) => `${byte(t)}:${t}`).join("")).join(""), "utf8");

// The native tool's answers: per case the kind, then four texts.
function nativo(programma) {
    const r = spawnSync(programma, ["--pagina", "--esportazioni"], { input: ingressonativo, maxBuffer: 1 << 30 });
    if (r.status !== 0) {
        console.error(`${programma}: ${r.stderr || r.error}`);
        process.exit(1);
    }
    const b = r.stdout;
    const risposte = [];
    let pos = 0;
    const riga = () => {
        const fine = b.indexOf(10, pos);
        const t = b.subarray(pos, fine).toString("utf8");
        pos = fine + 1;
        return t;
    };
    for (let k = 0; k < righe.length; ++k) {
        const risposta = [riga()];
        for (let j = 1; j < nomi.length; ++j) {
            const n = Number(riga());
            risposta.push(b.subarray(pos, pos + n).toString("utf8"));
            pos += n + 1;
        }
        risposte.push(risposta);
    }
    return risposte;
}

const nomi = [
    "esito", "stato, tabella e file", "SVG del ROS", "testo", "messaggio", "SVG della carta di Smith",
    "SVG della perdita", "CSV della spazzata", "Touchstone passa-basso", "SPICE passa-basso", "Touchstone passa-alto",
    "SPICE passa-alto"
];
let errori = 0;
let analizzate = 0;
if (primadiogni.some((u) => u !== 0)) {
    console.error("FAIL plots or a sweep before any analysis");
    ++errori;
}
// Before any analysis there is nothing to export.
if (e.esporta(0, 0) >>> 0 !== 0) {
    console.error("FAIL an export before any analysis");
    ++errori;
}
const modulo = righe.map((r) => analizzaeesporta(r));
for (const programma of nativi) {
    const risposte = nativo(programma);
    righe.forEach((r, k) => {
        const m = modulo[k];
        const n = risposte[k];
        analizzate += m[0] === "0" ? 1 : 0;
        for (let j = 0; j < nomi.length; ++j) {
            if (m[j] !== n[j] && ++errori <= 20) {
                console.error(`FAIL ${JSON.stringify(r)}: ${nomi[j]} differs from ${programma}`);
            }
        }
        if (m[0] === "0") {
            JSON.parse(m[1]);
        }
    });
}
// The plots for the page's box: each as wide as asked, from the narrowest
// it can be drawn to its own width (640, 480 for the Smith chart), which it
// never exceeds; drawn again at another width, the same as drawn at that
// width at once.
const esempio = ["14.2", "50", "300", "E24", "5", "100", "401", "100", "1000", "50", "normalizzati", "."];
const propri = analizza(esempio);
for (const [posto, propria] of [[2, 640], [5, 480], [6, 640]]) {
    for (const chiesta of [100, 280, 320, 361, 479, 480, 481, 639, 640, 5000]) {
        const attesa = Math.min(Math.max(chiesta, 280), propria);
        const svg = analizza(esempio, chiesta)[posto];
        const larghezza = /<svg [^>]*width="([^"]*)"/.exec(svg)?.[1];
        if (larghezza !== String(attesa) || (attesa === propria) !== (svg === propri[posto])) {
            console.error(`FAIL ${nomi[posto]} asked ${chiesta} wide is ${larghezza} wide`);
            ++errori;
        }
        analizza(esempio, 777);
        if (leggi(e.grafico(chiesta) >>> 0)[posto] !== svg) {
            console.error(`FAIL ${nomi[posto]} drawn again ${chiesta} wide differs from the one drawn at once`);
            ++errori;
        }
    }
}
// After a refusal the last accepted analysis stays the module's: its plot
// can be drawn again, and the refusal comes with the note of its options.
const accettata =
    analizza(["1", "100", "50", "E24", "2.5", "100", "401", "100", "1000", "50", "normalizzati", "."], 500);
analizza(["1", "100", "50", "E24", "60", "100", "401", "100", "1000", "50", "normalizzati", "."]);
const nota = leggi(e.analizza(0) >>> 0)[8];
const attesa = "Tabella e grafici restano quelli delle ultime opzioni valide (serie E24, tolleranza 2.5\u00a0%, " +
    "potenza 100\u00a0W, QL 100, QC 1000): correggi l'opzione per aggiornarli.";
if (nota !== attesa) {
    console.error(`FAIL the note after a refused option: ${nota}`);
    ++errori;
}
if (leggi(e.grafico(500) >>> 0)[2] !== accettata[2]) {
    console.error("FAIL the plot drawn again after a refusal is not the last accepted one");
    ++errori;
}
if (leggi(e.spazzata() >>> 0)[7] !== accettata[7]) {
    console.error("FAIL the sweep after a refusal is not the last accepted one's");
    ++errori;
}
// Any script can call the exports: a space or a text larger than a field can
// hold is refused (0), never served from address 0, and the module goes on.
const campo = 3 * 32767;
const conlunghezze = (lunghezze) => {
    e.spazio(16);
    new Uint32Array(e.memory.buffer, e.lunghezze() >>> 0, lunghezze.length).set(lunghezze);
    return e.analizza(0);
};
const ostili = [
    ["spazio oltre i testi", () => e.spazio(0x7fffffff)],
    ["analizza con un campo oltre", () => conlunghezze([campo + 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])],
    ["analizza con un separatore oltre", () => conlunghezze([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9])],
    ["analizza con testi oltre lo spazio", () => conlunghezze([10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])],
    ["esporta un genere che non c'è", () => e.esporta(2, 0)],
    ["esporta una forma che non c'è", () => e.esporta(0, 2)],
    ["esporta oltre i 31 bit", () => e.esporta(0xffffffff, 0xffffffff)],
];
for (const [nome, chiamata] of ostili) {
    if (chiamata() >>> 0 !== 0) {
        console.error(`FAIL ${nome}: not refused`);
        ++errori;
    }
}
if (e.spazio(0) >>> 0 === 0) {
    console.error("FAIL an empty space is at address 0");
    ++errori;
}
if (JSON.stringify(analizzaeesporta(righe[0])) !== JSON.stringify(modulo[0])) {
    console.error("FAIL the module changed its answer after the refused calls");
    ++errori;
}
if (errori > 0) {
    console.error(`${errori} differences`);
    process.exit(1);
}
console.log(
    `the module's analysis equals ${nativi.join(" and ")} byte for byte on ${righe.length} inputs ` +
        `(${analizzate / nativi.length} analysed)`,
);
