// The compiled module under Node: the shared table of cases, then the same
// outcomes as the native build on many more inputs, to the last byte.
//
//   node tests/web/modulo_prova.mjs MODULE.wasm CALCOLARIGHE
import {spawnSync} from "node:child_process";
import {readFileSync, readdirSync} from "node:fs";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";

import {apri, tipimessaggio} from "../../web/apri.js";

const radice = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const [percorsomodulo, nativo, ...altro] = process.argv.slice(2);
if (!percorsomodulo || !nativo || altro.length > 0) {
    console.error("uso: node tests/web/modulo_prova.mjs MODULE.wasm CALCOLARIGHE");
    process.exit(2);
}
const byte = readFileSync(percorsomodulo);
const calcolo = await apri(byte);
const { casi } = JSON.parse(readFileSync(join(radice, "data/casi.json"), "utf8"));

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
    const zeri = "0".repeat(5000);
    const nove = "9".repeat(10000);
    righe.push(["1", `1${zeri}`, `0.${zeri}1`, "."]);
    righe.push([`0.${nove}`, "100", "50", ","]);
    return righe;
}

const esa = (testo) => Buffer.from(testo, "utf8").toString("hex");
const riga = (e) => [String(tipimessaggio.indexOf(e.messaggio?.tipo ?? null)), ...e.testi.map(esa),
    esa(e.messaggio?.testo ?? "")]
                        .join(" ");

const righe = ingressi();
const tabellanativa = righe.map((r) => r.map(esa).join(" ")).join("\n") + "\n";
const eseguinativo = () => {
    const r = spawnSync(nativo, [], { input: tabellanativa, maxBuffer: 1 << 28, encoding: "utf8" });
    if (r.status !== 0) {
        console.error(r.stderr || r.error);
        process.exit(1);
    }
    return r.stdout;
};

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
    const { testi, messaggio } = calcolo(...c.campi, ".");
    const e = { testi, messaggio };
    const atteso = c.rifiuto ? { testi: ["", "", "", "", "", ""], messaggio: { tipo: "rifiuto", testo: c.rifiuto } } :
                               { testi: c.caselle, messaggio: c.avviso ? { tipo: "avviso", testo: c.avviso } : null };
    if (JSON.stringify(e) !== JSON.stringify(atteso)) {
        segnala(`caso "${c.nome}": ${JSON.stringify(e)}\n  atteso ${JSON.stringify(atteso)}`);
    }
}
console.log(`${casi.length} cases of the table on the module`);

const uscitanativa = eseguinativo().split("\n");
righe.forEach((r, k) => {
    const modulo = riga(calcolo(...r));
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
