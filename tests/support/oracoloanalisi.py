#!/usr/bin/env python3
"""The analysis of a network checked against an evaluation of its own.

Complex arithmetic in Python for the match, the bands, the tolerance, the
stress, the losses and the sweep; exact fractions and the series as IEC
60063 tabulates them (serieiec60063.txt) for the standard values; the
transducer gain's denominator as an exact polynomial for the lowest SWR and
for the bands beside f; and the design and the verification step by step as
the window computes them, which the analysis must give to the last bit. The
program is asked either through the line tool (analizzarighe --perdite) or
through the command line (quorvin --analisi ... --json), on a table of
designs: both forms, every series, bands down to 0, without an upper end,
beside f or missing within the sweep, near-ties between two standard values,
the Q at its bounds, extreme ratios of RL to Rs and the ends of the double
range.

    oracoloanalisi.py --righe ANALIZZARIGHE
    oracoloanalisi.py --quorvin QUORVIN
"""

import argparse
import decimal
import json
import math
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

PIGRECO = 3.141592654  # the program's own, a decimal number
PIGRECOESATTO = Fraction("3.141592654")
LIMITI = (1.5, 2.0)
ARMONICHE = (2, 3, 5)
PARTI = ("generatore", "serie", "carico")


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


def doppio(x):
    try:
        return float(x)
    except OverflowError:
        return math.inf


# The standard values as the doubles nearest to the decimals, in three decades.
def valoriserie(v, serie):
    x = Fraction(v)
    k = math.floor(math.log10(v))
    while Fraction(10) ** k > x:
        k -= 1
    while Fraction(10) ** (k + 1) <= x:
        k += 1
    return x, k, [m * Fraction(10) ** j for j in (k - 1, k, k + 1) for m in serie] + [Fraction(10) ** (k + 2)]


# The nearest standard value on a logarithmic scale, exactly: between the
# neighbours a <= v <= b, a when v² < a·b, else b; a when b is beyond the doubles.
def normalizza(v, serie):
    x, k, candidati = valoriserie(v, serie)
    a = max(c for c in candidati if c <= x)
    b = min(c for c in candidati if c > x)
    return doppio(a if x * x < a * b or math.isinf(doppio(b)) else b)


# The values below and above, as doubles: both v itself when it is one.
def vicini(v, serie):
    _, _, candidati = valoriserie(v, serie)
    doppi = [doppio(c) for c in candidati]
    return max(d for d in doppi if d <= v), min(d for d in doppi if d >= v)


def induttore(forma, parte):
    return (forma == 0) == (parte == 1)


def reattanze(forma, valori, f):
    w = 2 * PIGRECO * f
    return [w * v if induttore(forma, p) else -1e6 / (w * v) for p, v in enumerate(valori)]


def resistenze(forma, X, QL, QC):
    return [abs(x) / (QL if induttore(forma, p) else QC) for p, x in enumerate(X)]


# Exact rational complex arithmetic, where the doubles would leave their
# range or their rounding would blur a comparison.
class Esatto:
    def __init__(self, re, im=0):
        self.re = Fraction(re)
        self.im = Fraction(im)

    def __add__(self, o):
        o = o if isinstance(o, Esatto) else Esatto(o)
        return Esatto(self.re + o.re, self.im + o.im)

    __radd__ = __add__

    def __sub__(self, o):
        o = o if isinstance(o, Esatto) else Esatto(o)
        return Esatto(self.re - o.re, self.im - o.im)

    def __mul__(self, o):
        o = o if isinstance(o, Esatto) else Esatto(o)
        return Esatto(self.re * o.re - self.im * o.im, self.re * o.im + self.im * o.re)

    __rmul__ = __mul__

    def __truediv__(self, o):
        o = o if isinstance(o, Esatto) else Esatto(o)
        m = o.re * o.re + o.im * o.im
        return Esatto((self.re * o.re + self.im * o.im) / m, (self.im * o.re - self.re * o.im) / m)

    def __rtruediv__(self, o):
        return Esatto(o) / self

    def quadrato(self):
        return self.re * self.re + self.im * self.im

    def complesso(self):
        return complex(doppio(self.re), doppio(self.im))


