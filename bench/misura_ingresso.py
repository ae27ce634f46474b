#!/usr/bin/env python3
"""Figures only: designs a second through `quorvin --analisi -` (one process,
one design a line on standard input, JSON Lines out) against one process a
design, and the peak memory of a long run.

    misura_ingresso.py QUORVIN [LINES]
"""

import os
import random
import subprocess
import sys
import threading
import time


def progetti(quante, seme=20270101):
    caso = random.Random(seme)
    return "".join(
        f"{caso.uniform(1, 30):.4f} {caso.choice((50, 75, 100, 200, 300, 600))} {caso.choice((12.5, 50, 75))}\n"
        for _ in range(quante)
    )


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    quorvin = sys.argv[1]
    righe = int(sys.argv[2]) if len(sys.argv) == 3 else 100000
    # The full sweep writes some 250 KB a design: a tenth as many designs.
    for punti, quante in (("2", righe), ("401", max(1, righe // 10))):
        ingresso = progetti(quante).encode()
        inizio = time.perf_counter()
        processo = subprocess.Popen([quorvin, "--analisi", "-", "--punti", punti], stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE)
        # Fed from a thread and read as it comes: nothing of the output is kept.
        threading.Thread(target=lambda: (processo.stdin.write(ingresso), processo.stdin.close()), daemon=True).start()
        scritte = byte = 0
        while blocco := processo.stdout.read(1 << 20):
            scritte += blocco.count(b"\n")
            byte += len(blocco)
        _, stato, uso = os.wait4(processo.pid, 0)
        durata = time.perf_counter() - inizio
        if stato != 0 or scritte != quante:
            sys.exit(f"misura_ingresso: status {stato}, {scritte} lines")
        print(f"--analisi - --punti {punti}: {quante} designs in {durata:.2f} s, {quante / durata:.0f} a second,"
              f" {byte / quante:.0f} bytes a design, peak RSS {uso.ru_maxrss / 1024:.1f} MiB")
    singoli = progetti(100, seme=7).splitlines()
    inizio = time.perf_counter()
    for riga in singoli:
        subprocess.run([quorvin, "--analisi", *riga.split(), "--punti", "2", "--json"], capture_output=True, check=True)
    durata = time.perf_counter() - inizio
    print(f"one process a design, --punti 2: {len(singoli) / durata:.0f} a second ({durata / len(singoli) * 1000:.1f} ms each)")


if __name__ == "__main__":
    main()
