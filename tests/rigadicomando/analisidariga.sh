#!/usr/bin/env bash
# The analysis from a shell, with no display at all: the text, --json, the
# three plots (--svg, --smith, --perdita) and --csv, alone and for many
# designs, --touchstone and --spice, the refusals on standard error with status 1, a malformed command
# line with status 2 and the usage, and the help and manual page that
# document it.
#
#   tests/rigadicomando/analisidariga.sh QUORVIN MANPAGE HELPERS
set -uo pipefail

[ $# -eq 3 ] || { echo "usage: $0 QUORVIN MANPAGE HELPERS" >&2; exit 2; }
quorvin=$1
paginaman=$2
# shellcheck source=helpers/finestra.sh
source "$3"
provvisoria

# esegui ARGS...: the program with no display and nothing else in its
# environment; its output in $provvisoria/out and $provvisoria/err, its status in $stato.
esegui() {
    env -i PATH="$PATH" HOME="$provvisoria" "$quorvin" "$@" >"$provvisoria/out" 2>"$provvisoria/err"
    stato=$?
}

statoatteso() { # WHAT STATUS
    [ "$stato" -eq "$2" ] || fallisci "$1: status $stato, not $2; stderr: $(head -c 300 "$provvisoria/err")"
}

esegui --analisi 14.2 50 300
statoatteso text 0
[ ! -s "$provvisoria/err" ] || fallisci "text: stderr is not empty"
[ "$(head -n1 "$provvisoria/out")" = "Analisi della rete adattatrice a Pi greco" ] || fallisci "text: first line $(head -n1 "$provvisoria/out")"
for parole in 'f = 14.2 MHz, RL = 50 Ω, Rs = 300 Ω' 'Passa-basso C-L-C' 'Passa-alto L1-C1-L1' 'Serie E12' \
    'Banda con ROS ≤ 1.5' 'Sollecitazioni con 100 W sul carico'; do
    grep -qF -- "$parole" "$provvisoria/out" || fallisci "text: no \"$parole\""
done
[ "$(grep -c $'^[0-9.e+-]*\t' "$provvisoria/out")" -eq 401 ] || fallisci "text: the sweep has not 401 lines"

esegui --analisi 1 100 50 --serie E96 --tolleranza 1 --potenza 1500 --punti 11 --json
statoatteso json 0
python3 - "$provvisoria/out" <<'PY' || fallisci "json: not the analysis asked for"
import json, sys
a = json.load(open(sys.argv[1]))
assert a["f"] == 1 and a["RL"] == 100 and a["Rs"] == 50
assert a["opzioni"] == {"serie": "E96", "tolleranza": 1, "potenza": 1500, "punti": 11, "QL": 100, "QC": 1000}
assert len(a["frequenze"]) == 11 and a["frequenze"][0] == 0.5 and a["frequenze"][-1] == 2
assert a["L"]["normalizzato"] == 11.3 and a["C"]["normalizzato"] == 2260
assert a["forme"]["passabasso"]["bande"][1]["ideale"]["inferiore"] is None
PY

# The exports: a Touchstone file and a netlist of either form, with the
# options' reference impedance and values.
esegui --analisi 14.2 50 300 --touchstone passabasso
statoatteso touchstone 0
[ "$(grep '^#' "$provvisoria/out")" = '# MHz S RI R 50' ] || fallisci "touchstone: not the option line # MHz S RI R 50"
[ "$(grep -c '^[0-9]' "$provvisoria/out")" -eq 401 ] || fallisci "touchstone: not 401 frequencies"
for parole in '! Quorvin, rete adattatrice a Pi greco: Passa-basso C-L-C' '! f = 14.2 MHz, RL = 50 ohm, Rs = 300 ohm' \
    '! Valori normalizzati della serie E12, con le perdite: QL = 100, QC = 1000' '! L in serie: 1.5 uH'; do
    grep -qxF -- "$parole" "$provvisoria/out" || fallisci "touchstone: no line \"$parole\""
done
esegui --analisi 14.2 50 300 --touchstone passaalto --riferimento 75 --valori ideali
statoatteso 'touchstone, Z0 75, ideal' 0
grep -qxF '# MHz S RI R 75' "$provvisoria/out" || fallisci "touchstone, Z0 75: no option line with 75"
grep -qxF '! Valori ideali del progetto, senza perdite' "$provvisoria/out" || fallisci "touchstone, ideal: no line that says so"
esegui --analisi 14.2 50 300 --spice passaalto --punti 11
statoatteso spice 0
[ "$(head -n1 "$provvisoria/out")" = 'Quorvin, rete adattatrice a Pi greco: Passa-alto L1-C1-L1, f = 14.2 MHz, RL = 50 ohm, Rs = 300 ohm' ] \
    || fallisci "spice: title $(head -n1 "$provvisoria/out")"
[ "$(tail -n1 "$provvisoria/out")" = .end ] || fallisci "spice: does not end with .end"
for riga in 'Rs generatore in 300' 'L1 in q1 {1.2e-6*correzione}' "RQ1 q1 0 R='2*pigreco*hertz*1.2e-6/100'" \
    'RL carico 0 50'; do
    grep -qxF -- "$riga" "$provvisoria/out" || fallisci "spice: no line \"$riga\""
done
# The sweep's 11 frequencies in hertz, f/2, f and 2f exactly at the ends and in the middle.
read -ra frequenze <<<"$(sed -n '/^foreach f /,/^  ac /p' "$provvisoria/out" | grep -v '^  ac ' | tr -d '+' | tr '\n' ' ')"
if [ "${#frequenze[@]}" -ne 13 ] || [ "${frequenze[2]}" != 7.1e6 ] || [ "${frequenze[7]}" != 1.42e7 ] \
    || [ "${frequenze[12]}" != 2.84e7 ]; then
    fallisci "spice: the loop's frequencies ${frequenze[*]:0:4}..."
fi

# The same bytes whatever the locale says of numbers.
for formato in testo --json --svg --smith --perdita --csv '--touchstone passaalto' '--spice passabasso'; do
    scelta=()
    [ "$formato" = testo ] || read -ra scelta <<<"$formato"
    for locale in C it_IT; do
        env -i PATH="$PATH" HOME="$provvisoria" LC_ALL="$locale.UTF-8" "$quorvin" --analisi 3.7 12.5 600 "${scelta[@]}" \
            >"$provvisoria/$locale"
    done
    cmp -s "$provvisoria/C" "$provvisoria/it_IT" || fallisci "locale: the Italian locale changed the $formato of --analisi"
done

# Each plot an SVG document whose title names the whole design.
for grafico in --svg --smith --perdita; do
    esegui --analisi 14.2 50 300 --serie E24 --QL 250 "$grafico"
    statoatteso "$grafico" 0
    python3 - "$provvisoria/out" <<'PY' || fallisci "$grafico: not an SVG document named for its design"
import sys, xml.dom.minidom as m
d = m.parse(sys.argv[1])
assert d.documentElement.tagName == "svg"
titolo = d.getElementsByTagName("title")[0].firstChild.data
assert titolo.endswith("f = 14.2 MHz, RL = 50 Ω, Rs = 300 Ω, serie E24, QL 250, QC 1000"), titolo
PY
done
cmp -s <("$quorvin" --analisi 1 100 50 --smith) <("$quorvin" --analisi 1 100 50 --svg) \
    && fallisci "--smith writes the SWR plot"

# The sweep as CSV: a header and a record a frequency, each ended by CRLF;
# many designs, a header and a record a line, status 1 for a refused one.
esegui --analisi 1 100 50 --punti 11 --csv
statoatteso csv 0
[ "$(wc -l <"$provvisoria/out")" -eq 12 ] || fallisci "csv: not 12 lines"
[ "$(head -c 6 "$provvisoria/out")" = "f_MHz," ] || fallisci "csv: header $(head -n1 "$provvisoria/out")"
[ "$(grep -c $'\r$' "$provvisoria/out")" -eq 12 ] || fallisci "csv: a line without CRLF"
printf '1 100 50\n1 100\n' | env -i PATH="$PATH" HOME="$provvisoria" "$quorvin" --analisi - --csv \
    >"$provvisoria/out" 2>"$provvisoria/err"
stato=$?
statoatteso 'designs as csv' 1
[ "$(wc -l <"$provvisoria/out")" -eq 3 ] || fallisci "designs as csv: not 3 lines"
[ "$(sed -n 3p "$provvisoria/out")" = $'2,,,,,,,,,,,,,,,,,,,,,,,,,,Ogni riga vuole tre valori separati da spazi: F RL RS.\r' ] \
    || fallisci "designs as csv: the refused line is $(sed -n 3p "$provvisoria/out")"

# Refusals: status 1, the message alone on stderr, nothing on stdout.
rifiutati=(
    '0|100|50|La frequenza non può essere 0!'
    '1|100|50 ohm|Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3'
    '-1|100|50|L'\''analisi della rete vale soltanto per una frequenza f positiva.'
    '1E400|100|50|Valore fuori dall'\''intervallo dei numeri calcolabili.'
)
for caso in "${rifiutati[@]}"; do
    IFS='|' read -r f RL Rs messaggio <<<"$caso"
    esegui --analisi "$f" "$RL" "$Rs" --json
    statoatteso "refused $f $RL $Rs" 1
    [ ! -s "$provvisoria/out" ] || fallisci "refused $f $RL $Rs: stdout is not empty"
    [ "$(cat "$provvisoria/err")" = "$messaggio" ] || fallisci "refused $f $RL $Rs: stderr \"$(cat "$provvisoria/err")\""
done
esegui --analisi 1 100 50 --serie E7
statoatteso 'series E7' 1
[ "$(cat "$provvisoria/err")" = "La serie dei valori normalizzati deve essere E6, E12, E24, E48 oppure E96." ] \
    || fallisci "series E7: stderr \"$(cat "$provvisoria/err")\""
opzionirifiutate=(
    "--riferimento 0|L'impedenza di riferimento Z0 deve essere un numero maggiore di 0 e non oltre 1000000 (ohm), con il punto come separatore decimale. Ad es: 50 , 75"
    "--riferimento 1.5e6|L'impedenza di riferimento Z0 deve essere un numero maggiore di 0 e non oltre 1000000 (ohm), con il punto come separatore decimale. Ad es: 50 , 75"
    "--riferimento 50ohm|L'impedenza di riferimento Z0 deve essere un numero maggiore di 0 e non oltre 1000000 (ohm), con il punto come separatore decimale. Ad es: 50 , 75"
    '--valori esatti|I valori delle parti esportate devono essere normalizzati oppure ideali.'
    '--valori Ideali|I valori delle parti esportate devono essere normalizzati oppure ideali.'
)
for caso in "${opzionirifiutate[@]}"; do
    read -ra argomenti <<<"${caso%%|*}"
    for formato in --json '--touchstone passabasso' '--spice passaalto'; do
        read -ra scelta <<<"$formato"
        esegui --analisi 1 100 50 "${argomenti[@]}" "${scelta[@]}"
        statoatteso "${caso%%|*} $formato" 1
        [ ! -s "$provvisoria/out" ] || fallisci "${caso%%|*} $formato: stdout is not empty"
        [ "$(cat "$provvisoria/err")" = "${caso#*|}" ] || fallisci "${caso%%|*} $formato: stderr \"$(cat "$provvisoria/err")\""
    done
done

# A malformed command line: status 2, the error, then the usage.
sbagliate=(
    '--analisi 1 100|quorvin: --analisi vuole tre valori: F RL RS, oppure - per leggerli dallo standard input'
    '--analisi 1 100 50 --json --svg|quorvin: --json e --svg si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --svg --smith|quorvin: --svg e --smith si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --perdita --svg|quorvin: --perdita e --svg si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --csv --json|quorvin: --csv e --json si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --smith --csv|quorvin: --smith e --csv si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --json --json|quorvin: opzione ripetuta: --json'
    '--analisi 1 100 50 --csv --csv|quorvin: opzione ripetuta: --csv'
    '--analisi - --svg|quorvin: --svg non vale con --analisi -: un grafico per ogni riga non ha senso in un solo flusso'
    '--analisi - --smith|quorvin: --smith non vale con --analisi -: un grafico per ogni riga non ha senso in un solo flusso'
    '--analisi - --perdita|quorvin: --perdita non vale con --analisi -: un grafico per ogni riga non ha senso in un solo flusso'
    '--analisi - --json --csv|quorvin: --json e --csv si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --serie|quorvin: manca il valore dell'\''opzione --serie'
    '--analisi 1 100 50 --punti 3 --punti 4|quorvin: opzione ripetuta: --punti'
    '--analisi 1 100 50 -platform offscreen|quorvin: opzione non riconosciuta con --analisi: -platform'
    '--analisi 1 100 50 4|quorvin: valore in più dopo F RL RS: «4»'
    '--analisi - 1 100 50|quorvin: valore in più dopo -, che legge i progetti dallo standard input: «1»'
    '--serie E12|quorvin: opzione non riconosciuta: --serie'
    '--analisi 1 100 50 --touchstone|quorvin: manca il valore dell'\''opzione --touchstone'
    '--analisi 1 100 50 --spice passabassa|quorvin: la forma di --spice deve essere passabasso oppure passaalto, non «passabassa»'
    '--analisi 1 100 50 --touchstone C-L-C|quorvin: la forma di --touchstone deve essere passabasso oppure passaalto, non «C-L-C»'
    '--analisi 1 100 50 --json --spice passabasso|quorvin: --json e --spice si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --touchstone passabasso --svg|quorvin: --touchstone e --svg si escludono: se ne sceglie uno'
    '--analisi 1 100 50 --spice passabasso --spice passaalto|quorvin: opzione ripetuta: --spice'
    '--analisi 1 100 50 --riferimento 50 --riferimento 75|quorvin: opzione ripetuta: --riferimento'
    '--analisi - --touchstone passabasso|quorvin: --touchstone non vale con --analisi -: un file per ogni riga non ha senso in un solo flusso'
    '--analisi - --spice passaalto|quorvin: --spice non vale con --analisi -: un file per ogni riga non ha senso in un solo flusso'
)
for caso in "${sbagliate[@]}"; do
    read -ra argomenti <<<"${caso%%|*}"
    esegui "${argomenti[@]}"
    statoatteso "wrong ${caso%%|*}" 2
    [ "$(head -n1 "$provvisoria/err")" = "${caso#*|}" ] || fallisci "wrong ${caso%%|*}: \"$(head -n1 "$provvisoria/err")\""
    grep -qxF 'Uso: quorvin [OPZIONE...]' "$provvisoria/err" || fallisci "wrong ${caso%%|*}: no usage"
done

# An answer that cannot be written (a full disk, a closed standard output)
# is a failure with one line on stderr, not a success with nothing written.
for richiesta in '--analisi 1 100 50' '--analisi 1 100 50 --json' '--analisi 1 100 50 --svg' \
    '--analisi 1 100 50 --smith' '--analisi 1 100 50 --perdita' '--analisi 1 100 50 --csv' \
    '--analisi 1 100 50 --touchstone passabasso' '--analisi 1 100 50 --spice passaalto' --help --version; do
    read -ra argomenti <<<"$richiesta"
    for dove in pieno chiuso; do
        if [ "$dove" = pieno ]; then
            [ -w /dev/full ] || continue
            env -i PATH="$PATH" HOME="$provvisoria" "$quorvin" "${argomenti[@]}" >/dev/full 2>"$provvisoria/err"
        else
            env -i PATH="$PATH" HOME="$provvisoria" "$quorvin" "${argomenti[@]}" >&- 2>"$provvisoria/err"
        fi
        stato=$?
        statoatteso "$richiesta, standard output $dove" 1
        [ "$(cat "$provvisoria/err")" = "quorvin: impossibile scrivere sullo standard output" ] \
            || fallisci "$richiesta, standard output $dove: stderr \"$(head -c 300 "$provvisoria/err")\""
    done
done

esegui --help
for opzione in '--analisi F RL RS' '--serie S' '--tolleranza T' '--potenza P' '--punti N' '--QL Q' '--QC Q' \
    '--riferimento Z0' '--valori V' '--json' '--svg' '--smith' '--perdita' '--csv' '--touchstone F' '--spice F'; do
    grep -qF -- "$opzione" "$provvisoria/out" || fallisci "--help does not list $opzione"
done
testo=$(MANWIDTH=80 man -E UTF-8 -l "$paginaman" 2>/dev/null | col -b)
for parola in '--analisi' '--serie' '--tolleranza' '--potenza' '--punti' '--QL' '--QC' '--riferimento' '--valori' \
    '--json' '--svg' '--smith' '--perdita' '--csv' 'RFC 4180' 'PB_ROS_ideale' 'PB_banda1.5_superiore_MHz' \
    '--touchstone' '--spice' 'Touchstone 1.1' 'ngspice -b' 'fino alla continua'; do
    grep -qF -- "$parola" <<<"$testo" || fallisci "the manual page does not mention \"$parola\""
done

esito "the analysis from the command line"
