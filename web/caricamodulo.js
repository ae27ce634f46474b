// Fetches and starts quorvin.wasm once, and says truly why it is not there
// when it is not: caricamodulo(indirizzo) resolves, never rejects, to
// { calcolo } (what apri gives) or { errore } (the message to show).
import {apri} from "./apri.js";

const nonpronto = "Il calcolo non è disponibile: ";

export async function caricamodulo(indirizzo) {
    if (typeof WebAssembly !== "object") {
        return { errore: nonpronto + "questo browser non esegue WebAssembly." };
    }
    let risposta;
    try {
        risposta = await fetch(indirizzo);
    } catch {
        return { errore: nonpronto + "quorvin.wasm non è arrivato (il server o la rete non rispondono)." };
    }
    if (!risposta.ok) {
        return { errore: `${nonpronto}il server ha risposto ${risposta.status} invece di mandare quorvin.wasm.` };
    }
    try {
        return { calcolo: await apri(risposta) };
    } catch (errore) {
        // Bytes that do not compile came wrong from the server (cut short, or
        // another file in their place); anything else is this browser's.
        if (errore instanceof WebAssembly.CompileError) {
            return { errore: nonpronto + "il server ha mandato un quorvin.wasm incompleto o guasto." };
        }
        return { errore: nonpronto + "questo browser non ha potuto avviare quorvin.wasm." };
    }
}
