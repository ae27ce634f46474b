#!/usr/bin/env bash
# The program as a shell user meets it: --help, --version, a wrong command
# line, no display at all, Qt's own options, and the manual page.
#
#   tests/rigadicomando.sh QUORVIN VERSION MANPAGE HELPERS
set -uo pipefail

[ $# -eq 4 ] || { echo "usage: $0 QUORVIN VERSION MANPAGE HELPERS" >&2; exit 2; }
quorvin=$1
versione=$2
paginaman=$3
# shellcheck source=helpers/finestra.sh
source "$4"
provvisoria
fallimenti=0

fallisci() {
    echo "FAIL: $*" >&2
    fallimenti=$((fallimenti + 1))
}

# esegui NAME ENV... -- ARGS...: runs the program with only ENV beyond the PATH
# and HOME, saves its output in $scratch/NAME.{out,err} and its status in
# $stato.
esegui() {
    local nome=$1
    shift
    local ambiente=()
    while [ "$1" != -- ]; do
        ambiente+=("$1")
        shift
    done
    shift
    env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" "${ambiente[@]}" \
        "$quorvin" "$@" >"$scratch/$nome.out" 2>"$scratch/$nome.err"
    stato=$?
}

statoatteso() { # NAME WANTED
    [ "$stato" -eq "$2" ] || fallisci "$1: status $stato, not $2; stderr: $(head -c 400 "$scratch/$1.err")"
}

flussovuoto() { # NAME STREAM
    [ ! -s "$scratch/$1.$2" ] || fallisci "$1: unexpected std$2: $(head -c 400 "$scratch/$1.$2")"
}

primarigauso='Uso: quorvin [OPZIONE...]'

for aiuto in --help -h; do
    esegui "aiuto$aiuto" -- "$aiuto"
    statoatteso "aiuto$aiuto" 0
    flussovuoto "aiuto$aiuto" err
    [ "$(head -n1 "$scratch/aiuto$aiuto.out")" = "$primarigauso" ] \
        || fallisci "$aiuto: the usage does not start with \"$primarigauso\""
    grep -q -- '-h, --help' "$scratch/aiuto$aiuto.out" || fallisci "$aiuto: the usage does not list -h, --help"
    grep -q -- '-v, --version' "$scratch/aiuto$aiuto.out" || fallisci "$aiuto: the usage does not list -v, --version"
done

for opzione in --version -v; do
    esegui "versione$opzione" -- "$opzione"
    statoatteso "versione$opzione" 0
    flussovuoto "versione$opzione" err
    [ "$(cat "$scratch/versione$opzione.out")" = "quorvin $versione" ] \
        || fallisci "$opzione printed \"$(cat "$scratch/versione$opzione.out")\", not \"quorvin $versione\""
done

# Each wrong command line: its arguments, then the one error line.
sbagliate=(
    '--pippo|quorvin: opzione non riconosciuta: --pippo'
    '-x|quorvin: opzione non riconosciuta: -x'
    'pippo|quorvin: argomento non previsto: pippo'
    '-style=|quorvin: opzione non riconosciuta: -style='
    '-platform|quorvin: manca il valore dell'\''opzione -platform'
)
for caso in "${sbagliate[@]}"; do
    argomenti=${caso%%|*}
    riga=${caso#*|}
    esegui sbagliata -- "$argomenti"
    statoatteso "sbagliata $argomenti" 2
    flussovuoto sbagliata out
    [ "$(head -n1 "$scratch/sbagliata.err")" = "$riga" ] \
        || fallisci "$argomenti: first line \"$(head -n1 "$scratch/sbagliata.err")\", not \"$riga\""
    grep -qxF "$primarigauso" "$scratch/sbagliata.err" || fallisci "$argomenti: no usage after the error"
done

# No display of any kind, and one that is named but cannot be reached.
rigasenzaschermo='quorvin: impossibile aprire la finestra: serve una sessione grafica (X11 o Wayland)'
senzaschermo() { # NAME
    statoatteso "no display ($1)" 1
    flussovuoto senzaschermo out
    [ "$(cat "$scratch/senzaschermo.err")" = "$rigasenzaschermo" ] \
        || fallisci "no display ($1): stderr is \"$(cat "$scratch/senzaschermo.err")\", not the one line \"$rigasenzaschermo\""
}
esegui senzaschermo --
senzaschermo none
esegui senzaschermo DISPLAY=:9999 --
senzaschermo 'DISPLAY=:9999'
esegui senzaschermo -- -platform xcb -display :9999
senzaschermo '-platform xcb -display :9999'

# Qt's own options still reach Qt: with no display at all, -platform alone
# opens the window, and the others are taken with it. Still running after a
# few seconds means the window is up.
env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" \
    timeout 4 "$quorvin" -platform offscreen -style Fusion -reverse -display :0 -name quorvin \
    >"$scratch/opzioniqt.out" 2>"$scratch/opzioniqt.err"
stato=$?
[ "$stato" -eq 124 ] || fallisci "with Qt's options the program ended with status $stato: $(head -c 400 "$scratch/opzioniqt.err")"

# The manual page: formats without a warning and documents both options.
avvertimenti=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$paginaman" 2>&1 >/dev/null)
[ -z "$avvertimenti" ] || fallisci "the manual page formats with warnings: $avvertimenti"
testo=$(MANWIDTH=80 man -E UTF-8 -l "$paginaman" 2>/dev/null | col -b)
for parola in 'QUORVIN(1)' '-h, --help' '-v, --version' "quorvin $versione" 'Calcola' 'Azzera' 'Esci' 'separatore decimale'; do
    grep -qF -- "$parola" <<<"$testo" || fallisci "the manual page does not mention \"$parola\""
done

if [ "$fallimenti" -ne 0 ]; then
    echo "$fallimenti failed" >&2
    exit 1
fi
echo "command line and manual page: OK"
