// The glue both modules share (web/collega.js) under Node: after a trap the
// next call runs on a new instance of the same compiled module, and texts
// written into the space a module gives come back byte for byte.
//
//   node tests/web/collega_prova.mjs
import {collega, istanzia, leggitesto, scrivitesti} from "../../web/collega.js";

// (global $n (mut i32)) (func (export "f") (param i32) (result i32):
// counts its calls in $n, traps when its argument is not 0, returns $n.
const contatore = new Uint8Array([
    0x00,
    0x61,
    0x73,
    0x6d,
    0x01,
    0x00,
    0x00,
    0x00,
    0x01,
    0x06,
    0x01,
    0x60,
    0x01,
    0x7f,
    0x01,
    0x7f,
    0x03,
    0x02,
    0x01,
    0x00,
    0x06,
    0x06,
    0x01,
    0x7f,
    0x01,
    0x41,
    0x00,
    0x0b,
    0x07,
    0x05,
    0x01,
    0x01,
    0x66,
    0x00,
    0x00,
    0x0a,
    0x13,
    0x01,
    0x11,
    0x00,
    0x23,
    0x00,
    0x41,
    0x01,
    0x6a,
    0x24,
    0x00,
    0x20,
    0x00,
    0x04,
    0x40,
    0x00,
    0x0b,
    0x23,
    0x00,
    0x0b,
]);

let errori = 0;
const attendi = (nome, ottenuto, atteso) => {
    if (ottenuto !== atteso) {
        console.error(`FAIL ${nome}: ${ottenuto} instead of ${atteso}`);
        ++errori;
    }
};

const chiama = collega(await istanzia(contatore, "contatore"), (e, x) => e.f(x));
attendi("the first call", chiama(0), 1);
attendi("the second call, same instance", chiama(0), 2);
let fermato = false;
try {
    chiama(1);
} catch (errore) {
    fermato = errore instanceof WebAssembly.RuntimeError;
}
attendi("a trap reaches the caller", fermato, true);
attendi("the call after a trap, a new instance", chiama(0), 1);
attendi("and it goes on there", chiama(0), 2);

// Texts in and out through a memory, ASCII and not, as the modules take them.
const memoria = new WebAssembly.Memory({ initial: 1 });
const testi = ["1.5", "", "Ω µ «»", "x".repeat(1000)];
const codifica = new TextEncoder();
const decodifica = new TextDecoder();
const lunghezze = scrivitesti(memoria, () => 16, testi, codifica, "prova");
attendi("the lengths in bytes", lunghezze.join(","), testi.map((t) => codifica.encode(t).length).join(","));
let posto = 16;
testi.forEach((testo, k) => {
    attendi(`text ${k} read back`, leggitesto(memoria, posto, lunghezze[k], decodifica), testo);
    posto += lunghezze[k];
});
let rifiutato = false;
try {
    scrivitesti(memoria, () => 0, testi, codifica, "prova");
} catch (errore) {
    rifiutato = errore instanceof RangeError;
}
attendi("a space refused is a RangeError", rifiutato, true);

if (errori > 0) {
    process.exit(1);
}
console.log("OK");
