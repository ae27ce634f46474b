#!/usr/bin/env bash
# The program as a shell user meets it: --help, --version, a wrong command
# line, no display or platform to open the window on, a scale factor that
# cannot give a window, Qt's own options, and the manual page.
#
#   tests/rigadicomando/rigadicomando.sh QUORVIN VERSION MANPAGE HELPERS
set -uo pipefail

[ $# -eq 4 ] || { echo "usage: $0 QUORVIN VERSION MANPAGE HELPERS" >&2; exit 2; }
quorvin=$1
versione=$2
paginaman=$3
# shellcheck source=helpers/finestra.sh
source "$4"
provvisoria

# esegui NAME ENV... -- ARGS...: runs the program with only ENV beyond the PATH
# and HOME, saves its output in $provvisoria/NAME.{out,err} and its status in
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
    env -i PATH="$PATH" HOME="$provvisoria" XDG_RUNTIME_DIR="$provvisoria/runtime" "${ambiente[@]}" \
        "$quorvin" "$@" >"$provvisoria/$nome.out" 2>"$provvisoria/$nome.err"
    stato=$?
}

statoatteso() { # NAME WANTED
    [ "$stato" -eq "$2" ] || fallisci "$1: status $stato, not $2; stderr: $(head -c 400 "$provvisoria/$1.err")"
}

flussovuoto() { # NAME STREAM
    [ ! -s "$provvisoria/$1.$2" ] || fallisci "$1: unexpected std$2: $(head -c 400 "$provvisoria/$1.$2")"
}

primarigauso='Uso: quorvin [OPZIONE...]'

for aiuto in --help -h; do
    esegui "aiuto$aiuto" -- "$aiuto"
    statoatteso "aiuto$aiuto" 0
    flussovuoto "aiuto$aiuto" err
    [ "$(head -n1 "$provvisoria/aiuto$aiuto.out")" = "$primarigauso" ] \
        || fallisci "$aiuto: the usage does not start with \"$primarigauso\""
    grep -q -- '-h, --help' "$provvisoria/aiuto$aiuto.out" || fallisci "$aiuto: the usage does not list -h, --help"
    grep -q -- '-v, --version' "$provvisoria/aiuto$aiuto.out" || fallisci "$aiuto: the usage does not list -v, --version"
    # Within a terminal of 80 columns, but for the manual's path, which is the build's.
    if head -n -1 "$provvisoria/aiuto$aiuto.out" | LC_ALL=C.UTF-8 grep -q '.\{80,\}'; then
        fallisci "$aiuto: a line of the usage is wider than 79 columns"
    fi
    # From a build tree, the page beside it, which man does not know yet.
    [ "$(tail -n1 "$provvisoria/aiuto$aiuto.out")" = "  man -l $(realpath "$paginaman")" ] \
        || fallisci "$aiuto: the usage ends with \"$(tail -n1 "$provvisoria/aiuto$aiuto.out")\", not the build's own page"
done
# Anywhere else, the installed page.
mkdir "$provvisoria/bin"
cp "$quorvin" "$provvisoria/bin/quorvin"
env -i PATH="$PATH" "$provvisoria/bin/quorvin" --help >"$provvisoria/altrove.out"
[ "$(tail -n1 "$provvisoria/altrove.out")" = "  man quorvin" ] \
    || fallisci "--help away from a build ends with \"$(tail -n1 "$provvisoria/altrove.out")\", not \"  man quorvin\""

for opzione in --version -v; do
    esegui "versione$opzione" -- "$opzione"
    statoatteso "versione$opzione" 0
    flussovuoto "versione$opzione" err
    [ "$(cat "$provvisoria/versione$opzione.out")" = "quorvin $versione" ] \
        || fallisci "$opzione printed \"$(cat "$provvisoria/versione$opzione.out")\", not \"quorvin $versione\""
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
    [ "$(head -n1 "$provvisoria/sbagliata.err")" = "$riga" ] \
        || fallisci "$argomenti: first line \"$(head -n1 "$provvisoria/sbagliata.err")\", not \"$riga\""
    grep -qxF "$primarigauso" "$provvisoria/sbagliata.err" || fallisci "$argomenti: no usage after the error"
done

# No display of any kind, one that is named but cannot be reached, and a
# platform that is not there or has no screen: one line that says which.
# A missing platform is named as such even where no display would answer.
unariga() { # CASE LINE
    statoatteso "$1" 1
    flussovuoto nonsiapre out
    [ "$(cat "$provvisoria/nonsiapre.err")" = "$2" ] \
        || fallisci "$1: stderr is \"$(cat "$provvisoria/nonsiapre.err")\", not the one line \"$2\""
}
nonsiapre='quorvin: impossibile aprire la finestra:'
senzasessione="$nonsiapre serve una sessione grafica (X11 o Wayland)"
irraggiungibile="$nonsiapre il display :9999 non è raggiungibile"
esegui nonsiapre --
unariga 'no display' "$senzasessione"
esegui nonsiapre DISPLAY=:9999 --
unariga 'DISPLAY=:9999' "$irraggiungibile"
esegui nonsiapre -- -platform xcb -display :9999
unariga '-platform xcb -display :9999' "$irraggiungibile"
esegui nonsiapre -- -platform 'linuxfb:fb=/nonexistent'
unariga '-platform linuxfb:fb=/nonexistent' "$nonsiapre la piattaforma grafica \"linuxfb\" non ha schermi"

