#!/usr/bin/env bash
# The program as a shell user meets it: --help, --version, a wrong command
# line, no display at all, Qt's own options, and the manual page.
#
#   tests/rigadicomando.sh QUORVIN VERSION MANPAGE HELPERS
set -uo pipefail

[ $# -eq 4 ] || { echo "usage: $0 QUORVIN VERSION MANPAGE HELPERS" >&2; exit 2; }
quorvin=$1
version=$2
manpage=$3
# shellcheck source=helpers/finestra.sh
source "$4"
provvisoria
failures=0

fallisci() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# esegui NAME ENV... -- ARGS...: runs the program with only ENV beyond the PATH
# and HOME, saves its output in $scratch/NAME.{out,err} and its status in
# $status.
esegui() {
    local name=$1
    shift
    local env=()
    while [ "$1" != -- ]; do
        env+=("$1")
        shift
    done
    shift
    env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" "${env[@]}" \
        "$quorvin" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err"
    status=$?
}

statoatteso() { # NAME WANTED
    [ "$status" -eq "$2" ] || fallisci "$1: status $status, not $2; stderr: $(head -c 400 "$scratch/$1.err")"
}

flussovuoto() { # NAME STREAM
    [ ! -s "$scratch/$1.$2" ] || fallisci "$1: unexpected std$2: $(head -c 400 "$scratch/$1.$2")"
}

first_usage_line='Uso: quorvin [OPZIONE...]'

for help in --help -h; do
    esegui "help$help" -- "$help"
    statoatteso "help$help" 0
    flussovuoto "help$help" err
    [ "$(head -n1 "$scratch/help$help.out")" = "$first_usage_line" ] \
        || fallisci "$help: the usage does not start with \"$first_usage_line\""
    grep -q -- '-h, --help' "$scratch/help$help.out" || fallisci "$help: the usage does not list -h, --help"
    grep -q -- '-v, --version' "$scratch/help$help.out" || fallisci "$help: the usage does not list -v, --version"
done

for ver in --version -v; do
    esegui "version$ver" -- "$ver"
    statoatteso "version$ver" 0
    flussovuoto "version$ver" err
    [ "$(cat "$scratch/version$ver.out")" = "quorvin $version" ] \
        || fallisci "$ver printed \"$(cat "$scratch/version$ver.out")\", not \"quorvin $version\""
done

# Each wrong command line: its arguments, then the one error line.
wrong=(
    '--pippo|quorvin: opzione non riconosciuta: --pippo'
    '-x|quorvin: opzione non riconosciuta: -x'
    'pippo|quorvin: argomento non previsto: pippo'
    '-style=|quorvin: opzione non riconosciuta: -style='
    '-platform|quorvin: manca il valore dell'\''opzione -platform'
)
for case in "${wrong[@]}"; do
    args=${case%%|*}
    line=${case#*|}
    esegui wrong -- "$args"
    statoatteso "wrong $args" 2
    flussovuoto wrong out
    [ "$(head -n1 "$scratch/wrong.err")" = "$line" ] \
        || fallisci "$args: first line \"$(head -n1 "$scratch/wrong.err")\", not \"$line\""
    grep -qxF "$first_usage_line" "$scratch/wrong.err" || fallisci "$args: no usage after the error"
done

# No display of any kind, and one that is named but cannot be reached.
no_display_line='quorvin: impossibile aprire la finestra: serve una sessione grafica (X11 o Wayland)'
senzaschermo() { # NAME
    statoatteso "no display ($1)" 1
    flussovuoto nodisplay out
    [ "$(cat "$scratch/nodisplay.err")" = "$no_display_line" ] \
        || fallisci "no display ($1): stderr is \"$(cat "$scratch/nodisplay.err")\", not the one line \"$no_display_line\""
}
esegui nodisplay --
senzaschermo none
esegui nodisplay DISPLAY=:9999 --
senzaschermo 'DISPLAY=:9999'
esegui nodisplay -- -platform xcb -display :9999
senzaschermo '-platform xcb -display :9999'

# Qt's own options still reach Qt: with no display at all, -platform alone
# opens the window, and the others are taken with it. Still running after a
# few seconds means the window is up.
env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" \
    timeout 4 "$quorvin" -platform offscreen -style Fusion -reverse -display :0 -name quorvin \
    >"$scratch/qtoptions.out" 2>"$scratch/qtoptions.err"
status=$?
[ "$status" -eq 124 ] || fallisci "with Qt's options the program ended with status $status: $(head -c 400 "$scratch/qtoptions.err")"

# The manual page: formats without a warning and documents both options.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fallisci "the manual page formats with warnings: $warnings"
text=$(MANWIDTH=80 man -E UTF-8 -l "$manpage" 2>/dev/null | col -b)
for word in 'QUORVIN(1)' '-h, --help' '-v, --version' "quorvin $version" 'Calcola' 'Azzera' 'Esci' 'separatore decimale'; do
    grep -qF -- "$word" <<<"$text" || fallisci "the manual page does not mention \"$word\""
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "command line and manual page: OK"
