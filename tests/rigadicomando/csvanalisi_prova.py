#!/usr/bin/env python3
"""The analysis' CSV as a script reads it: parsed back by Python's csv module
as RFC 4180 says (commas, CRLF, quotes only where a field needs them), every
number the very double the JSON of the same analysis holds. The sweep of one
design (--csv), and many designs from standard input, one record a line, a
refused line's message last (--analisi - --csv), against the JSON Lines of
the same input.

    csvanalisi_prova.py QUORVIN
"""

import csv
import io
import json
import subprocess
import sys

FORME = (("PB", "passabasso"), ("PA", "passaalto"))
PARTI = ("generatore", "serie", "carico")
SIMBOLI = {"passabasso": ("C", "L", "C"), "passaalto": ("L1", "C1", "L1")}
UNITA = {"C": "pF", "L": "uH", "C1": "pF", "L1": "uH"}

errori = []


def fallisci(testo):
    errori.append(testo)
    print(f"FAIL {testo}", file=sys.stderr)


def esegui(quorvin, argomenti, ingresso=None):
    r = subprocess.run([quorvin, *argomenti], input=ingresso, capture_output=True)
    return r.returncode, r.stdout, r.stderr.decode()


def record(byte, nome):
    """The records of a CSV text, after checking its framing byte by byte."""
    testo = byte.decode("utf-8")
    if not testo.endswith("\r\n"):
        fallisci(f"{nome}: the last record does not end with CRLF")
    if testo.replace("\r\n", "").count("\n") or testo.replace("\r\n", "").count("\r"):
        fallisci(f"{nome}: a line end that is not CRLF")
    righe = list(csv.reader(io.StringIO(testo, newline=""), strict=True))
    # Quoted only where the field needs it.
    for riga in testo.split("\r\n"):
        if '"' in riga and not any(c in campo for campo in next(csv.reader([riga])) for c in ',"\r\n'):
            fallisci(f"{nome}: a quoted field that needs no quotes: {riga[:80]}")
    return righe


def uguale(campo, valore, dove):
    """A field against the JSON's number: empty for null, else the same double."""
    if valore is None:
        if campo != "":
            fallisci(f"{dove}: {campo!r}, not empty for null")
    elif campo == "" or float(campo) != valore:
        fallisci(f"{dove}: {campo!r}, not {valore!r}")


def spazzata(quorvin):
    opzioni = ["--serie", "E24", "--punti", "101", "--QL", "250", "--QC", "3000"]
    for progetto in (["14.2", "50", "300"], ["7.1", "50", "50"], ["0.001", "1000", "0.001"]):
        stato, byte, _ = esegui(quorvin, ["--analisi", *progetto, *opzioni, "--csv"])
        _, documento, _ = esegui(quorvin, ["--analisi", *progetto, *opzioni, "--json"])
        nome = " ".join(progetto)
        if stato != 0:
            fallisci(f"{nome}: status {stato}")
            continue
        a = json.loads(documento)
        righe = record(byte, nome)
        intestazione, dati = righe[0], righe[1:]
        colonne = ["f_MHz"]
        for sigla, _ in FORME:
            colonne += [f"{sigla}_{c}" for c in ("ROS_ideale", "ROS_normalizzato", "perditaritorno_ideale_dB",
                                                  "perditaritorno_normalizzato_dB", "gamma_ideale_Re",
                                                  "gamma_ideale_Im", "gamma_normalizzato_Re",
                                                  "gamma_normalizzato_Im", "perditainserzione_dB")]
        if intestazione != colonne:
            fallisci(f"{nome}: header {intestazione}")
        if len(dati) != len(a["frequenze"]):
            fallisci(f"{nome}: {len(dati)} records for {len(a['frequenze'])} frequencies")
        vuoti = 0
        for k, riga in enumerate(dati):
            if len(riga) != len(colonne):
                fallisci(f"{nome}: record {k} has {len(riga)} fields")
                continue
            campi = dict(zip(colonne, riga))
            vuoti += riga.count("")
            uguale(campi["f_MHz"], a["frequenze"][k], f"{nome} f[{k}]")
            for sigla, chiave in FORME:
                s = a["forme"][chiave]["spazzata"]
                for colonna, valore in (("ROS_ideale", s["ROSideale"][k]), ("ROS_normalizzato", s["ROSnormalizzato"][k]),
                                        ("perditaritorno_ideale_dB", s["perditaideale"][k]),
                                        ("perditaritorno_normalizzato_dB", s["perditanormalizzata"][k]),
                                        ("gamma_ideale_Re", s["gammaideale"][k][0]),
                                        ("gamma_ideale_Im", s["gammaideale"][k][1]),
                                        ("gamma_normalizzato_Re", s["gammanormalizzato"][k][0]),
                                        ("gamma_normalizzato_Im", s["gammanormalizzato"][k][1]),
                                        ("perditainserzione_dB", s["perditainserzione"][k])):
                    uguale(campi[f"{sigla}_{colonna}"], valore, f"{nome} {sigla}_{colonna}[{k}]")
        # The ideal networks match at f: an infinite return loss, empty.
        if vuoti == 0:
            fallisci(f"{nome}: no empty field, though the return loss at f is infinite")