# The list of those that are there is Qt's, and holds at least these two.
piattaformamancante() { # CASE NAME
    statoatteso "$1" 1
    flussovuoto nonsiapre out
    local riga
    riga=$(cat "$provvisoria/nonsiapre.err")
    case $riga in
        "$nonsiapre la piattaforma grafica \"$2\" non è installata (disponibili: "*")") ;;
        *) fallisci "$1: stderr is \"$riga\", not the one line naming the platform \"$2\" as missing" ;;
    esac
    grep -q 'disponibili: .*offscreen' <<<"$riga" || fallisci "$1: offscreen is not among the platforms listed"
    grep -q 'disponibili: .*xcb' <<<"$riga" || fallisci "$1: xcb is not among the platforms listed"
}
esegui nonsiapre QT_QPA_PLATFORM=nonexistent --
piattaformamancante 'QT_QPA_PLATFORM=nonexistent' nonexistent
esegui nonsiapre QT_QPA_PLATFORM=nonexistent DISPLAY=:9999 --
piattaformamancante 'QT_QPA_PLATFORM=nonexistent DISPLAY=:9999' nonexistent
esegui nonsiapre QT_QPA_PLATFORM=xcb -- -platform nonexistent
piattaformamancante '-platform nonexistent over QT_QPA_PLATFORM=xcb' nonexistent
esegui nonsiapre 'QT_QPA_PLATFORM=prima;seconda' --
piattaformamancante 'QT_QPA_PLATFORM=prima;seconda' 'prima;seconda'

# A scale factor that cannot give a usable window is set aside with one line
# and the window opens all the same; a usable one says nothing. All at once,
# each still running after a few seconds, on the offscreen platform.
ignorate=(0 -1 1e9 nan inf abc 0.2 16.5)
accettate=(0.25 1 2.5 16)
declare -A processi
for scala in "${ignorate[@]}" "${accettate[@]}"; do
    env -i PATH="$PATH" HOME="$provvisoria" XDG_RUNTIME_DIR="$provvisoria/runtime" QT_SCALE_FACTOR="$scala" \
        timeout 4 "$quorvin" -platform offscreen >"$provvisoria/scala$scala.out" 2>"$provvisoria/scala$scala.err" &
    processi[$scala]=$!
done
for scala in "${ignorate[@]}" "${accettate[@]}"; do
    wait "${processi[$scala]}"
    stato=$?
    [ "$stato" -eq 124 ] \
        || fallisci "QT_SCALE_FACTOR=$scala: the program ended with status $stato: $(head -c 400 "$provvisoria/scala$scala.err")"
done
for scala in "${ignorate[@]}"; do
    riga="quorvin: si ignora QT_SCALE_FACTOR=$scala: il fattore di scala va da 0.25 a 16"
    [ "$(grep '^quorvin:' "$provvisoria/scala$scala.err")" = "$riga" ] \
        || fallisci "QT_SCALE_FACTOR=$scala: stderr is \"$(cat "$provvisoria/scala$scala.err")\", without the one line \"$riga\""
done
for scala in "${accettate[@]}"; do
    ! grep -q '^quorvin:' "$provvisoria/scala$scala.err" \
        || fallisci "QT_SCALE_FACTOR=$scala: unexpected line \"$(grep '^quorvin:' "$provvisoria/scala$scala.err")\""
done

# Qt's own options still reach Qt: with no display at all, -platform alone
# opens the window, and the others are taken with it. Still running after a
# few seconds means the window is up.
env -i PATH="$PATH" HOME="$provvisoria" XDG_RUNTIME_DIR="$provvisoria/runtime" \
    timeout 4 "$quorvin" -platform offscreen -style Fusion -reverse -display :0 -name quorvin \
    >"$provvisoria/opzioniqt.out" 2>"$provvisoria/opzioniqt.err"
stato=$?
[ "$stato" -eq 124 ] || fallisci "with Qt's options the program ended with status $stato: $(head -c 400 "$provvisoria/opzioniqt.err")"

# The manual page: formats without a warning and documents both options.
avvertimenti=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$paginaman" 2>&1 >/dev/null)
[ -z "$avvertimenti" ] || fallisci "the manual page formats with warnings: $avvertimenti"
testo=$(MANWIDTH=80 man -E UTF-8 -l "$paginaman" 2>/dev/null | col -b)
for parola in 'QUORVIN(1)' '-h, --help' '-v, --version' "quorvin $versione" 'Calcola' 'Azzera' 'Esci' 'separatore decimale'; do
    grep -qF -- "$parola" <<<"$testo" || fallisci "the manual page does not mention \"$parola\""
done

esito "command line and manual page"
