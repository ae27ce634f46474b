// The compiled module under Node: the shared table of cases, then the same
// outcomes as the native build on many more inputs, to the last byte.
//
//   node tests/web/modulo_prova.mjs MODULE.wasm CALCOLARIGHE            the tests
//   node tests/web/modulo_prova.mjs MODULE.wasm CALCOLARIGHE --tempo N  time per call, both builds
import { spawnSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { apri } from "../../web/calcola.js";

const radice = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const [percorsomodulo, nativo, opzione, passi] = process.argv.slice(2);
if (!percorsomodulo || !nativo || (opzione && (opzione !== "--tempo" || !(Number(passi) > 0)))) {
    console.error("uso: node tests/web/modulo_prova.mjs MODULE.wasm CALCOLARIGHE [--tempo N]");
    process.exit(2);
}
const byte = readFileSync(percorsomodulo);
const calcola = await apri(byte);
const { casi } = JSON.parse(readFileSync(join(radice, "tests/support/casi.json"), "utf8"));

// Inputs: the table, the fuzz seeds, and a seeded spread of texts.
function ingressi() {
    const righe = casi.map((c) => [...c.campi, "."]);
    const semi = join(radice, "fuzz/corpus/fuzz_calcola");
    for (const nome of readdirSync(semi).sort()) {
        const campi = readFileSync(join(semi, nome), "latin1").split("\n");
        righe.push([campi[0] ?? "", campi[1] ?? "", campi.slice(2).join("\n"), "."]);
    }
    let stato = 20261222;
    const caso = (n) => {
        stato = (stato * 1103515245 + 12345) % 2147483648;
        return stato % n;
    };
    const scegli = (testo) => testo[caso(testo.length)];
    const cifre = (n) => Array.from({ length: n }, () => scegli("0123456789")).join("");
    const numero = () => {
        const segno = caso(5) === 0 ? "-" : "";
        const intera = cifre(caso(4));
        const decimali = caso(2) ? "." + cifre(caso(18)) : "";
        const esponente = caso(2) ? scegli("eE") + (caso(2) ? "-" : "") + String(caso(340)) : "";
        return segno + (intera || decimali ? intera + decimali : "1") + esponente;
    };
    const sporco = () => Array.from({ length: caso(8) }, () => scegli("0123456789.eE-0 +,µx")).join("");
    const campo = () => (caso(8) === 0 ? sporco() : numero());
    for (let k = 0; k < 20000; ++k) {
        const RL = campo();
        righe.push([campo(), RL, caso(10) === 0 ? RL : campo(), scegli([".", ",", "\u066b"])]);
    }
    righe.push(["1", "1" + "0".repeat(5000), "0." + "0".repeat(5000) + "1", "."]);
    righe.push(["0." + "9".repeat(10000), "100", "50", ","]);
    return righe;
}

const esa = (testo) => Buffer.from(testo, "utf8").toString("hex");
const codice = { rifiuto: "1", avviso: "2" };
const riga = (e) => [codice[e.messaggio?.tipo] ?? "0", ...e.testi.map(esa), esa(e.messaggio?.testo ?? "")].join(" ");

const righe = ingressi();
const tabellanativa = righe.map((r) => r.map(esa).join(" ")).join("\n") + "\n";
const eseguinativo = (argomenti) => {
    const r = spawnSync(nativo, argomenti, { input: tabellanativa, maxBuffer: 1 << 28, encoding: "utf8" });
    if (r.status !== 0) {
        console.error(r.stderr || r.error);
        process.exit(1);
    }
    return r.stdout;
};

if (opzione === "--tempo") {
    // The same table through both builds: the table of cases only, as the
    // command meets it in use, not the long texts.
    const n = Number(passi);
    const tabella = righe.slice(0, casi.length);
    const pertabella = (passo) => {
        for (let k = 0; k < 3; ++k) {
            tabella.forEach(passo);
        }
        const inizio = process.hrtime.bigint();
        for (let p = 0; p < n; ++p) {
            tabella.forEach(passo);
        }
        return Number(process.hrtime.bigint() - inizio) / (n * tabella.length);
    };
    const conjs = pertabella((r) => calcola(...r));
    // The export alone, on texts already in the module's memory.
    const { instance } = await WebAssembly.instantiate(byte, {});
    const e = instance.exports;
    e._initialize?.();
    const codificate = tabella.map((r) => r.map((t) => Buffer.from(t, "utf8")));
    const nudo = pertabella((_, k) => {
        const parti = codificate[k];
        let posto = e.spazio(parti.reduce((m, p) => m + p.length, 0));
        for (const parte of parti) {
            new Uint8Array(e.memory.buffer, posto, parte.length).set(parte);
            posto += parte.length;
        }
        e.calcola(parti[0].length, parti[1].length, parti[2].length, parti[3].length);
    });
    console.log(`WebAssembly under Node ${process.versions.node} (V8 ${process.versions.v8}), ${tabella.length} cases x ${n}:`);
    console.log(`  with the page's calcola.js (texts in and out): ${conjs.toFixed(0)} ns per call`);
    console.log(`  the exported calcola alone: ${nudo.toFixed(0)} ns per call`);
    const soloTabella = tabella.map((r) => r.map(esa).join(" ")).join("\n") + "\n";
    const r = spawnSync(nativo, ["--tempo", String(n)], { input: soloTabella, encoding: "utf8" });
    console.log(`native (${nativo}): ${r.stdout.trim()}`);
    process.exit(r.status ?? 1);
}

let errori = 0;
const segnala = (testo) => {
    if (++errori <= 20) {
        console.error(testo);
    }
};

// The page gives the module nothing: it must import nothing at all.
const modulo = new WebAssembly.Module(byte);
const importati = WebAssembly.Module.imports(modulo);
if (importati.length > 0) {
    segnala(`the module imports ${JSON.stringify(importati)}`);
}
const esportati = WebAssembly.Module.exports(modulo).map((e) => e.name).sort();
console.log(`module: ${byte.length} bytes, ${importati.length} imports, exports ${esportati.join(", ")}`);

for (const c of casi) {
    const e = calcola(...c.campi, ".");
    const atteso = c.rifiuto
        ? { testi: ["", "", "", "", "", ""], messaggio: { tipo: "rifiuto", testo: c.rifiuto } }
        : { testi: c.caselle, messaggio: c.avviso ? { tipo: "avviso", testo: c.avviso } : null };
    if (JSON.stringify(e) !== JSON.stringify(atteso)) {
        segnala(`caso "${c.nome}": ${JSON.stringify(e)}\n  atteso ${JSON.stringify(atteso)}`);
    }
}
console.log(`${casi.length} cases of the table on the module`);

const uscitanativa = eseguinativo([]).split("\n");
righe.forEach((r, k) => {
    const modulo = riga(calcola(...r));
    if (modulo !== uscitanativa[k]) {
        segnala(`input ${JSON.stringify(r)}:\n  module ${modulo}\n  native ${uscitanativa[k]}`);
    }
});
console.log(`${righe.length} inputs compared with the native build`);

if (errori > 0) {
    console.error(`${errori} differences`);
    process.exit(1);
}
console.log("OK");
