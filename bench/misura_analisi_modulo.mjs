// Figures only: microseconds per analysis of a network (401 points) through
// the WebAssembly module under Node, alone and with each of its writings.
//
//   node bench/misura_analisi_modulo.mjs MODULE.wasm PASSES
import {readFileSync} from "node:fs";

const [percorsomodulo, passi] = process.argv.slice(2);
if (!percorsomodulo || !(Number(passi) > 0)) {
    console.error("uso: node bench/misura_analisi_modulo.mjs MODULE.wasm PASSI");
    process.exit(2);
}
const { instance } = await WebAssembly.instantiate(readFileSync(percorsomodulo), {});
const e = instance.exports;
e._initialize?.();

// Bands of every kind: both edges, down to 0, no upper end, none at all.
const progetti = [
    ["1", "100", "50"],
    ["14.2", "50", "300"],
    ["7.1", "50", "50"],
    ["0.001", "1000", "0.001"],
    ["145.8", "12.5", "75"],
    ["21", "70", "50"],
];
const codificati = progetti.map((p) => [...p, "E12", "5", "100", "401", "."].map((t) => Buffer.from(t, "utf8")));
// `quali` as the export takes it: 8 none of the writings, 0 all three.
const analizza = (parti, quali) => {
    let posto = e.spazioanalisi(parti.reduce((m, p) => m + p.length, 0));
    for (const parte of parti) {
        new Uint8Array(e.memory.buffer, posto, parte.length).set(parte);
        posto += parte.length;
    }
    e.analizza(...parti.map((p) => p.length), quali);
};

const n = Number(passi);
const intestazione = `WebAssembly under Node ${process.versions.node} (V8 ${process.versions.v8})`;
console.log(`${intestazione}, ${progetti.length} designs x ${n}, 401 points:`);
const modi = [
    [8, "the analysis alone"],
    [1, "with its JSON"],
    [3, "with its JSON and SVG"],
    [0, "with its JSON, SVG and text"],
];
for (const [quali, cosa] of modi) {
    codificati.forEach((p) => analizza(p, quali));
    const inizio = process.hrtime.bigint();
    for (let k = 0; k < n; ++k) {
        codificati.forEach((p) => analizza(p, quali));
    }
    const ns = Number(process.hrtime.bigint() - inizio) / (n * progetti.length);
    console.log(`  ${cosa}: ${(ns / 1000).toFixed(1)} µs per analysis`);
}
