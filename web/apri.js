// The compiled command: apri() instantiates quorvin.wasm, which needs no
// imports, and gives back calcolo(f, RL, Rs, separatore), whose outcome is
// { testi: the six final texts, messaggio: null or { tipo, testo }, tutti }
// with tipo "rifiuto" (nothing to write) or "avviso" (write, then show), and
// tutti the six as the window copies them with "Copia tutti i risultati".
// Texts longer than a field can hold are refused with a RangeError.

// The module's message kinds, by the number it writes for them.
export const tipimessaggio = [null, "rifiuto", "avviso"];

const numerotesti = 8; // the six boxes, the message, then all six in one
const ascii = /^[\x00-\x7f]*$/;

// sorgente: the module's bytes, or a fetch of it (a Response or its promise).
export async function apri(sorgente) {
    const { module: modulo, instance } = await istanzia(sorgente);
    const codifica = new TextEncoder();
    const decodifica = new TextDecoder();
    let esportati = inizia(instance);

    return function calcolo(f, RL, Rs, separatore) {
        // A trap leaves the instance's memory as it was mid-call: after any
        // failure a new one from the same compiled module takes the next call.
        esportati ??= inizia(new WebAssembly.Instance(modulo, {}));
        try {
            return chiedi(esportati, [f, RL, Rs, separatore], codifica, decodifica);
        } catch (errore) {
            esportati = null;
            throw errore;
        }
    };
}

function inizia(istanza) {
    istanza.exports._initialize?.();
    return istanza.exports;
}

function chiedi({ memory, spazio, elabora }, testi, codifica, decodifica) {
    // ASCII texts are copied as they are; others go through TextEncoder,
    // which costs more than the whole calculation on short texts.
    const parti = testi.map((testo) => (ascii.test(testo) ? testo : codifica.encode(testo)));
    const totale = parti.reduce((n, p) => n + p.length, 0);
    // Addresses and lengths are unsigned 32-bit numbers; one that does not
    // fit would wrap around to a small one.
    const posto = totale > 0xffffffff ? 0 : spazio(totale) >>> 0;
    if (posto === 0) {
        throw new RangeError("quorvin.wasm: testi più lunghi di quanto un campo contenga");
    }
    const scrivi = new Uint8Array(memory.buffer, posto, totale);
    let k = 0;
    for (const parte of parti) {
        if (typeof parte === "string") {
            for (let i = 0; i < parte.length; ++i) {
                scrivi[k + i] = parte.charCodeAt(i);
            }
        } else {
            scrivi.set(parte, k);
        }
        k += parte.length;
    }
    const uscita = elabora(parti[0].length, parti[1].length, parti[2].length, parti[3].length) >>> 0;
    if (uscita === 0) {
        throw new RangeError("quorvin.wasm: testi più lunghi di quanto un campo contenga");
    }
    const parole = new Uint32Array(memory.buffer, uscita, 1 + 2 * numerotesti);
    const byte = new Uint8Array(memory.buffer);
    const testo = (n) => leggitesto(byte, parole[1 + n], parole[1 + numerotesti + n], decodifica);
    const tipo = tipimessaggio[parole[0]];
    if (tipo === undefined) {
        throw new RangeError(`quorvin.wasm: tipo di messaggio ${parole[0]} sconosciuto`);
    }
    return {
        testi: [0, 1, 2, 3, 4, 5].map(testo),
        messaggio: tipo ? { tipo, testo: testo(6) } : null,
        tutti: testo(7)
    };
}

// The results are short and nearly always ASCII, which TextDecoder is slow
// to take apart.
function leggitesto(byte, inizio, lunghezza, decodifica) {
    let testo = "";
    for (let i = inizio; i < inizio + lunghezza; ++i) {
        if (byte[i] >= 0x80) {
            return decodifica.decode(byte.subarray(inizio, inizio + lunghezza));
        }
        testo += String.fromCharCode(byte[i]);
    }
    return testo;
}

async function istanzia(sorgente) {
    if (sorgente instanceof ArrayBuffer || ArrayBuffer.isView(sorgente)) {
        return WebAssembly.instantiate(sorgente, {});
    }
    const risposta = await sorgente;
    if (!risposta.ok) {
        throw new Error(`quorvin.wasm: ${risposta.status}`);
    }
    // A server that does not know application/wasm still serves the bytes.
    try {
        return await WebAssembly.instantiateStreaming(risposta.clone(), {});
    } catch {
        return WebAssembly.instantiate(await risposta.arrayBuffer(), {});
    }
}
