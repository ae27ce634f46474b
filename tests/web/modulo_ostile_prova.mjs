// The compiled module called as a hostile script would call it: texts longer
// than any field, memory run out, addresses above 2 GiB, _initialize again.
// Each case must be refused or trap, never answer with garbage, and the page's
// glue must then answer the whole table of cases as if nothing had happened.
//
//   node tests/web/modulo_ostile_prova.mjs MODULE.wasm
import {readFileSync} from "node:fs";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";

import {apri} from "../../web/apri.js";

const radice = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const [percorsomodulo] = process.argv.slice(2);
if (!percorsomodulo) {
    console.error("uso: node tests/web/modulo_ostile_prova.mjs MODULE.wasm");
    process.exit(2);
}
const byte = readFileSync(percorsomodulo);
const { casi } = JSON.parse(readFileSync(join(radice, "data/casi.json"), "utf8"));

// Every instance the glue makes, so that a case can reach its exports as any
// script on the page could reach its own instance.
const istanze = [];
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async (...argomenti) => {
    const risultato = await instantiate(...argomenti);
    istanze.push(risultato.instance);
    return risultato;
};
const Instance = WebAssembly.Instance;
WebAssembly.Instance = function(...argomenti) {
    const istanza = new Instance(...argomenti);
    istanze.push(istanza);
    return istanza;
};

const PAGINA = 65536;
const GiB = 2 ** 30;
const MiB = 2 ** 20;
const massimocampo = 3 * 32767; // UTF-8 bytes of a field full of three-byte characters

// What the glue does with a text: its outcome, or the kind of error it threw.
function prova(calcolo, ...testi) {
    try {
        return calcolo(...testi);
    } catch (errore) {
        return { errore: errore.constructor.name };
    }
}

// Grows the memory by as many pages as it takes, in as large steps as the
// engine grants; the pages it could not get.
function cresci(memoria, pagine) {
    for (let passo = pagine; pagine > 0 && passo > 0;) {
        try {
            memoria.grow(Math.min(passo, pagine));
            pagine -= Math.min(passo, pagine);
        } catch {
            passo = Math.floor(passo / 2);
        }
    }
    return pagine;
}

const iniziali = ["1", "100", "50", "."];
const lungo = (n) => "0".repeat(n - 1) + "1"; // reads 1, as f does at start

