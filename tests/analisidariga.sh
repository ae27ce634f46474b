#!/usr/bin/env bash
# The analysis from a shell, with no display at all: the text, --json and
# --svg, the refusals on standard error with status 1, a malformed command
# line with status 2 and the usage, and the help and manual page that
# document it.
#
#   tests/analisidariga.sh QUORVIN MANPAGE
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: $0 QUORVIN MANPAGE" >&2; exit 2; }
quorvin=$1
manpage=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run ARGS...: the program with no display and nothing else in its
# environment; its output in $scratch/out and $scratch/err, its status in $status.
run() {
    env -i PATH="$PATH" HOME="$scratch" "$quorvin" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}

expect() { # WHAT STATUS
    [ "$status" -eq "$2" ] || fail "$1: status $status, not $2; stderr: $(head -c 300 "$scratch/err")"
}

run --analisi 14.2 50 300
expect text 0
[ ! -s "$scratch/err" ] || fail "text: stderr is not empty"
[ "$(head -n1 "$scratch/out")" = "Analisi della rete adattatrice a Pi greco" ] || fail "text: first line $(head -n1 "$scratch/out")"
for words in 'f = 14.2 MHz, RL = 50 Ω, Rs = 300 Ω' 'Passa-basso (C-L-C)' 'Passa-alto (L-C-L)' 'Serie E12' \
    'Banda con ROS ≤ 1.5' 'Sollecitazioni con 100 W sul carico'; do
    grep -qF -- "$words" "$scratch/out" || fail "text: no \"$words\""
done
[ "$(grep -c $'^[0-9.e+-]*\t' "$scratch/out")" -eq 401 ] || fail "text: the sweep has not 401 lines"

run --analisi 1 100 50 --serie E96 --tolleranza 1 --potenza 1500 --punti 11 --json
expect json 0
python3 - "$scratch/out" <<'PY' || fail "json: not the analysis asked for"
import json, sys
a = json.load(open(sys.argv[1]))
assert a["f"] == 1 and a["RL"] == 100 and a["Rs"] == 50
assert a["opzioni"] == {"serie": "E96", "tolleranza": 1, "potenza": 1500, "punti": 11}
assert len(a["frequenze"]) == 11 and a["frequenze"][0] == 0.5 and a["frequenze"][-1] == 2
assert a["L"]["normalizzato"] == 11.3 and a["C"]["normalizzato"] == 2260
assert a["forme"]["passabasso"]["bande"][1]["ideale"]["inferiore"] is None
PY

run --analisi 1 100 50 --svg
expect svg 0
python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); assert d.documentElement.tagName == "svg"' \
    "$scratch/out" || fail "svg: not an SVG document"

# Refusals: status 1, the message alone on stderr, nothing on stdout.
refused=(
    '0|100|50|La frequenza non può essere 0!'
    '1|100|50 ohm|Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3'
    '-1|100|50|L'\''analisi della rete vale soltanto per una frequenza f positiva.'
    '1E400|100|50|Valore fuori dall'\''intervallo dei numeri calcolabili.'
)
for case in "${refused[@]}"; do
    IFS='|' read -r f RL Rs message <<<"$case"
    run --analisi "$f" "$RL" "$Rs" --json
    expect "refused $f $RL $Rs" 1
    [ ! -s "$scratch/out" ] || fail "refused $f $RL $Rs: stdout is not empty"
    [ "$(cat "$scratch/err")" = "$message" ] || fail "refused $f $RL $Rs: stderr \"$(cat "$scratch/err")\""
done
run --analisi 1 100 50 --serie E7
expect 'series E7' 1
[ "$(cat "$scratch/err")" = "La serie dei valori normalizzati deve essere E6, E12, E24, E48 oppure E96." ] \
    || fail "series E7: stderr \"$(cat "$scratch/err")\""

# A malformed command line: status 2, the error, then the usage.
wrong=(
    '--analisi 1 100|quorvin: --analisi vuole tre valori: F RL RS'
    '--analisi 1 100 50 --json --svg|quorvin: --json e --svg si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --serie|quorvin: manca il valore dell'\''opzione --serie'
    '--analisi 1 100 50 --punti 3 --punti 4|quorvin: opzione ripetuta: --punti'
    '--analisi 1 100 50 -platform offscreen|quorvin: opzione non riconosciuta con --analisi: -platform'
    '--serie E12|quorvin: opzione non riconosciuta: --serie'
)
for case in "${wrong[@]}"; do
    read -ra args <<<"${case%%|*}"
    run "${args[@]}"
    expect "wrong ${case%%|*}" 2
    [ "$(head -n1 "$scratch/err")" = "${case#*|}" ] || fail "wrong ${case%%|*}: \"$(head -n1 "$scratch/err")\""
    grep -qxF 'Uso: quorvin [OPZIONE...]' "$scratch/err" || fail "wrong ${case%%|*}: no usage"
done

run --help
for option in '--analisi F RL RS' '--serie S' '--tolleranza T' '--potenza P' '--punti N' '--json' '--svg'; do
    grep -qF -- "$option" "$scratch/out" || fail "--help does not list $option"
done
text=$(MANWIDTH=80 man -E UTF-8 -l "$manpage" 2>/dev/null | col -b)
for word in '--analisi' '--serie' '--tolleranza' '--potenza' '--punti' '--json' '--svg' 'fino alla continua'; do
    grep -qF -- "$word" <<<"$text" || fail "the manual page does not mention \"$word\""
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "the analysis from the command line: OK"
