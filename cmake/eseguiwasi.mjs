// Runs a wasm32-wasi command module under Node's WASI, with its arguments,
// and exits with its status: how ctest runs the tests built for WebAssembly.
//   node --no-warnings --experimental-wasi-unstable-preview1 cmake/eseguiwasi.mjs MODULE.wasm [ARGS...]
import {readFileSync} from "node:fs";
import {WASI} from "node:wasi";

const [modulo, ...argomenti] = process.argv.slice(2);
const wasi = new WASI({ version: "preview1", args: [modulo, ...argomenti], env: {}, returnOnExit: true });
const importati = wasi.getImportObject ? wasi.getImportObject() : { wasi_snapshot_preview1: wasi.wasiImport };
const { instance } = await WebAssembly.instantiate(readFileSync(modulo), importati);
process.exitCode = wasi.start(instance);
