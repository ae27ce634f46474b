#!/usr/bin/env python3
"""The analysis of a network checked against an evaluation of its own.

Complex arithmetic in Python for the match, the bands, the tolerance, the
stress and the sweep; exact fractions and the series as IEC 60063 tabulates
them (serieiec60063.txt) for the standard values; and the design and the
verification step by step as the window computes them, which the analysis
must give to the last bit. The program is asked either through the line
tool (analizzarighe) or through the command line (quorvin --analisi ...
--json), on a table of designs: both forms, every series, bands down to 0,
without an upper end or missing, near-ties between two standard values,
extreme ratios of RL to Rs and the ends of the double range.

    oracoloanalisi.py --righe ANALIZZARIGHE
    oracoloanalisi.py --quorvin QUORVIN
"""

import argparse
import json
import math
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

PIGRECO = 3.141592654  # the program's own, a decimal number
LIMITI = (1.5, 2.0)
SERIE = ("E6", "E12", "E24", "E48", "E96")


def leggiserie():
    serie = {}
    for riga in (Path(__file__).parent.parent / "dati" / "serieiec60063.txt").read_text().splitlines():
        if riga and not riga.startswith("#"):
            nome, *valori = riga.split()
            serie[nome] = [Fraction(v) for v in valori]
    return serie


# The design and the verification as the window computes them, operation by
# operation in doubles.
def progetto(f, RL, Rs):
    w = (2 * PIGRECO) * f
    X = math.sqrt(Rs * RL)
    L = X / w
    C = 1000000 / (w * X)
    return L, C, w * L, -(1000000 / (w * C))


def reciproco(x, y):
    m = x * x + y * y
    return x / m, (-y) / m


def parallelo(a, b, c, d):
    g1, h1 = reciproco(a, b)
    g2, h2 = reciproco(c, d)
    return reciproco(g2 + g1, h2 + h1)


def verifica(XL, XC, RL):
    r, i = parallelo(RL, 0, 0, XC)
    Re1, Im1 = parallelo(r, i + XL, 0, XC)
    r, i = parallelo(RL, 0, 0, XL)
    Re2, Im2 = parallelo(r, i + XC, 0, XL)
    return (Re1, Im1), (Re2, Im2)


# The nearest standard value on a logarithmic scale, exactly: between the
# neighbours a <= v <= b, a when v² < a·b, else b.
def normalizza(v, serie):
    x = Fraction(v)
    k = math.floor(math.log10(v))
    while Fraction(10) ** k > x:
        k -= 1
    while Fraction(10) ** (k + 1) <= x:
        k += 1
    candidati = [m * Fraction(10) ** k for m in serie] + [Fraction(10) ** (k + 1)]
    a = max(c for c in candidati if c <= x)
    b = min(c for c in candidati if c > x)
    return float(a if x * x < a * b else b)


def reattanze(forma, valori, f):
    w = 2 * PIGRECO * f
    return [w * v if (forma == 0) == (p == 1) else -1e6 / (w * v) for p, v in enumerate(valori)]


def zi(forma, RL, valori, f):
    X1, X2, X3 = reattanze(forma, valori, f)
    z = 1 / (1 / complex(RL, 0) + 1 / complex(0, X3))
    z = z + complex(0, X2)
    return 1 / (1 / z + 1 / complex(0, X1))


def gamma(z, Rs):
    return abs(z - Rs) / abs(z + Rs)


def ros(g):
    return math.inf if g >= 1 else (1 + g) / (1 - g)


def rete(forma, L, C):
    return [C, L, C] if forma == 0 else [L, C, L]


# The band: a grid of 2^(1/64) out to 16 times f, then of 2^(1/8) out to
# 2^60 times; the crossing halved in the logarithm to the last digit. Far
# out, where the SWR only tends to its limit, a relative 1e-12 above the
# limit is rounding, not a crossing.
def bordo(forma, RL, Rs, valori, f, limite, verso):
    def entro(e):
        margine = 1 + 1e-12 if e > 4 else 1
        return ros(gamma(zi(forma, RL, valori, f * 2.0 ** (verso * e)), Rs)) <= limite * margine

    punti = [j / 64 for j in range(1, 257)] + [4 + j / 8 for j in range(1, 449)]
    dentro = 0.0
    for e in punti:
        if not entro(e):
            fuori = e
            for _ in range(200):
                medio = (dentro + fuori) / 2
                if medio in (dentro, fuori):
                    break
                if entro(medio):
                    dentro = medio
                else:
                    fuori = medio
            return f * 2.0 ** (verso * dentro)
        dentro = e
    return None


# Which kinds of band the table met: it must meet every one.
TIPI = set()


