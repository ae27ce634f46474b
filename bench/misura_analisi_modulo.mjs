// Figures only: microseconds per analysis of a network (401 points) through
// the WebAssembly module under Node, as the page asks for it: one call for
// the status line, the table, the plots and the text, the plots alone drawn
// again for a box of another width, and the sweep written for a download.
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
const codificati = progetti.map((p) => [...p, "E12", "5", "100", "401", "100", "1000", "50", "normalizzati", "."].map(
                                    (t) => Buffer.from(t, "utf8")));
const analizza = (parti) => {
    let posto = e.spazio(parti.reduce((m, p) => m + p.length, 0)) >>> 0;
    for (const parte of parti) {
        new Uint8Array(e.memory.buffer, posto, parte.length).set(parte);
        posto += parte.length;
    }
    new Uint32Array(e.memory.buffer, e.lunghezze() >>> 0, parti.length).set(parti.map((p) => p.length));
    e.analizza(640);
};

const n = Number(passi);
const intestazione = `WebAssembly under Node ${process.versions.node} (V8 ${process.versions.v8})`;
console.log(`${intestazione}, ${progetti.length} designs x ${n}, 401 points:`);
const modi = [
    [(p) => analizza(p), "the analysis with its table, plots and text (one change)"],
    [(p) => (analizza(p), e.grafico(360)), "the same, then its plots drawn again (a resize)"],
    [(p) => (analizza(p), e.spazzata()), "the same, then its sweep as CSV (a download)"],
];
for (const [chiama, cosa] of modi) {
    codificati.forEach(chiama);
    const inizio = process.hrtime.bigint();
    for (let k = 0; k < n; ++k) {
        codificati.forEach(chiama);
    }
    const ns = Number(process.hrtime.bigint() - inizio) / (n * progetti.length);
    console.log(`  ${cosa}: ${(ns / 1000).toFixed(1)} µs per analysis`);
}