def partiesatte(forma, valori, f, Q):
    w = 2 * PIGRECOESATTO * Fraction(f)
    X = [w * Fraction(v) if induttore(forma, p) else -Fraction(10**6) / (w * Fraction(v)) for p, v in enumerate(valori)]
    R = [abs(x) / Fraction(Q[0] if induttore(forma, p) else Q[1]) for p, x in enumerate(X)] if Q else [0, 0, 0]
    return [Esatto(r, x) for r, x in zip(R, X)]


def ziesatta(forma, RL, valori, f, Q=None):
    Z = partiesatte(forma, valori, f, Q)
    z = 1 / (1 / Esatto(RL) + 1 / Z[2])
    z = z + Z[1]
    return 1 / (1 / z + 1 / Z[0])


# How badly it matches, |Zi - Rs|² / (4·Rs·Re Zi), exactly: the SWR's order.
def disadattamento(forma, RL, Rs, valori, f):
    z = ziesatta(forma, RL, valori, f)
    return (z - Rs).quadrato() / (4 * Fraction(Rs) * z.re)


def zi(forma, RL, valori, f, Q=None):
    X = reattanze(forma, valori, f)
    if not all(math.isfinite(x) and x != 0 for x in X):
        return ziesatta(forma, RL, valori, f, Q).complesso()
    R = resistenze(forma, X, *Q) if Q else [0.0, 0.0, 0.0]
    try:
        Z = [complex(r, x) for r, x in zip(R, X)]
        z = 1 / (1 / complex(RL, 0) + 1 / Z[2])
        z = z + Z[1]
        z = 1 / (1 / z + 1 / Z[0])
    except (ZeroDivisionError, OverflowError):
        return ziesatta(forma, RL, valori, f, Q).complesso()
    if not (math.isfinite(z.real) and math.isfinite(z.imag)) or abs(z) < 1e-290 or abs(z) > 1e290:
        return ziesatta(forma, RL, valori, f, Q).complesso()
    return z


def gamma(z, Rs):
    if not (math.isfinite(z.real) and math.isfinite(z.imag)):
        return 1.0
    if abs(z) > 1e300 or Rs > 1e300:
        return abs(z / 2 - Rs / 2) / abs(z / 2 + Rs / 2)
    return abs(z - Rs) / abs(z + Rs)


def ros(g):
    return math.inf if g >= 1 else (1 + g) / (1 - g)


def rete(forma, L, C):
    return [C, L, C] if forma == 0 else [L, C, L]


# The band: a grid of 2^(1/64) out to 16 times f, then of 2^(1/8) out to
# 2^60 times; the crossing halved in the logarithm to the last digit. Far
# out, where the SWR only tends to its limit, a relative 1e-12 above the
# limit is rounding, not a crossing; beyond the doubles there is no edge.
def bordo(forma, RL, Rs, valori, f, limite, verso):
    def entro(e):
        margine = 1 + 1e-12 if e > 4 else 1
        return ros(gamma(zi(forma, RL, valori, f * 2.0 ** (verso * e)), Rs)) <= limite * margine

    punti = [j / 64 for j in range(1, 257)] + [4 + j / 8 for j in range(1, 449)]
    dentro = 0.0
    for e in punti:
        x = f * 2.0 ** (verso * e)
        if not (x > 2.3e-308 and math.isfinite(x)):
            return None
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


# Which kinds of band and choice the table met: it must meet every one.
TIPI = set()


def banda(forma, RL, Rs, valori, f, limite):
    b = {
        "esiste": True,
        "spostata": False,
        "inferiore": bordo(forma, RL, Rs, valori, f, limite, -1),
        "superiore": bordo(forma, RL, Rs, valori, f, limite, 1),
    }
    TIPI.add("fino alla continua" if b["inferiore"] is None else "con limite inferiore")
    TIPI.add("senza limite superiore" if b["superiore"] is None else "con limite superiore")
    return b


# The transducer gain 4·Rs·RL / |A·RL + B + (C·RL + D)·Rs|² of the lossless
# network, its denominator P = (a0 - a2·y)² + y·(b1 - b3·y)², exactly, with
# y = w² for the low-pass form and 1/w² for the high-pass one (w in rad/µs).
def polinomio(forma, RL, Rs, valori):
    RL, Rs = Fraction(RL), Fraction(Rs)
    v = [Fraction(x) for x in valori]
    if forma == 0:
        c1, L, c3 = v[0] / 10**6, v[1], v[2] / 10**6
        return RL + Rs, L * (RL * c3 + Rs * c1), L + Rs * RL * (c1 + c3), Rs * RL * c1 * L * c3
    L1, k, L3 = v[0], Fraction(10**6) / v[1], v[2]
    return RL + Rs, k * (RL / L3 + Rs / L1), k + Rs * RL * (1 / L1 + 1 / L3), Rs * RL * k / (L1 * L3)