def progetti(quorvin):
    righe = [
        "# f RL Rs",
        "1 100 50",
        "",
        "14.2 50 300",
        "1 100",
        "1 100 50ohm",
        "0.001 1000 0.001",
        "7.1 50 50",
        "-1 100 50",
        "1 \"x\" 50",
        "2 1e6 1e-6",
    ]
    ingresso = ("\n".join(righe) + "\n").encode()
    opzioni = ["--serie", "E48", "--punti", "21", "--QL", "150"]
    stato, byte, errore = esegui(quorvin, ["--analisi", "-", *opzioni, "--csv"], ingresso)
    statojson, jsonl, _ = esegui(quorvin, ["--analisi", "-", *opzioni], ingresso)
    if (stato, statojson) != (1, 1) or errore:
        fallisci(f"designs: status {stato} and {statojson}, stderr {errore!r}")
    documenti = [json.loads(r) for r in jsonl.decode().splitlines()]
    numeri = [k + 1 for k, r in enumerate(righe) if r and not r.startswith("#")]
    tabella = record(byte, "designs")
    intestazione, dati = tabella[0], tabella[1:]
    colonne = ["riga", "f_MHz", "RL_ohm", "Rs_ohm", "L_uH", "C_pF"]
    for sigla, chiave in FORME:
        colonne += [f"{sigla}_{s}_{p}_{UNITA[s]}" for s, p in zip(SIMBOLI[chiave], PARTI)]
        colonne += [f"{sigla}_ROS", f"{sigla}_banda1.5_inferiore_MHz", f"{sigla}_banda1.5_superiore_MHz",
                    f"{sigla}_rendimento", f"{sigla}_perditainserzione_dB", f"{sigla}_perdita2f_dB",
                    f"{sigla}_perdita3f_dB"]
    colonne.append("messaggio")
    if intestazione != colonne:
        fallisci(f"designs: header {intestazione}")
    if len(dati) != len(documenti) or len(dati) != len(numeri):
        fallisci(f"designs: {len(dati)} records, {len(documenti)} documents, {len(numeri)} lines")
        return
    quotato = 0
    for riga, d, numero in zip(dati, documenti, numeri):
        dove = f"line {numero}"
        if len(riga) != len(colonne):
            fallisci(f"{dove}: {len(riga)} fields")
            continue
        campi = dict(zip(colonne, riga))
        if campi["riga"] != str(numero):
            fallisci(f"{dove}: riga {campi['riga']!r}")
        if "messaggio" in d:
            # Refused: its number, its message, nothing between.
            if riga[1:-1] != [""] * (len(colonne) - 2) or campi["messaggio"] != d["messaggio"]:
                fallisci(f"{dove}: {riga}")
            quotato += "," in d["messaggio"]
            continue
        if campi["messaggio"] != "":
            fallisci(f"{dove}: a message {campi['messaggio']!r}")
        for colonna, valore in (("f_MHz", d["f"]), ("RL_ohm", d["RL"]), ("Rs_ohm", d["Rs"]),
                                ("L_uH", d["progetto"]["L"]), ("C_pF", d["progetto"]["C"])):
            uguale(campi[colonna], valore, f"{dove} {colonna}")
        for sigla, chiave in FORME:
            forma = d["forme"][chiave]
            for s, p in zip(SIMBOLI[chiave], PARTI):
                uguale(campi[f"{sigla}_{s}_{p}_{UNITA[s]}"], forma["parti"][p]["valore"], f"{dove} {sigla} {p}")
            uguale(campi[f"{sigla}_ROS"], forma["normalizzato"]["ROS"], f"{dove} {sigla}_ROS")
            b = forma["bande"][0]["normalizzato"]
            # A band down to DC starts at 0; none at all leaves both empty.
            inferiore = (0 if b["inferiore"] is None else b["inferiore"]) if b["esiste"] else None
            superiore = b["superiore"] if b["esiste"] else None
            uguale(campi[f"{sigla}_banda1.5_inferiore_MHz"], inferiore, f"{dove} {sigla} inferiore")
            uguale(campi[f"{sigla}_banda1.5_superiore_MHz"], superiore, f"{dove} {sigla} superiore")
            uguale(campi[f"{sigla}_rendimento"], forma["perdite"]["rendimento"], f"{dove} {sigla} rendimento")
            uguale(campi[f"{sigla}_perditainserzione_dB"], forma["perdite"]["perditainserzione"],
                   f"{dove} {sigla} perdita")
            for j, armonica in enumerate((2, 3)):
                if forma["armoniche"][j]["ordine"] != armonica:
                    fallisci(f"{dove}: harmonic {forma['armoniche'][j]['ordine']}")
                uguale(campi[f"{sigla}_perdita{armonica}f_dB"], forma["armoniche"][j]["perditainserzione"],
                       f"{dove} {sigla} {armonica}f")
    if quotato == 0:
        fallisci("designs: no refusal with a comma, which a quoted field must hold")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    spazzata(sys.argv[1])
    progetti(sys.argv[1])
    if errori:
        print(f"{len(errori)} failures", file=sys.stderr)
        return 1
    print("the CSV of the sweep and of many designs read back as RFC 4180, every number the JSON's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
