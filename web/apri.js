// The compiled command: apri() instantiates quorvin.wasm, which needs no
// imports, and gives back calcolo(f, RL, Rs, separatore), whose outcome is
// { testi: the six final texts, messaggio: null or { tipo, testo }, tutti }
// with tipo "rifiuto" (nothing to write) or "avviso" (write, then show), and
// tutti the six as the window copies them with "Copia tutti i risultati".
// Texts longer than a field can hold are refused with a RangeError.
import {collega, istanzia, leggitesto, scrivitesti} from "./collega.js";

// The module's message kinds, by the number it writes for them.
export const tipimessaggio = [null, "rifiuto", "avviso"];

const nome = "quorvin.wasm";
const numerotesti = 8; // the six boxes, the message, then all six in one

// sorgente: the module's bytes, or a fetch of it (a Response or its promise).
export async function apri(sorgente) {
    const codifica = new TextEncoder();
    const decodifica = new TextDecoder();
    return collega(await istanzia(sorgente, nome), ({ memory, spazio, elabora }, f, RL, Rs, separatore) => {
        const lunghezze = scrivitesti(memory, spazio, [f, RL, Rs, separatore], codifica, nome);
        const uscita = elabora(...lunghezze) >>> 0;
        if (uscita === 0) {
            throw new RangeError(`${nome}: testi più lunghi di quanto un campo contenga`);
        }
        const parole = new Uint32Array(memory.buffer, uscita, 1 + 2 * numerotesti);
        const testo = (n) => leggitesto(memory, parole[1 + n], parole[1 + numerotesti + n], decodifica);
        const tipo = tipimessaggio[parole[0]];
        if (tipo === undefined) {
            throw new RangeError(`${nome}: tipo di messaggio ${parole[0]} sconosciuto`);
        }
        return {
            testi: [0, 1, 2, 3, 4, 5].map(testo),
            messaggio: tipo ? { tipo, testo: testo(6) } : null,
            tutti: testo(7)
        };
    });
}