def valorepolinomio(c, y):
    a0, a2, b1, b3 = c
    return (a0 - a2 * y) ** 2 + y * (b1 - b3 * y) ** 2


def variabile(forma, f):
    w2 = (2 * PIGRECOESATTO * Fraction(f)) ** 2
    return w2 if forma == 0 else 1 / w2


def frequenza(forma, y):
    if y == 0:
        return None
    decimal.getcontext().prec = 60
    w = (decimal.Decimal(y.numerator) / decimal.Decimal(y.denominator)).sqrt()
    if forma == 1:
        w = 1 / w
    return doppio(Fraction(w) / (2 * PIGRECOESATTO))


def radice(x):
    decimal.getcontext().prec = 60
    return Fraction((decimal.Decimal(x.numerator) / decimal.Decimal(x.denominator)).sqrt())


# Where P has its turns: the positive roots of its derivative, a quadratic in y.
def critici(c):
    a0, a2, b1, b3 = c
    A, B, C = 3 * b3 * b3, 2 * (a2 * a2 - 2 * b1 * b3), b1 * b1 - 2 * a0 * a2
    D = B * B - 4 * A * C
    if D < 0:
        return []
    r = radice(D)
    return sorted(y for y in ((-B - r) / (2 * A), (-B + r) / (2 * A)) if y > 0)


def rosdapolinomio(c, Rs, RL, y):
    T = 4 * Fraction(Rs) * Fraction(RL) / valorepolinomio(c, y)
    g = math.sqrt(max(0.0, float(1 - T)))
    return ros(g)


# The lowest SWR with f/2 <= frequency <= 2f: at an end or at a turn.
def minimoesatto(forma, RL, Rs, valori, f):
    c = polinomio(forma, RL, Rs, valori)
    estremi = sorted((variabile(forma, f / 2), variabile(forma, 2 * f)))
    candidati = estremi + [y for y in critici(c) if estremi[0] < y < estremi[1]]
    return min(rosdapolinomio(c, Rs, RL, y) for y in candidati)


# Every band of the network, exactly: where P <= K, K the denominator at the
# limit; its edges halved, to a relative 1e-25, on the pieces between the
# turns where P is monotonic; in frequency, None for 0 or no upper end.
def bandeesatte(forma, RL, Rs, valori, limite, f):
    c = polinomio(forma, RL, Rs, valori)
    rho = (Fraction(limite) - 1) / (Fraction(limite) + 1)
    K = 4 * Fraction(Rs) * Fraction(RL) / (1 - rho * rho)
    turni = critici(c)
    alto = 4 * max([variabile(forma, f / 2), variabile(forma, 2 * f)] + turni)
    while valorepolinomio(c, alto) <= K:
        alto *= 4
    nodi = [Fraction(0)] + turni + [alto]
    incroci = []
    for a, b in zip(nodi, nodi[1:]):
        sotto = valorepolinomio(c, a) <= K
        if sotto != (valorepolinomio(c, b) <= K):
            for _ in range(2000):
                if b - a <= b * Fraction(1, 10**25):
                    break
                m = (a + b) / 2
                if (valorepolinomio(c, m) <= K) == sotto:
                    a = m
                else:
                    b = m
            incroci.append((a + b) / 2)
    bande = []
    dentro = valorepolinomio(c, Fraction(0)) <= K
    inizio = Fraction(0)
    for y in incroci:
        if dentro:
            fa, fb = frequenza(forma, inizio), frequenza(forma, y)
            bande.append((fa, fb) if forma == 0 else (fb, fa))
        inizio = y
        dentro = not dentro
    return bande


def sollecitazioni(forma, RL, valori, f, P):
    X1, X2, X3 = reattanze(forma, valori, f)
    V = complex(math.sqrt(P * RL), 0)
    I3 = V / complex(0, X3)
    Is = V / RL + I3
    Vs = Is * complex(0, X2)
    Vg = V + Vs
    I1 = Vg / complex(0, X1)
    return [(abs(Vg), abs(I1)), (abs(Vs), abs(Is)), (abs(V), abs(I3))], (Vg * (I1 + Is).conjugate()).real


