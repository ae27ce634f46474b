#!/usr/bin/env python3
"""The exports checked by the field's own tools, against the analysis' JSON.

For each design of a table, each form, with the standard parts and their
losses (the default) and with the ideal parts, lossless, and several
reference impedances: scikit-rf reads the Touchstone file back, and port 2
terminated in RL gives Γin = S11 + S12·S21·ΓL / (1 - S22·ΓL), which, taken
from Z0 to Rs, is the analysis' Γ at every frequency of the sweep to 1e-9;
S12 = S21; a lossless network keeps |S11|² + |S21|² = 1 and a lossy one
less. ngspice runs the netlist in batch as it is, at the same frequencies,
and its Zin and power on the load agree with the analysis' Γ and insertion
loss to 1e-6; the netlist's parts are the analysis' values in henries and
farads, exactly. Both files are plain ASCII, spaces and no tabs, with no
undefined number and a final newline.

    esportazioni_prova.py QUORVIN NGSPICE
"""

import json
import re
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy
import skrf

PARTI = ("generatore", "serie", "carico")
FORME = ("passabasso", "passaalto")
# The table: (name, f, RL, Rs, options); every design is exported for both
# forms, with both kinds of values.
CASI = [
    ("esempio del manuale", "14.2", "50", "300", {}),
    ("valori iniziali", "1", "100", "50", {"riferimento": "75", "punti": "101"}),
    ("RL uguale a Rs", "7.1", "50", "50", {"serie": "E24", "punti": "51"}),
    ("Z0 piccola", "3.5", "200", "50", {"riferimento": "1", "punti": "40", "QL": "50", "QC": "200"}),
    ("Z0 grande", "28", "12.5", "600", {"riferimento": "1e6", "punti": "33", "serie": "E96"}),
    ("Q al minimo", "14.2", "50", "300", {"QL": "1", "QC": "1", "punti": "21"}),
    ("Q al massimo", "7", "50", "200", {"QL": "1e6", "QC": "1e6", "punti": "21"}),
    ("rapporto 1e4", "1.8", "1e4", "1", {"punti": "41", "serie": "E6"}),
    ("rapporto 1e-4", "21", "0.05", "500", {"punti": "41", "riferimento": "10"}),
    ("rapporto 1e6", "0.137", "1e6", "1", {"punti": "31", "serie": "E48"}),
    # Where ngspice's pi and the program's differ most: their ratio corrects it.
    ("rapporto 1e8", "3", "1e8", "1", {"punti": "21"}),
    # Rs five decades under Z0: Γ taken from Z0 to Rs keeps its digits.
    ("Rs lontana da Z0", "1", "1e3", "1e-3", {"punti": "21"}),
    ("due punti", "50", "50", "75", {"punti": "2"}),
    ("frequenza alta", "2400", "50", "10", {"punti": "25", "QL": "30"}),
    ("frequenza bassa", "0.0005", "1000", "8", {"punti": "25"}),
]


def fallisci(errori, testo):
    errori.append(testo)


def esegui(quorvin, f, RL, Rs, opzioni, *formato):
    argomenti = [quorvin, "--analisi", f, RL, Rs]
    for nome, valore in opzioni.items():
        argomenti += ["--" + nome, valore]
    r = subprocess.run(argomenti + list(formato), capture_output=True)
    if r.returncode != 0 or r.stderr:
        raise RuntimeError(f"{' '.join(argomenti + list(formato))}: status {r.returncode}, {r.stderr!r}")
    return r.stdout


def testosemplice(errori, cosa, dati):
    try:
        testo = dati.decode("ascii")
    except UnicodeDecodeError:
        fallisci(errori, f"{cosa}: not plain ASCII")
        return ""
    if "\t" in testo or "\r" in testo:
        fallisci(errori, f"{cosa}: a tab or a carriage return")
    if not testo.endswith("\n"):
        fallisci(errori, f"{cosa}: no final newline")
    if re.search(r"(?i)\b(nan|inf|infinity)\b", testo):
        fallisci(errori, f"{cosa}: an undefined number")
    return testo


