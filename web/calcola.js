// The compiled command: apri() instantiates quorvin.wasm, which needs no
// imports, and gives back calcola(f, RL, Rs, separatore), whose outcome is
// { testi: the six final texts, messaggio: null or { tipo, testo }, tutti }
// with tipo "rifiuto" (nothing to write) or "avviso" (write, then show), and
// tutti the six as the window copies them with "Copia tutti i risultati".

const tipi = [null, "rifiuto", "avviso"];
const numerotesti = 8; // the six boxes, the message, then all six in one
const ascii = /^[\x00-\x7f]*$/;

// sorgente: the module's bytes, or a fetch of it (a Response or its promise).
export async function apri(sorgente) {
    const { instance } = await istanzia(sorgente);
    const { memory, spazio, calcola, _initialize } = instance.exports;
    if (_initialize) {
        _initialize();
    }
    const codifica = new TextEncoder();
    const decodifica = new TextDecoder();

    return function(f, RL, Rs, separatore) {
        // ASCII texts are copied as they are; others go through TextEncoder,
        // which costs more than the whole calculation on short texts.
        const parti = [f, RL, Rs, separatore].map((testo) => (ascii.test(testo) ? testo : codifica.encode(testo)));
        const totale = parti.reduce((n, p) => n + p.length, 0);
        let posto = spazio(totale);
        const scrivi = new Uint8Array(memory.buffer);
        for (const parte of parti) {
            if (typeof parte === "string") {
                for (let i = 0; i < parte.length; ++i) {
                    scrivi[posto + i] = parte.charCodeAt(i);
                }
            } else {
                scrivi.set(parte, posto);
            }
            posto += parte.length;
        }
        const uscita = calcola(parti[0].length, parti[1].length, parti[2].length, parti[3].length);
        if (uscita === 0) {
            throw new RangeError("quorvin.wasm: testi fuori dallo spazio");
        }
        const parole = new Uint32Array(memory.buffer, uscita, 1 + 2 * numerotesti);
        const byte = new Uint8Array(memory.buffer);
        const testo = (k) => leggitesto(byte, parole[1 + k], parole[1 + numerotesti + k], decodifica);
        const testi = [0, 1, 2, 3, 4, 5].map(testo);
        const tipo = tipi[parole[0]];
        return { testi, messaggio: tipo ? { tipo, testo: testo(6) } : null, tutti: testo(7) };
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
