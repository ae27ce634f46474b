# shellcheck shell=bash
# Sourced by the scripts and tests that start the program on a display, and
# by those that need a scratch folder. Needs xdotool, and python3 for the
# window's table.

# The window's table: each control's place as measured, which the tests check
# the window against.
tabellafinestra=$(realpath -m "$(dirname "${BASH_SOURCE[0]}")/../data/disposizione.json")

# attendifinestra PID SECONDS: sets `finestra` to the id of the visible window
# named "Quorvin" once it appears; fails if the program ends first or the
# window does not appear in time (the program is then stopped). Not to be
# called in a subshell: only the shell that started the program can wait.
attendifinestra() {
    local processo=$1 limite=$(($2 + SECONDS))
    finestra=
    until [ -n "$finestra" ]; do
        if ! kill -0 "$processo" 2>/dev/null; then
            local stato=0
            wait "$processo" || stato=$?
            echo "the program ended with status $stato before it showed a window" >&2
            return 1
        fi
        if [ "$SECONDS" -ge "$limite" ]; then
            kill "$processo"
            echo "no visible window named \"Quorvin\" within $2 s" >&2
            return 1
        fi
        sleep 0.2
        finestra=$(xdotool search --onlyvisible --name '^Quorvin$' 2>/dev/null | head -n1) || finestra=
    done
}

# attenditermine PID SECONDS: waits for the program to end by itself and
# fails unless it does so in time with status 0 (it is killed otherwise).
attenditermine() {
    local processo=$1 limite=$(($2 + SECONDS))
    while kill -0 "$processo" 2>/dev/null; do
        if [ "$SECONDS" -ge "$limite" ]; then
            kill -9 "$processo"
            echo "the program still runs $2 s later" >&2
            return 1
        fi
        sleep 0.2
    done
    local stato=0
    wait "$processo" || stato=$?
    if [ "$stato" -ne 0 ]; then
        echo "the program ended with status $stato" >&2
        return 1
    fi
}

# postocontrollo NAME: prints the place of the window's control NAME, in
# pixels from the top left of the window's client area, or for Form1 the
# window's stored place on the screen and size: x y width height.
postocontrollo() {
    python3 - "$tabellafinestra" "$1" <<'PY'
import json
import sys

tabella, nome = sys.argv[1:]
finestra = json.load(open(tabella, encoding="utf-8"))
posti = {c["nome"]: c["pixel"] for c in [finestra["finestra"]] + finestra["controlli"]}
if nome not in posti:
    sys.exit(f"postocontrollo: the window has no control {nome}")
print(*posti[nome])
PY
}

# cliccacontrollo NAME SCALE: a click of the mouse in the middle of the
# window's control NAME, the window `finestra` shown at Qt's scale SCALE.
cliccacontrollo() {
    local x y l a
    read -r x y l a <<<"$(postocontrollo "$1")"
    xdotool mousemove --window "$finestra" "$(awk "BEGIN { print int(($x + $l / 2) * $2) }")" \
        "$(awk "BEGIN { print int(($y + $a / 2) * $2) }")" click 1
}

# fallisci MESSAGE: says what failed and counts it in `fallimenti`; the test
# goes on, and esito ends it.
fallisci() {
    echo "FAIL: $*" >&2
    fallimenti=$((${fallimenti:-0} + 1))
}

# esito WHAT: ends a test that counts with fallisci: status 1 and the count
# if anything failed, else "WHAT: OK".
esito() {
    if [ "${fallimenti:-0}" -ne 0 ]; then
        echo "$fallimenti failed" >&2
        exit 1
    fi
    echo "$1: OK"
}

# servono TOOL...: fails, naming the first of the tools that is missing.
servono() {
    local strumento
    for strumento in "$@"; do
        command -v "$strumento" >/dev/null || {
            echo "FAIL: $strumento is missing; run scripts/install-deps" >&2
            return 1
        }
    done
}

# avviaopenbox LOG: starts openbox on the display and returns once it manages
# the screen.
avviaopenbox() {
    openbox --config-file /dev/null >"$1" 2>&1 &
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        sleep 0.1
    done
}

# geometriafinestra: sets x, y, larghezza and altezza to where the window
# `finestra` lies on the root, its frame aside (xwininfo, not xdotool, which
# counts the frame twice under a reparenting manager), and sinistra, destra,
# alto and basso to what a window manager's frame adds around it (0 without
# one).
# shellcheck disable=SC2034 # for the caller
geometriafinestra() {
    local informazioni
    informazioni=$(xwininfo -id "$finestra")
    x=$(sed -n "s/.*Absolute upper-left X: *//p" <<<"$informazioni")
    y=$(sed -n "s/.*Absolute upper-left Y: *//p" <<<"$informazioni")
    larghezza=$(sed -n "s/.*Width: *//p" <<<"$informazioni")
    altezza=$(sed -n "s/.*Height: *//p" <<<"$informazioni")
    read -r sinistra destra alto basso < <(xprop -id "$finestra" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.*= //; s/,//gp")
    sinistra=${sinistra:-0} destra=${destra:-0} alto=${alto:-0} basso=${basso:-0}
}

# provvisoria: sets `provvisoria` to a new folder, removed when the script
# ends, holding `runtime`, a private runtime folder for Qt.
provvisoria() {
    provvisoria=$(mktemp -d "${TMPDIR:-/tmp}/quorvin.XXXXXX")
    trap 'rm -rf "$provvisoria"' EXIT
    mkdir -m 700 "$provvisoria/runtime"
}