# The analysis at each frequency, with the standard parts and their losses
# or with the ideal ones: Γ into Rs, Zi, and the power the load takes from a
# generator that makes P available (all of what goes in, for a lossless
# network: 4·Rs·Re Zi / |Zi + Rs|² of P).
def attesi(analisi, forma, valori):
    spazzata = analisi["forme"][forma]["spazzata"]
    ideali = valori == "ideali"
    gamma = numpy.array([complex(*g) for g in spazzata["gammaideale" if ideali else "gammaperdite"]])
    Zi = numpy.array([complex(*z) for z in spazzata["Ziideale" if ideali else "Ziperdite"]])
    P = analisi["opzioni"]["potenza"]
    Rs = analisi["Rs"]
    if ideali:
        carico = P * 4 * Rs * Zi.real / numpy.abs(Zi + Rs) ** 2
    else:
        carico = numpy.array([P * 10 ** (-x / 10) for x in spazzata["perditainserzione"]])
    return gamma, Zi, carico


def controllatouchstone(errori, cosa, dati, analisi, forma, valori, Z0, cartella):
    testo = testosemplice(errori, cosa, dati)
    righe = testo.splitlines()
    opzione = [r.split() for r in righe if r.startswith("#")]
    if len(opzione) != 1 or opzione[0][:5] != ["#", "MHz", "S", "RI", "R"] or float(opzione[0][5]) != float(Z0):
        fallisci(errori, f"{cosa}: option lines {opzione!r}")
    for riga in righe:
        if not riga.startswith(("!", "#")) and "  " in riga:
            fallisci(errori, f"{cosa}: two spaces in a data line")
            break
    file = Path(cartella) / f"{forma}-{valori}.s2p"
    file.write_bytes(dati)
    rete = skrf.Network(str(file))
    frequenze = numpy.array(analisi["frequenze"])
    if len(rete.f) != len(frequenze) or numpy.max(numpy.abs(rete.f / 1e6 / frequenze - 1)) > 1e-15:
        fallisci(errori, f"{cosa}: frequencies not the sweep's")
        return
    if not numpy.all(numpy.diff(rete.f) > 0):
        fallisci(errori, f"{cosa}: frequencies not increasing")
    if not numpy.all(rete.z0 == float(Z0)):
        fallisci(errori, f"{cosa}: z0 {rete.z0[0]!r}, not {Z0}")
    s = rete.s
    if not numpy.array_equal(s[:, 0, 1], s[:, 1, 0]):
        fallisci(errori, f"{cosa}: S12 is not S21")
    RL = analisi["RL"]
    Rs = analisi["Rs"]
    z0 = float(Z0)
    GL = (RL - z0) / (RL + z0)
    Gin = s[:, 0, 0] + s[:, 0, 1] * s[:, 1, 0] * GL / (1 - s[:, 1, 1] * GL)
    # From Z0 to Rs: Γ' = (Γ - γ) / (1 - γ·Γ), γ = (Rs - Z0) / (Rs + Z0).
    g = (Rs - z0) / (Rs + z0)
    G = (Gin - g) / (1 - g * Gin)
    gamma, _, _ = attesi(analisi, forma, valori)
    scarto = numpy.max(numpy.abs(G - gamma))
    if scarto > 1e-9:
        k = int(numpy.argmax(numpy.abs(G - gamma)))
        fallisci(errori, f"{cosa}: Γin {G[k]!r} at {frequenze[k]} MHz, not {gamma[k]!r} ({scarto:.3g})")
    energia = numpy.abs(s[:, 0, 0]) ** 2 + numpy.abs(s[:, 1, 0]) ** 2
    energia2 = numpy.abs(s[:, 1, 1]) ** 2 + numpy.abs(s[:, 0, 1]) ** 2
    if valori == "ideali":
        if max(numpy.max(numpy.abs(energia - 1)), numpy.max(numpy.abs(energia2 - 1))) > 1e-12:
            fallisci(errori, f"{cosa}: lossless, yet |S11|² + |S21|² is {energia[numpy.argmax(numpy.abs(energia - 1))]!r}")
    elif not (numpy.all(energia <= 1 + 1e-15) and numpy.all(energia2 <= 1 + 1e-15) and numpy.min(energia) < 1 - 1e-9):
        fallisci(errori, f"{cosa}: lossy, yet |S11|² + |S21|² from {numpy.min(energia)!r} to {numpy.max(energia)!r}")