# The lossy network worked from the load's voltage V, exactly: each part's
# current, the generator's terminal voltage and current, its open-circuit
# voltage.
def correnti(forma, RL, Rs, valori, f, QL, QC, V):
    Z = partiesatte(forma, valori, f, (QL, QC))
    V = Esatto(V)
    I3 = V / Z[2]
    Is = V / Esatto(RL) + I3
    V1 = V + Is * Z[1]
    I1 = V1 / Z[0]
    Iin = Is + I1
    return (I1, Is, I3), [z.re for z in Z], V1, Iin, V1 + Esatto(Rs) * Iin


def logaritmo(x):
    return math.log10(x.numerator) - math.log10(x.denominator)


def inserzione(forma, RL, Rs, valori, f, QL, QC):
    *_, Vs = correnti(forma, RL, Rs, valori, f, QL, QC, 1)
    # P available |Vs|²/(4 Rs) over the load's 1/RL.
    return 10 * logaritmo(Vs.quadrato() * Fraction(RL) / (4 * Fraction(Rs)))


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


def controllaadattamento(v, cosa, m, z, Rs, rumore=False):
    scala = abs(z) + Rs
    v.vicino(f"{cosa}: Re Zi", z.real, m["Re"], 0, 1e-11 * scala)
    v.vicino(f"{cosa}: Im Zi", z.imag, m["Im"], 0, 1e-11 * scala)
    if rumore:
        # An exact match but for the rounding: |Γ| noise, said as 0.
        v.esatto(f"{cosa}: |Γ| di rumore", [0, None, 1], [m["gamma"], m["perditaritorno"], m["ROS"]])
        return
    g = gamma(complex(m["Re"], m["Im"]), Rs)
    if m["gamma"] == 0:
        # Noise only where the match is exact within the rounding.
        if gamma(z, Rs) > 1e-6:
            v.errori.append(f"{cosa}: |Γ| 0, non {gamma(z, Rs)!r}")
        return
    v.vicino(f"{cosa}: gamma", g, m["gamma"], 1e-13, 1e-300)
    v.ros(f"{cosa}: ROS", ros(g), m["ROS"], 1e-13)
    if g > 0:
        v.vicino(f"{cosa}: perdita", -20 * math.log10(g), m["perditaritorno"], 1e-12, 1e-12)


# Of the 8 choices of the value below or above each ideal one, the lowest
# SWR at f, compared exactly; a tie to the smallest largest |deviation|,
# then to the first.
def sceglie(forma, RL, Rs, f, L, C, vL, vC):
    ideali = rete(forma, L, C)
    scelte = []
    for k in range(8):
        valori = []
        for p in range(3):
            sotto, sopra = vL if induttore(forma, p) else vC
            valori.append(sopra if (k >> (2 - p)) & 1 else sotto)
        if any(math.isinf(x) for x in valori):
            continue
        scarto = max(abs((x - i) / i * 100) for x, i in zip(valori, ideali))
        scelte.append((disadattamento(forma, RL, Rs, valori, f), scarto, k, valori))
    return sorted(scelte)


