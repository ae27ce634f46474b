// Figures only: nanoseconds per "Calcola" on the table of cases, through the
// WebAssembly module under Node (with the page's apri.js, and the export
// alone) and through the native build (misura_calcolarighe).
//
//   node bench/misura_modulo.mjs MODULE.wasm MISURA_CALCOLARIGHE PASSES
import {spawnSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";

import {apri} from "../web/apri.js";

const radice = join(dirname(fileURLToPath(import.meta.url)), "..");
const [percorsomodulo, nativo, passi] = process.argv.slice(2);
if (!percorsomodulo || !nativo || !(Number(passi) > 0)) {
    console.error("uso: node bench/misura_modulo.mjs MODULE.wasm MISURA_CALCOLARIGHE PASSI");
    process.exit(2);
}
const byte = readFileSync(percorsomodulo);
const calcolo = await apri(byte);
const { casi } = JSON.parse(readFileSync(join(radice, "data/casi.json"), "utf8"));

// The table of cases only, as the command meets it in use, not long texts.
const n = Number(passi);
const tabella = casi.map((c) => [...c.campi, "."]);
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
const conjs = pertabella((r) => calcolo(...r));
// The export alone, on texts already in the module's memory.
const { instance } = await WebAssembly.instantiate(byte, {});
const e = instance.exports;
e._initialize?.();
const codificate = tabella.map((r) => r.map((t) => Buffer.from(t, "utf8")));
const nudo = pertabella((_, k) => {
    const parti = codificate[k];
    let posto = e.spazio(parti.reduce((m, p) => m + p.length, 0)) >>> 0;
    for (const parte of parti) {
        new Uint8Array(e.memory.buffer, posto, parte.length).set(parte);
        posto += parte.length;
    }
    e.elabora(parti[0].length, parti[1].length, parti[2].length, parti[3].length);
});
console.log(
    `WebAssembly under Node ${process.versions.node} (V8 ${process.versions.v8}), ${tabella.length} cases x ${n}:`);
console.log(`  with the page's apri.js (texts in and out): ${conjs.toFixed(0)} ns per call`);
console.log(`  the exported elabora alone: ${nudo.toFixed(0)} ns per call`);
const righe = tabella.map((r) => r.map((t) => t + "\0").join("")).join("");
const r = spawnSync(nativo, [String(n)], { input: righe, encoding: "utf8" });
console.log(`native (${nativo}): ${r.stdout.trim()}`);
if (r.status !== 0) {
    console.error(r.stderr || r.error);
}
process.exit(r.status ?? 1);