def banda(forma, RL, Rs, valori, f, limite):
    if not ros(gamma(zi(forma, RL, valori, f), Rs)) <= limite:
        TIPI.add("nessuna banda")
        return {"esiste": False, "inferiore": None, "superiore": None}
    b = {
        "esiste": True,
        "inferiore": bordo(forma, RL, Rs, valori, f, limite, -1),
        "superiore": bordo(forma, RL, Rs, valori, f, limite, 1),
    }
    TIPI.add("fino alla continua" if b["inferiore"] is None else "con limite inferiore")
    TIPI.add("senza limite superiore" if b["superiore"] is None else "con limite superiore")
    return b


def sollecitazioni(forma, RL, valori, f, P):
    X1, X2, X3 = reattanze(forma, valori, f)
    V = complex(math.sqrt(P * RL), 0)
    I3 = V / complex(0, X3)
    Is = V / RL + I3
    Vs = Is * complex(0, X2)
    Vg = V + Vs
    I1 = Vg / complex(0, X1)
    return [(abs(Vg), abs(I1)), (abs(Vs), abs(Is)), (abs(V), abs(I3))], (Vg * (I1 + Is).conjugate()).real


class Verifica:
    def __init__(self, nome):
        self.nome = nome
        self.errori = []

    def esatto(self, cosa, atteso, ottenuto):
        if atteso != ottenuto:
            self.errori.append(f"{cosa}: {ottenuto!r}, non {atteso!r}")

    # An SWR near infinity is 2 / (1 - |Γ|): its relative rounding grows with it.
    def ros(self, cosa, atteso, ottenuto, relativo):
        self.vicino(cosa, atteso, ottenuto, relativo + 1e-14 * (atteso if math.isfinite(atteso) else 0))

    def vicino(self, cosa, atteso, ottenuto, relativo=1e-9, assoluto=0.0):
        if atteso is None or ottenuto is None or math.isinf(atteso):
            if not (ottenuto is None and (atteso is None or math.isinf(atteso))):
                self.errori.append(f"{cosa}: {ottenuto!r}, non {atteso!r}")
            return
        if abs(atteso - ottenuto) > max(relativo * abs(atteso), assoluto):
            self.errori.append(f"{cosa}: {ottenuto!r}, non {atteso!r}")