def controlla(caso, a, serie):
    nome, f, RL, Rs, s, t, P, N, QL, QC = caso
    v = Verifica(nome)
    L, C, XL, XC = progetto(f, RL, Rs)
    v.esatto("progetto", [L, C, XL, XC], [a["progetto"][k] for k in ("L", "C", "XL", "XC")])
    v.esatto("opzioni", [s, t, P, N, QL, QC], [a["opzioni"][k] for k in ("serie", "tolleranza", "potenza", "punti", "QL", "QC")])
    zideali = verifica(XL, XC, RL)
    Ln = normalizza(L, serie[s])
    Cn = normalizza(C, serie[s])
    vL = vicini(L, serie[s])
    vC = vicini(C, serie[s])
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

        # The standard values chosen, each the one below or above its ideal value.
        parti = [af["parti"][p] for p in PARTI]
        normale = [p["valore"] for p in parti]
        for p, parte in enumerate(parti):
            sotto, sopra = vL if induttore(forma, p) else vC
            v.esatto(f"{chiave}: componente {p}", "L" if induttore(forma, p) else "C", parte["componente"])
            v.esatto(f"{chiave}: ideale {p}", ideale[p], parte["ideale"])
            atteso = "uguale" if sotto == sopra else "sotto" if parte["valore"] == sotto else "sopra"
            v.esatto(f"{chiave}: verso {p}", atteso, parte["verso"])
            if parte["valore"] not in (sotto, sopra):
                v.errori.append(f"{chiave}: parte {p} {parte['valore']!r}, non {sotto!r} o {sopra!r}")
            v.vicino(f"{chiave}: scarto {p}", (parte["valore"] - ideale[p]) / ideale[p] * 100, parte["scarto"], 1e-12, 1e-13)
        scelte = sceglie(forma, RL, Rs, f, L, C, vL, vC)
        migliore = scelte[0]
        presa = next((x for x in scelte if x[3] == normale), None)
        if presa is None:
            v.errori.append(f"{chiave}: scelta {normale!r} fuori dalle 8")
        elif len(scelte) > 1 and scelte[1][0] > migliore[0] * (1 + 1e-6):
            v.esatto(f"{chiave}: scelta", migliore[3], normale)
        elif presa[0] > migliore[0] * (1 + 1e-6):
            v.errori.append(f"{chiave}: scelta con disadattamento {float(presa[0])!r}, non {float(migliore[0])!r}")
        if normale != rete(forma, Ln, Cn):
            TIPI.add("scelta diversa dal più vicino")
        if math.isinf(vL[1]) or math.isinf(vC[1]):
            TIPI.add("valore sopra oltre i double")

        # Zi with the ideal values is the window's, to the last bit, and its
        # match exact but for the rounding.
        v.esatto(f"{chiave}: Zi ideale", list(zideali[forma]), [af["ideale"]["Re"], af["ideale"]["Im"]])
        controllaadattamento(v, f"{chiave} ideale", af["ideale"], zi(forma, RL, ideale, f), Rs, rumore=True)
        controllaadattamento(v, f"{chiave} normalizzato", af["normalizzato"], zi(forma, RL, normale, f), Rs)
        controllaadattamento(v, f"{chiave} più vicini", af["piuvicini"], zi(forma, RL, rete(forma, Ln, Cn), f), Rs)

        for come, valori in (("ideale", ideale), ("normalizzato", normale)):
            # The lowest SWR within the sweep's range: no lower than the
            # exact one, and the SWR where it is said to be.
            m = af["minimo"][come]
            esatto = minimoesatto(forma, RL, Rs, valori, f)
            cosa = f"{chiave}: ROS minimo {come}"
            if not f / 2 <= m["frequenza"] <= 2 * f:
                v.errori.append(f"{cosa} a {m['frequenza']!r}, fuori da f/2 … 2f")
            if m["ROS"] is None:
                if math.isfinite(esatto) and esatto < 1e12:
                    v.errori.append(f"{cosa}: infinito, non {esatto!r}")
            else:
                qui = ros(gamma(zi(forma, RL, valori, m["frequenza"]), Rs))
                # An SWR of 1 is a match exact within the rounding.
                v.ros(f"{cosa} alla sua frequenza", qui, m["ROS"], 1e-9 if m["ROS"] > 1 else 1e-6)
                if m["ROS"] < esatto * (1 - 1e-9) or m["ROS"] > esatto * (1 + 1e-6):
                    v.errori.append(f"{cosa}: {m['ROS']!r}, non {esatto!r}")
                ROSf = af[come]["ROS"]
                if ROSf is not None and m["ROS"] > ROSf:
                    v.errori.append(f"{cosa}: {m['ROS']!r} sopra il ROS a f {ROSf!r}")

        for j, limite in enumerate(LIMITI):
            b = af["bande"][j]
            v.esatto(f"{chiave}: limite della banda {j}", limite, b["ROS"])
            for come, valori in (("ideale", ideale), ("normalizzato", normale)):
                ottenuta = b[come]
                cosa = f"{chiave}: banda ROS <= {limite} {come}"
                if ros(gamma(zi(forma, RL, valori, f), Rs)) <= limite:
                    attesa = banda(forma, RL, Rs, valori, f, limite)
                    tolleranza = 1e-8
                else:
                    # Beside f: the nearest of the exact bands that reach into
                    # f/2 … 2f, by the ratio of f to its near edge.
                    vicine = []
                    for basso, alto in bandeesatte(forma, RL, Rs, valori, limite, f):
                        if (basso or 0) <= 2 * f and (alto is None or alto >= f / 2):
                            lontananza = f / alto if alto is not None and alto < f else basso / f
                            vicine.append((lontananza, basso, alto))
                    if vicine:
                        _, basso, alto = min(vicine)
                        attesa = {"esiste": True, "spostata": True, "inferiore": basso, "superiore": alto}
                        TIPI.add("banda spostata")
                    else:
                        attesa = {"esiste": False, "spostata": False, "inferiore": None, "superiore": None}
                        TIPI.add("nessuna banda entro la spazzata")
                    tolleranza = 1e-7
                v.esatto(cosa + " esiste", attesa["esiste"], ottenuta["esiste"])
                v.esatto(cosa + " spostata", attesa["spostata"], ottenuta["spostata"])
                for lato in ("inferiore", "superiore"):
                    if (attesa[lato] is None) != (ottenuta[lato] is None):
                        v.errori.append(f"{cosa} {lato}: {ottenuta[lato]!r}, non {attesa[lato]!r}")
                    elif attesa[lato] is not None:
                        v.vicino(f"{cosa} {lato}", attesa[lato], ottenuta[lato], tolleranza)

        # Each part at -t, 0, +t per cent of its chosen standard value, the
        # matches ordered exactly.
        fattori = {-1: 1 - t / 100, 0: 1.0, 1: 1 + t / 100}
        esiti = sorted(
            (
                (disadattamento(forma, RL, Rs, valori, f), ros(gamma(zi(forma, RL, valori, f), Rs)), comb)
                for comb in ((i, j, k) for i in (-1, 0, 1) for j in (-1, 0, 1) for k in (-1, 0, 1))
                for valori in ([x * fattori[c] for x, c in zip(normale, comb)],)
            ),
            key=lambda e: e[0],
            reverse=True,
        )
        peggiore = af["tolleranza"]
        v.ros(f"{chiave}: ROS peggiore", esiti[0][1], peggiore["ROSpeggiore"], 1e-9)
        if esiti[0][0] > esiti[1][0] * (1 + 1e-9):
            v.esatto(f"{chiave}: combinazione peggiore", list(esiti[0][2]), peggiore["combinazione"])
        if t == 0:
            v.esatto(f"{chiave}: combinazione con tolleranza 0", [0, 0, 0], peggiore["combinazione"])

        stress, potenza = sollecitazioni(forma, RL, ideale, f, P)
        v.vicino(f"{chiave}: potenza al generatore", P, potenza, 1e-9)
        for p, parte in enumerate(PARTI):
            s_ = af["sollecitazioni"][parte]
            v.vicino(f"{chiave}: V {parte}", stress[p][0], s_["Vefficace"], 1e-10)
            v.vicino(f"{chiave}: V picco {parte}", stress[p][0] * math.sqrt(2), s_["Vpicco"], 1e-10)
            v.vicino(f"{chiave}: I {parte}", stress[p][1], s_["Iefficace"], 1e-10)

        # The chosen parts with their losses, at f and the stated load power.
        pe = af["perdite"]
        controllaadattamento(v, f"{chiave} con le perdite", pe["adattamento"], zi(forma, RL, normale, f, (QL, QC)), Rs)
        I, R, V1, Iin, _ = correnti(forma, RL, Rs, normale, f, QL, QC, Fraction(math.sqrt(P * RL)))
        calore = [float(i.quadrato() * r) for i, r in zip(I, R)]
        ingresso = float(V1.re * Iin.re + V1.im * Iin.im)
        for p, parte in enumerate(PARTI):
            v.vicino(f"{chiave}: dissipata {parte}", calore[p], pe["dissipate"][parte], 1e-9, 1e-300)
        v.vicino(f"{chiave}: potenza in ingresso", ingresso, pe["potenzaingresso"], 1e-9)
        v.vicino(f"{chiave}: rendimento", P / ingresso, pe["rendimento"], 1e-9)
        v.vicino(f"{chiave}: perdita di inserzione", inserzione(forma, RL, Rs, normale, f, QL, QC), pe["perditainserzione"], 1e-9, 1e-11)
        for j, h in enumerate(ARMONICHE):
            arm = af["armoniche"][j]
            v.esatto(f"{chiave}: armonica {j}", [h, h * f], [arm["ordine"], arm["frequenza"]])
            v.vicino(f"{chiave}: perdita alla armonica {h}", inserzione(forma, RL, Rs, normale, h * f, QL, QC), arm["perditainserzione"], 1e-9, 1e-11)

        sp = af["spazzata"]
        for k, x in enumerate(frequenze):
            for come, valori, chiaveros, chiaveperdita, chiavegamma in (
                ("ideale", ideale, "ROSideale", "perditaideale", "gammaideale"),
                ("normalizzato", normale, "ROSnormalizzato", "perditanormalizzata", "gammanormalizzato"),
            ):
                z = zi(forma, RL, valori, x)
                g = gamma(z, Rs)
                v.ros(f"{chiave}: ROS {come} al punto {k}", ros(g), sp[chiaveros][k], 1e-9)
                if g > 1e-6:
                    v.vicino(f"{chiave}: perdita {come} al punto {k}", -20 * math.log10(g), sp[chiaveperdita][k], 1e-9, 1e-9)
                G = (z - Rs) / (z + Rs) if math.isfinite(abs(z)) else complex(1, 0)
                for parte, atteso in zip(sp[chiavegamma][k], (G.real, G.imag)):
                    v.vicino(f"{chiave}: Γ {come} al punto {k}", atteso, parte, 0, 1e-9)
                if sp[chiavegamma][k] == [0, 0] and sp[chiaveros][k] != 1:
                    v.errori.append(f"{chiave}: Γ {come} al punto {k} nullo, ROS {sp[chiaveros][k]!r}")
            v.vicino(f"{chiave}: perdita di inserzione al punto {k}", inserzione(forma, RL, Rs, normale, x, QL, QC), sp["perditainserzione"][k], 1e-9, 1e-11)
            # What the exports' networks give: Zi of the ideal values and of
            # the standard ones with their losses, and Γ of the latter.
            for come, z, chiavez in (("ideale", zi(forma, RL, ideale, x), "Ziideale"),
                                     ("con le perdite", zi(forma, RL, normale, x, (QL, QC)), "Ziperdite")):
                scala = abs(z) + Rs
                for parte, atteso in zip(sp[chiavez][k], (z.real, z.imag)):
                    v.vicino(f"{chiave}: Zi {come} al punto {k}", atteso, parte, 0, 1e-11 * scala)
            z = zi(forma, RL, normale, x, (QL, QC))
            G = (z - Rs) / (z + Rs) if math.isfinite(abs(z)) else complex(1, 0)
            for parte, atteso in zip(sp["gammaperdite"][k], (G.real, G.imag)):
                v.vicino(f"{chiave}: Γ con le perdite al punto {k}", atteso, parte, 0, 1e-9)
        if N % 2 == 1:
            for come in ("ideale", "normalizzato"):
                v.esatto(f"{chiave}: ROS {come} a f nella spazzata", af[come]["ROS"], sp["ROS" + come][N // 2])
            v.esatto(f"{chiave}: perdita di inserzione a f nella spazzata", pe["perditainserzione"], sp["perditainserzione"][N // 2])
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
            lato = Fraction(L) ** 2 > Fraction(a) * Fraction(b)
            if lato not in visti:
                visti.add(lato)
                casi.append((f"quasi pari {s} {a} {b} {'sopra' if lato else 'sotto'}", f, X, X, s, 5.0, 100.0, 41, 100, 1000))
    return casi


CASI = [
    ("valori iniziali", 1, 100, 50, "E12", 5, 100, 401, 100, 1000),
    ("valori iniziali scambiati", 1, 50, 100, "E12", 5, 100, 401, 100, 1000),
    ("RL uguale a Rs, fino alla continua", 7.1, 50, 50, "E12", 5, 100, 401, 100, 1000),
    # Nearest rounding puts both L and C 9.27 % up; a neighbour matches.
    ("14.2 MHz 50 a 300 E12", 14.2, 50, 300, "E12", 5, 100, 401, 100, 1000),
    ("14.2 MHz 50 a 300", 14.2, 50, 300, "E6", 10, 1500, 201, 250, 5000),
    ("E24", 3.7, 12.5, 600, "E24", 2.5, 50, 101, 100, 1000),
    ("E48", 28.5, 75, 50, "E48", 1, 400, 77, 100, 1000),
    ("E96", 145.8, 50, 52, "E96", 0, 10, 3, 100, 1000),
    ("poca differenza", 1.8, 50, 60, "E96", 5, 100, 401, 100, 1000),
    ("RL su Rs 1.2", 21, 60, 50, "E12", 5, 100, 101, 100, 1000),
    # The SWR rises above 1.5 between f and 0, where it ends at 1.4.
    ("RL su Rs 1.4, la gobba sopra 1.5", 21, 70, 50, "E12", 5, 100, 101, 100, 1000),
    ("rapporto 1e6", 0.137, 1e6, 1, "E12", 5, 100, 101, 100, 1000),
    ("rapporto 1e-6", 5, 1e-3, 1e3, "E24", 50, 1e6, 101, 100, 1000),
    ("rapporto 1e12, banda stretta", 2, 1e6, 1e-6, "E96", 5, 1e-3, 51, 100, 1000),
    ("banda spostata con i valori normalizzati", 0.001, 1000, 0.001, "E6", 5, 100, 101, 100, 1000),
    ("rapporto 1e12, E6", 2, 1e6, 1e-6, "E6", 5, 100, 51, 100, 1000),
    ("f piccolissima", 1e-300, 1, 1, "E12", 5, 100, 21, 100, 1000),
    ("f grandissima", 1e290, 1e-10, 1e-10, "E48", 5, 100, 21, 100, 1000),
    ("resistenze piccolissime", 1, 1e-150, 1e-150, "E12", 5, 100, 21, 100, 1000),
    ("resistenze grandissime", 1, 1e150, 1e150, "E6", 5, 100, 21, 100, 1000),
    # Designed by "Calcola" at the end of the doubles: L just above the
    # smallest normal double, its standard value below it subnormal.
    ("f 1e307, L al limite dei normali", 1e307, 1, 2, "E12", 5, 100, 21, 100, 1000),
    ("L normalizzata subnormale", 650e304, 0.3, 3, "E12", 5, 100, 21, 100, 1000),
    ("L al limite dei normali, E96", 650e304, 0.3, 3, "E96", 5, 100, 21, 100, 1000),
    # L and C near the largest double: their values above are beyond it.
    ("valori sopra oltre i double", 8.941e-307, 1000, 1000, "E12", 5, 100, 21, 100, 1000),
    ("due punti", 50, 50, 75, "E12", 5, 100, 2, 100, 1000),
    ("diecimila punti", 0.5, 50, 450, "E12", 5, 100, 10001, 100, 1000),
    ("tolleranza 50", 10, 25, 50, "E6", 50, 100, 51, 100, 1000),
    ("Q al minimo", 14.2, 50, 300, "E12", 5, 100, 101, 1, 1),
    ("Q al massimo", 7, 50, 200, "E24", 5, 100, 101, 1e6, 1e6),
    ("Q diversi ai limiti", 3.5, 200, 50, "E48", 5, 1e6, 101, 1, 1e6),
]


# As a user would write it: the field checks refuse a '+'.
def testo(x):
    return repr(float(x)).replace("e+", "e") if not isinstance(x, str) else x


def chiedirighe(programma, casi):
    ingresso = bytearray()
    for nome, f, RL, Rs, s, t, P, N, QL, QC in casi:
        for campo in (testo(f), testo(RL), testo(Rs), s, testo(t), testo(P), str(N), testo(QL), testo(QC), "."):
            b = campo.encode()
            ingresso += f"{len(b)}:".encode() + b
    uscita = subprocess.run([programma, "--perdite"], input=bytes(ingresso), capture_output=True, check=True).stdout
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
    for nome, f, RL, Rs, s, t, P, N, QL, QC in casi:
        argomenti = [programma, "--analisi", testo(f), testo(RL), testo(Rs), "--serie", s]
        argomenti += ["--tolleranza", testo(t), "--potenza", testo(P), "--punti", str(N)]
        argomenti += ["--QL", testo(QL), "--QC", testo(QC), "--json"]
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
    tipi = {"fino alla continua", "con limite inferiore", "senza limite superiore", "banda spostata",
            "scelta diversa dal più vicino", "valore sopra oltre i double"}
    mancanti = tipi - TIPI
    if mancanti:
        print(f"FAIL the table has no band or choice of the kinds {sorted(mancanti)}", file=sys.stderr)
        falliti += 1
    print(f"{len(casi) - falliti} of {len(casi)} designs agree with the oracle")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