# The value of a netlist's number, exactly; a SPICE scale letter is never used.
def esatto(testo):
    return Fraction(testo)


# A double as the decimal its shortest text says.
def decimale(x):
    return Fraction(repr(float(x)))


def controllaspice(errori, cosa, dati, analisi, forma, valori, cartella, ngspice):
    testo = testosemplice(errori, cosa, dati)
    righe = testo.splitlines()
    if not righe or righe[-1] != ".end":
        fallisci(errori, f"{cosa}: does not end with .end")
    elementi = {r.split()[0].upper(): r.split() for r in righe[1:] if r and r[0] not in "*." and not r.startswith(" ")}
    af = analisi["forme"][forma]
    # The parts from the generator, in henries and farads, the analysis' values
    # exactly, each times the ratio of the program's pi to ngspice's.
    correzione = [r for r in righe if r.startswith(".param correzione=")]
    if correzione != [".param correzione={pigreco/3.141592653589793}"] or ".param pigreco=3.141592654" not in righe:
        fallisci(errori, f"{cosa}: the correction of pi is {correzione!r}")
    nomi = ("C1", "L1", "C2") if forma == "passabasso" else ("L1", "C1", "L2")
    for parte, nome in zip(PARTI, nomi):
        valore = af["parti"][parte]["ideale" if valori == "ideali" else "valore"]
        scala = Fraction(1, 10**6) if nome[0] == "L" else Fraction(1, 10**12)
        scritto = re.fullmatch(r"\{(\S+)\*correzione\}", elementi[nome][3]) if nome in elementi else None
        if not scritto or esatto(scritto.group(1)) != decimale(valore) * scala:
            fallisci(errori, f"{cosa}: {nome} {elementi.get(nome)!r}, not {valore!r} × {scala}")
    for nome, valore in (("RS", analisi["Rs"]), ("RL", analisi["RL"])):
        if nome not in elementi or esatto(elementi[nome][3]) != decimale(valore):
            fallisci(errori, f"{cosa}: {nome} {elementi.get(nome)!r}, not {valore!r}")
    # One analysis at each of the sweep's frequencies, in hertz exactly: the
    # loop's list, continued on lines that start with '+', none longer than 100.
    inizio = [k for k, r in enumerate(righe) if r.startswith("foreach f ")]
    ciclo = []
    for r in righe[inizio[0] if inizio else len(righe):]:
        if not (r.startswith("foreach f ") or r.startswith("+ ")):
            break
        ciclo += r.split()[2 if r.startswith("foreach") else 1:]
        if len(r) > 100:
            fallisci(errori, f"{cosa}: a line of the loop's list longer than 100")
    if len(inizio) != 1 or [esatto(x) for x in ciclo] != [decimale(x) * 10**6 for x in analisi["frequenze"]]:
        fallisci(errori, f"{cosa}: the loop's frequencies are not the sweep's in hertz")
    perdite = [n for n in elementi if n.startswith("RQ")]
    if (valori == "ideali") != (perdite == []):
        fallisci(errori, f"{cosa}: loss resistances {perdite!r}")

    file = Path(cartella) / f"{forma}-{valori}.cir"
    file.write_bytes(dati)
    r = subprocess.run([ngspice, "-b", str(file)], capture_output=True, text=True, cwd=cartella, timeout=300)
    uscita = r.stdout.splitlines()
    if r.returncode != 0 or re.search(r"(?im)^\s*(error|warning)", r.stdout + r.stderr):
        fallisci(errori, f"{cosa}: ngspice status {r.returncode}: {(r.stdout + r.stderr)[-600:]}")
        return
    intestazioni = [k for k, riga in enumerate(uscita) if riga.split() == ["Index", "frequenza", "rin", "xin", "pcarico"]]
    if len(intestazioni) != 1:
        fallisci(errori, f"{cosa}: ngspice printed {len(intestazioni)} tables")
        return
    tabella = []
    for riga in uscita[intestazioni[0] + 2 :]:
        campi = riga.split()
        if len(campi) != 5 or not campi[0].isdigit():
            break
        tabella.append([float(x) for x in campi[1:]])
    tabella = numpy.array(tabella)
    frequenze = numpy.array(analisi["frequenze"])
    if tabella.shape != (len(frequenze), 4):
        fallisci(errori, f"{cosa}: ngspice printed {tabella.shape[0]} frequencies, not {len(frequenze)}")
        return
    if numpy.max(numpy.abs(tabella[:, 0] / (frequenze * 1e6) - 1)) > 1e-14:
        fallisci(errori, f"{cosa}: ngspice's frequencies are not the sweep's")
    _, Zin, carico = attesi(analisi, forma, valori)
    Z = tabella[:, 1] + 1j * tabella[:, 2]
    relativo = numpy.abs(Z - Zin) / numpy.abs(Zin)
    if numpy.max(relativo) > 1e-6:
        k = int(numpy.argmax(relativo))
        fallisci(errori, f"{cosa}: ngspice's Zin {Z[k]!r} at {frequenze[k]} MHz, not {Zin[k]!r}")
    relativo = numpy.abs(tabella[:, 3] - carico) / carico
    if numpy.max(relativo) > 1e-6:
        k = int(numpy.argmax(relativo))
        fallisci(errori, f"{cosa}: ngspice's power on the load {tabella[k, 3]!r} at {frequenze[k]} MHz, not {carico[k]!r}")


