// What the glue of both modules shares: instantiating one, which needs no
// imports; a new instance after any failure; the texts written into the
// space the module gives and read back from its memory.

const ascii = /^[\x00-\x7f]*$/;

// sorgente: the module's bytes, or a fetch of it (a Response or its promise).
export async function istanzia(sorgente, nome) {
    if (sorgente instanceof ArrayBuffer || ArrayBuffer.isView(sorgente)) {
        return WebAssembly.instantiate(sorgente, {});
    }
    const risposta = await sorgente;
    if (!risposta.ok) {
        throw new Error(`${nome}: ${risposta.status}`);
    }
    // A server that does not know application/wasm still serves the bytes.
    try {
        return await WebAssembly.instantiateStreaming(risposta.clone(), {});
    } catch {
        return WebAssembly.instantiate(await risposta.arrayBuffer(), {});
    }
}

// A function that runs chiamata(exports, ...argomenti) on the instance. A
// trap leaves the instance's memory as it was mid-call: after any failure a
// new one from the same compiled module takes the next call.
export function collega({module: modulo, instance}, chiamata) {
    let esportati = inizia(instance);
    return (...argomenti) => {
        esportati ??= inizia(new WebAssembly.Instance(modulo, {}));
        try {
            return chiamata(esportati, ...argomenti);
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

// Writes the texts one after the other into the space spazio gives, and
// returns their lengths in bytes; a RangeError when the module refuses the
// space. ASCII texts are copied as they are; others go through TextEncoder,
// which costs more than a whole calculation on short texts.
export function scrivitesti(memory, spazio, testi, codifica, nome) {
    const parti = testi.map((testo) => (ascii.test(testo) ? testo : codifica.encode(testo)));
    const totale = parti.reduce((n, p) => n + p.length, 0);
    // Addresses and lengths are unsigned 32-bit numbers; one that does not
    // fit would wrap around to a small one.
    const posto = totale > 0xffffffff ? 0 : spazio(totale) >>> 0;
    if (posto === 0) {
        throw new RangeError(`${nome}: testi più lunghi di quanto un campo contenga`);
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
    return parti.map((parte) => parte.length);
}

// A text of the module's memory. The results are short and nearly always
// ASCII, which TextDecoder is slow to take apart.
export function leggitesto(memory, inizio, lunghezza, decodifica) {
    const byte = new Uint8Array(memory.buffer);
    let testo = "";
    for (let i = inizio; i < inizio + lunghezza; ++i) {
        if (byte[i] >= 0x80) {
            return decodifica.decode(byte.subarray(inizio, inizio + lunghezza));
        }
        testo += String.fromCharCode(byte[i]);
    }
    return testo;
}