def controlla(caso, a, serie):
    nome, f, RL, Rs, s, t, P, N = caso
    v = Verifica(nome)
    L, C, XL, XC = progetto(f, RL, Rs)
    v.esatto("progetto", [L, C, XL, XC], [a["progetto"][k] for k in ("L", "C", "XL", "XC")])
    zideali = verifica(XL, XC, RL)
    Ln = normalizza(L, serie[s])
    Cn = normalizza(C, serie[s])
    v.esatto("L normalizzato", Ln, a["L"]["normalizzato"])
    v.esatto("C normalizzato", Cn, a["C"]["normalizzato"])
    v.vicino("scarto di L", (Ln - L) / L * 100, a["L"]["scarto"], 1e-12, 1e-13)
    v.vicino("scarto di C", (Cn - C) / C * 100, a["C"]["scarto"], 1e-12, 1e-13)
    frequenze = a["frequenze"]
    v.esatto("punti", N, len(frequenze))
    v.esatto("estremi della spazzata", [f / 2, 2 * f], [frequenze[0], frequenze[-1]])
    for k, x in enumerate(frequenze):
        v.vicino(f"frequenza {k}", f * 2.0 ** (-1 + 2 * k / (N - 1)), x, 1e-14)

    for forma, chiave in enumerate(("passabasso", "passaalto")):
        af = a["forme"][chiave]
        ideale = rete(forma, L, C)
        normale = rete(forma, Ln, Cn)
        # Zi with the ideal values is the window's, to the last bit.
        v.esatto(f"{chiave}: Zi ideale", list(zideali[forma]), [af["ideale"]["Re"], af["ideale"]["Im"]])
        for come, valori in (("ideale", ideale), ("normalizzato", normale)):
            m = af[come]
            z = zi(forma, RL, valori, f)
            scala = abs(z) + Rs
            v.vicino(f"{chiave}: Re Zi {come}", z.real, m["Re"], 0, 1e-11 * scala)
            v.vicino(f"{chiave}: Im Zi {come}", z.imag, m["Im"], 0, 1e-11 * scala)
            g = gamma(complex(m["Re"], m["Im"]), Rs)
            v.vicino(f"{chiave}: gamma {come}", g, m["gamma"], 1e-13, 1e-300)
            v.ros(f"{chiave}: ROS {come}", ros(g), m["ROS"], 1e-13)
            if g > 0:
                v.vicino(f"{chiave}: perdita {come}", -20 * math.log10(g), m["perditaritorno"], 1e-12, 1e-12)
        for j, limite in enumerate(LIMITI):
            b = af["bande"][j]
            v.esatto(f"{chiave}: limite della banda {j}", limite, b["ROS"])
            for come, valori in (("ideale", ideale), ("normalizzato", normale)):
                attesa = banda(forma, RL, Rs, valori, f, limite)
                ottenuta = b[come]
                cosa = f"{chiave}: banda ROS <= {limite} {come}"
                v.esatto(cosa + " esiste", attesa["esiste"], ottenuta["esiste"])
                for lato in ("inferiore", "superiore"):
                    if (attesa[lato] is None) != (ottenuta[lato] is None):
                        v.errori.append(f"{cosa} {lato}: {ottenuta[lato]!r}, non {attesa[lato]!r}")
                    elif attesa[lato] is not None:
                        v.vicino(f"{cosa} {lato}", attesa[lato], ottenuta[lato], 1e-8)

        # Each part at -t, 0, +t per cent of its standard value.
        fattori = {-1: 1 - t / 100, 0: 1.0, 1: 1 + t / 100}
        esiti = sorted(
            (
                (ros(gamma(zi(forma, RL, [x * fattori[c] for x, c in zip(normale, comb)], f), Rs)), comb)
                for comb in ((i, j, k) for i in (-1, 0, 1) for j in (-1, 0, 1) for k in (-1, 0, 1))
            ),
            reverse=True,
        )
        peggiore = af["tolleranza"]
        v.ros(f"{chiave}: ROS peggiore", esiti[0][0], peggiore["ROSpeggiore"], 1e-9)
        if esiti[0][0] > esiti[1][0] * (1 + 1e-9):
            v.esatto(f"{chiave}: combinazione peggiore", list(esiti[0][1]), peggiore["combinazione"])
        if t == 0:
            v.esatto(f"{chiave}: combinazione con tolleranza 0", [0, 0, 0], peggiore["combinazione"])

        stress, potenza = sollecitazioni(forma, RL, ideale, f, P)
        v.vicino(f"{chiave}: potenza al generatore", P, potenza, 1e-9)
        for p, parte in enumerate(("generatore", "serie", "carico")):
            s_ = af["sollecitazioni"][parte]
            v.vicino(f"{chiave}: V {parte}", stress[p][0], s_["Vefficace"], 1e-10)
            v.vicino(f"{chiave}: V picco {parte}", stress[p][0] * math.sqrt(2), s_["Vpicco"], 1e-10)
            v.vicino(f"{chiave}: I {parte}", stress[p][1], s_["Iefficace"], 1e-10)

        sp = af["spazzata"]
        for k, x in enumerate(frequenze):
            for come, valori, chiaveros, chiaveperdita in (
                ("ideale", ideale, "ROSideale", "perditaideale"),
                ("normalizzato", normale, "ROSnormalizzato", "perditanormalizzata"),
            ):
                g = gamma(zi(forma, RL, valori, x), Rs)
                v.ros(f"{chiave}: ROS {come} al punto {k}", ros(g), sp[chiaveros][k], 1e-9)
                if g > 1e-6:
                    v.vicino(f"{chiave}: perdita {come} al punto {k}", -20 * math.log10(g), sp[chiaveperdita][k], 1e-9, 1e-9)
        if N % 2 == 1:
            v.esatto(f"{chiave}: ROS a f nella spazzata", af["ideale"]["ROS"], sp["ROSideale"][N // 2])
    return v


# Near-ties: f chosen so that L falls within a few units in the last place
# of the geometric mean of two neighbours, on either side of it.
def quasipari(serie):
    casi = []
    for s, a, b, X in (("E12", "2.2", "2.7", 50.0), ("E24", "9.1", "10", 75.0), ("E96", "4.64", "4.75", 300.0)):
        media = math.sqrt(float(Fraction(a) * Fraction(b)))
        f0 = X / ((2 * PIGRECO) * media)
        visti = set()
        for j in range(-12, 13):
            f = f0 * (1 + j * 2.0**-52)
            L = progetto(f, X, X)[0]
            lato = (Fraction(L) ** 2 > Fraction(a) * Fraction(b))
            if lato not in visti:
                visti.add(lato)
                casi.append((f"quasi pari {s} {a} {b} {'sopra' if lato else 'sotto'}", f, X, X, s, 5.0, 100.0, 41))
    return casi


CASI = [
    ("valori iniziali", 1, 100, 50, "E12", 5, 100, 401),
    ("valori iniziali scambiati", 1, 50, 100, "E12", 5, 100, 401),
    ("RL uguale a Rs, fino alla continua", 7.1, 50, 50, "E12", 5, 100, 401),
    ("14.2 MHz 50 a 300", 14.2, 50, 300, "E6", 10, 1500, 201),
    ("E24", 3.7, 12.5, 600, "E24", 2.5, 50, 101),
    ("E48", 28.5, 75, 50, "E48", 1, 400, 77),
    ("E96", 145.8, 50, 52, "E96", 0, 10, 3),
    ("poca differenza", 1.8, 50, 60, "E96", 5, 100, 401),
    ("RL su Rs 1.2", 21, 60, 50, "E12", 5, 100, 101),
    # The SWR rises above 1.5 between f and 0, where it ends at 1.4.
    ("RL su Rs 1.4, la gobba sopra 1.5", 21, 70, 50, "E12", 5, 100, 101),
    ("rapporto 1e6", 0.137, 1e6, 1, "E12", 5, 100, 101),
    ("rapporto 1e-6", 5, 1e-3, 1e3, "E24", 50, 1e6, 101),
    ("rapporto 1e12, banda stretta", 2, 1e6, 1e-6, "E96", 5, 1e-3, 51),
    ("nessuna banda con i valori normalizzati", 0.001, 1000, 0.001, "E6", 5, 100, 101),
    ("f piccolissima", 1e-300, 1, 1, "E12", 5, 100, 21),
    ("f grandissima", 1e290, 1e-10, 1e-10, "E48", 5, 100, 21),
    ("resistenze piccolissime", 1, 1e-150, 1e-150, "E12", 5, 100, 21),
    ("resistenze grandissime", 1, 1e150, 1e150, "E6", 5, 100, 21),
    ("due punti", 50, 50, 75, "E12", 5, 100, 2),
    ("diecimila punti", 0.5, 50, 450, "E12", 5, 100, 10001),
    ("tolleranza 50", 10, 25, 50, "E6", 50, 100, 51),
]


# As a user would write it: the field checks refuse a '+'.
def testo(x):
    return repr(float(x)).replace("e+", "e") if not isinstance(x, str) else x


def chiedirighe(programma, casi):
    ingresso = bytearray()
    for nome, f, RL, Rs, s, t, P, N in casi:
        for campo in (testo(f), testo(RL), testo(Rs), s, testo(t), testo(P), str(N), "."):
            b = campo.encode()
            ingresso += f"{len(b)}:".encode() + b
    uscita = subprocess.run([programma], input=bytes(ingresso), capture_output=True, check=True).stdout
    risposte = []
    pos = 0
    for _ in casi:
        fine = uscita.index(b"\n", pos)
        tipo = uscita[pos:fine]
        pos = fine + 1
        testi = []
        for _ in range(4):
            fine = uscita.index(b"\n", pos)
            n = int(uscita[pos:fine])
            testi.append(uscita[fine + 1 : fine + 1 + n].decode())
            pos = fine + 2 + n
        risposte.append((tipo == b"0", testi[0], testi[3]))
    return risposte


def chiediquorvin(programma, casi):
    risposte = []
    for nome, f, RL, Rs, s, t, P, N in casi:
        argomenti = [programma, "--analisi", testo(f), testo(RL), testo(Rs), "--serie", s]
        argomenti += ["--tolleranza", testo(t), "--potenza", testo(P), "--punti", str(N), "--json"]
        r = subprocess.run(argomenti, capture_output=True, text=True)
        risposte.append((r.returncode == 0, r.stdout, r.stderr))
    return risposte


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    gruppo = parser.add_mutually_exclusive_group(required=True)
    gruppo.add_argument("--righe", help="the line tool analizzarighe")
    gruppo.add_argument("--quorvin", help="the program, asked through --analisi ... --json")
    argomenti = parser.parse_args()
    serie = leggiserie()
    casi = CASI + quasipari(serie)
    risposte = chiedirighe(argomenti.righe, casi) if argomenti.righe else chiediquorvin(argomenti.quorvin, casi)
    falliti = 0
    for caso, (analizzato, documento, messaggio) in zip(casi, risposte):
        if not analizzato:
            print(f"FAIL {caso[0]}: rifiutato: {messaggio}", file=sys.stderr)
            falliti += 1
            continue
        v = controlla(caso, json.loads(documento), serie)
        if v.errori:
            falliti += 1
            print(f"FAIL {caso[0]}: {len(v.errori)} differenze", file=sys.stderr)
            for e in v.errori[:8]:
                print(f"    {e}", file=sys.stderr)
    mancanti = {"nessuna banda", "fino alla continua", "con limite inferiore", "senza limite superiore"} - TIPI
    if mancanti:
        print(f"FAIL the table has no band of the kinds {sorted(mancanti)}", file=sys.stderr)
        falliti += 1
    print(f"{len(casi) - falliti} of {len(casi)} designs agree with the oracle")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
