#!/usr/bin/env bash
# The real program on virtual X screens of several sizes and scales: where
# its window lands, and that it keeps its size.
#
#   tests/collocazione.sh QUORVIN
set -uo pipefail

[ $# -eq 1 ] || { echo "usage: $0 QUORVIN" >&2; exit 2; }
quorvin=$(realpath "$1")
for tool in xvfb-run xdotool timeout; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; run scripts/install-deps" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"

on_display='
set -u
"$quorvin" 2>"$scratch/program.log" &
pid=$!
win=
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name "^Quorvin\$" 2>/dev/null | head -n1) || win=
    [ -n "$win" ] && break
    sleep 0.2
done
if [ -z "$win" ]; then
    kill "$pid"
    echo "no window named Quorvin appeared" >&2
    exit 1
fi
sleep 0.5 # a late move would show by now
xdotool getwindowgeometry --shell "$win" | grep -E "^(X|Y|WIDTH|HEIGHT)="
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
'
export quorvin scratch

# Screen, QT_SCALE_FACTOR, then the window's place and size in the screen's
# pixels. The window is stored at (100, 116), 789 x 386, which Qt doubles at
# scale 2: too wide for 1280 pixels, still low enough for 1024.
cases=(
    '1280x1024 2 0 232 1578 772'
    '1024x600 1 100 116 789 386'
    '800x480 1 11 94 789 386'
)
failures=0
for case in "${cases[@]}"; do
    read -r screen scale x y width height <<<"$case"
    got=$(env -u WAYLAND_DISPLAY -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
        XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 60 xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" bash -c "$on_display") || {
        echo "FAIL: $screen at scale $scale: the program did not show its window" >&2
        cat "$scratch/program.log" >&2
        failures=$((failures + 1))
        continue
    }
    eval "$got"
    if [ "$X $Y $WIDTH $HEIGHT" != "$x $y $width $height" ]; then
        echo "FAIL: $screen at scale $scale: window at ($X, $Y), $WIDTH x $HEIGHT; wanted ($x, $y), $width x $height" >&2
        failures=$((failures + 1))
    else
        echo "$screen at scale $scale: window at ($X, $Y), $WIDTH x $HEIGHT"
    fi
done
[ "$failures" -eq 0 ] || exit 1