def main():
    if len(sys.argv) != 3:
        print("usage: esportazioni_prova.py QUORVIN NGSPICE", file=sys.stderr)
        return 2
    quorvin, ngspice = sys.argv[1:]
    if not Path(ngspice).is_file():
        print(f"FAIL ngspice is not installed ({ngspice}): scripts/install-deps installs it", file=sys.stderr)
        return 1
    falliti = 0
    controllati = 0
    with tempfile.TemporaryDirectory() as cartella:
        for nome, f, RL, Rs, opzioni in CASI:
            for valori in ("normalizzati", "ideali"):
                o = dict(opzioni, valori=valori)
                Z0 = o.get("riferimento", "50")
                errori = []
                analisi = json.loads(esegui(quorvin, f, RL, Rs, o, "--json"))
                for forma in FORME:
                    cosa = f"{nome}, {forma}, {valori}"
                    controllatouchstone(errori, cosa + ", Touchstone", esegui(quorvin, f, RL, Rs, o, "--touchstone", forma),
                                        analisi, forma, valori, Z0, cartella)
                    controllaspice(errori, cosa + ", SPICE", esegui(quorvin, f, RL, Rs, o, "--spice", forma),
                                   analisi, forma, valori, cartella, ngspice)
                    controllati += 2
                if errori:
                    falliti += 1
                    print(f"FAIL {nome}, {valori}:", file=sys.stderr)
                    for e in errori[:8]:
                        print(f"    {e}", file=sys.stderr)
    print(f"{controllati} exports of {2 * len(CASI)} designs checked; {falliti} failed")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