// Each case gets a fresh glue; `ostile` does its worst and gives back what
// the glue or the exports answered, to be compared with `atteso`.
const casiostili = [
    {
        nome: "spazio oltre ogni campo",
        ostile: (_, e) => [e.spazio(0x7fff0000), e.spazio(0x7fffffff), e.spazio(0xffffffff), e.spazio(GiB)],
        atteso: [0, 0, 0, 0],
    },
    {
        nome: "spazio grande, poi troppo grande",
        ostile: (_, e) => [e.spazio(100) !== 0, e.spazio(3 * massimocampo + 9), e.elabora(1, 3, 2, 1)],
        atteso: [true, 0, 0],
    },
    {
        nome: "lunghezze oltre il campo o il separatore",
        ostile: (_, e) => {
            e.spazio(3 * massimocampo + 8);
            const lunghezze = [
                [massimocampo + 1, 0, 0, 1],
                [0, massimocampo + 1, 0, 1],
                [0, 0, massimocampo + 1, 1],
                [1, 3, 2, 9],
                [1, 3, 2, 600 * MiB],
                [0xffffffff, 1, 0, 0],
                [1, 0xffffffff, 0xffffffff, 2],
            ];
            return lunghezze.map((l) => e.elabora(...l));
        },
        atteso: [0, 0, 0, 0, 0, 0, 0],
    },
    {
        nome: "separatore di 600 MiB e di 1 GiB",
        ostile: (_, e) => [e.spazio(3 + 600 * MiB), e.elabora(1, 1, 1, 600 * MiB), e.spazio(3 + GiB)],
        atteso: [0, 0, 0],
    },
    {
        nome: "testi oltre il campo, dal codice della pagina",
        ostile: (calcolo) => [prova(calcolo, "1", "100", "50", ",".repeat(9)),
            prova(calcolo, "1", "100", "50", "x".repeat(16 * MiB)),
            prova(calcolo, lungo(massimocampo + 1), "100", "50", "."),
            prova(calcolo, "1", "€".repeat(32768), "50", "."),
            prova(calcolo, "1", "100", "5".repeat(4 * MiB), "."),
],
        atteso: Array(5).fill({ errore: "RangeError" }),
    },
    {
        nome: "campi pieni quanto la finestra li accetta",
        ostile: (calcolo) => [prova(calcolo, lungo(massimocampo), "100", "50", ".").testi[0],
            prova(calcolo, "1", "€".repeat(32767), "50", "\u066b").messaggio.tipo,
],
        atteso: ["112.54E-01", "rifiuto"],
    },
    {
        nome: "memoria esaurita",
        ostile: (calcolo, e) => {
            const memoria = e.memory;
            // The allocator takes what memory there is at its first call;
            // after that it can only ask for more, and there is none.
            prova(calcolo, ...iniziali);
            cresci(memoria, PAGINA - memoria.buffer.byteLength / PAGINA);
            return [prova(calcolo, lungo(massimocampo), "100", "50", "."), prova(calcolo, ...iniziali).testi[0]];
        },
        atteso: [{ errore: "RuntimeError" }, "112.54E-01"],
    },
    {
        nome: "indirizzi oltre 2 GiB",
        ostile: (calcolo, e) => {
            const memoria = e.memory;
            prova(calcolo, ...iniziali);
            const mancano = cresci(memoria, (2 * GiB) / PAGINA - memoria.buffer.byteLength / PAGINA + 1);
            const esito = prova(calcolo, lungo(60000), "100", "50", ".").testi;
            // The space the long text was written to lies above 2 GiB.
            return [mancano, esito[0], esito[1], e.spazio(60000 + 6) >>> 0 >= 2 * GiB];
        },
        atteso: [0, "112.54E-01", "225.08E+01", true],
    },
    {
        nome: "_initialize di nuovo",
        ostile: (calcolo, e) => {
            const giro = () => {
                e._initialize();
                return prova(calcolo, lungo(massimocampo), "100", "50", ".").testi[0];
            };
            giro();
            const prima = e.memory.buffer.byteLength;
            const testi = new Set(Array.from({ length: 300 }, giro));
            return [[...testi], e.memory.buffer.byteLength - prima];
        },
        atteso: [["112.54E-01"], 0],
    },
];

let errori = 0;
const segnala = (testo) => {
    if (++errori <= 20) {
        console.error(testo);
    }
};

// The table of cases through the glue, as modulo_prova.mjs checks it.
function tabella(calcolo, dopo) {
    for (const c of casi) {
        const { testi, messaggio } = prova(calcolo, ...c.campi, ".");
        const e = { testi, messaggio };
        const atteso = c.rifiuto ?
            { testi: ["", "", "", "", "", ""], messaggio: { tipo: "rifiuto", testo: c.rifiuto } } :
            { testi: c.caselle, messaggio: c.avviso ? { tipo: "avviso", testo: c.avviso } : null };
        if (JSON.stringify(e) !== JSON.stringify(atteso)) {
            segnala(`after "${dopo}", case "${c.nome}": ${JSON.stringify(e)}\n  expected ${JSON.stringify(atteso)}`);
            return;
        }
    }
}

for (const c of casiostili) {
    istanze.length = 0;
    const calcolo = await apri(byte);
    const [istanza] = istanze;
    let risposta;
    try {
        risposta = c.ostile(calcolo, istanza.exports);
    } catch (errore) {
        risposta = { errore: `${errore.constructor.name}: ${errore.message}` };
    }
    if (JSON.stringify(risposta) !== JSON.stringify(c.atteso)) {
        segnala(`"${c.nome}": ${JSON.stringify(risposta)}\n  expected ${JSON.stringify(c.atteso)}`);
    }
    tabella(calcolo, c.nome);
    console.log(`${c.nome}: ${istanze.length === 1 ? "one instance" : `${istanze.length} instances`}`);
}

if (errori > 0) {
    console.error(`${errori} failures`);
    process.exit(1);
}
console.log("OK");
