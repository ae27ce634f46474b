# shellcheck shell=bash
# Sourced by the scripts and tests that start the program on a display, and
# by those that need a scratch folder. Needs xdotool, and python3 for the
# window's table.

# The window's table: each control's place as measured, which the tests check
# the window against.
tabellafinestra=$(realpath -m "$(dirname "${BASH_SOURCE[0]}")/../tests/support/disposizione.json")

# attendifinestra PID SECONDS: sets `win` to the id of the visible window
# named "Quorvin" once it appears; fails if the program ends first or the
# window does not appear in time (the program is then stopped). Not to be
# called in a subshell: only the shell that started the program can wait.
attendifinestra() {
    local pid=$1 limite=$(($2 + SECONDS))
    win=
    until [ -n "$win" ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            local stato=0
            wait "$pid" || stato=$?
            echo "the program ended with status $stato before it showed a window" >&2
            return 1
        fi
        if [ "$SECONDS" -ge "$limite" ]; then
            kill "$pid"
            echo "no visible window named \"Quorvin\" within $2 s" >&2
            return 1
        fi
        sleep 0.2
        win=$(xdotool search --onlyvisible --name '^Quorvin$' 2>/dev/null | head -n1) || win=
    done
}

# attenditermine PID SECONDS: waits for the program to end by itself and
# fails unless it does so in time with status 0 (it is killed otherwise).
attenditermine() {
    local pid=$1 limite=$(($2 + SECONDS))
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$SECONDS" -ge "$limite" ]; then
            kill -9 "$pid"
            echo "the program still runs $2 s later" >&2
            return 1
        fi
        sleep 0.2
    done
    local stato=0
    wait "$pid" || stato=$?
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

# geometriafinestra: sets X, Y, WIDTH and HEIGHT to where the window `win`
# lies on the root, its frame aside (xwininfo, not xdotool, which counts the
# frame twice under a reparenting manager), and LEFT, RIGHT, TOP and BOTTOM
# to what a window manager's frame adds around it (0 without one).
# shellcheck disable=SC2034 # X, Y, WIDTH and HEIGHT are for the caller
geometriafinestra() {
    local info
    info=$(xwininfo -id "$win")
    X=$(sed -n "s/.*Absolute upper-left X: *//p" <<<"$info")
    Y=$(sed -n "s/.*Absolute upper-left Y: *//p" <<<"$info")
    WIDTH=$(sed -n "s/.*Width: *//p" <<<"$info")
    HEIGHT=$(sed -n "s/.*Height: *//p" <<<"$info")
    read -r LEFT RIGHT TOP BOTTOM < <(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.*= //; s/,//gp")
    LEFT=${LEFT:-0} RIGHT=${RIGHT:-0} TOP=${TOP:-0} BOTTOM=${BOTTOM:-0}
}

# provvisoria: sets `scratch` to a new folder, removed when the script ends,
# holding `runtime`, a private runtime folder for Qt.
provvisoria() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvin.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    mkdir -m 700 "$scratch/runtime"
}
