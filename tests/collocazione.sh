#!/usr/bin/env bash
# The real program on virtual X screens of several sizes and scales: where
# its window lands, and that it keeps its size.
#
#   tests/collocazione.sh QUORVIN
set -uo pipefail

[ $# -eq 1 ] || { echo "usage: $0 QUORVIN" >&2; exit 2; }
quorvin=$(realpath "$1")
for tool in xvfb-run xdotool xwininfo xprop openbox timeout; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; run scripts/install-deps" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"

on_display='
set -u
if [ "$manager" = openbox ]; then
    openbox --config-file /dev/null >/dev/null 2>&1 &
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
fi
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
# The frame, where there is one: xwininfo gives the window itself, and
# _NET_FRAME_EXTENTS what the manager adds around it.
info=$(xwininfo -id "$win")
x=$(sed -n "s/.*Absolute upper-left X: *//p" <<<"$info")
y=$(sed -n "s/.*Absolute upper-left Y: *//p" <<<"$info")
w=$(sed -n "s/.*Width: *//p" <<<"$info")
h=$(sed -n "s/.*Height: *//p" <<<"$info")
read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.*= //; s/,//gp")
l=${l:-0} r=${r:-0} t=${t:-0} b=${b:-0}
echo "X=$((x - l)) Y=$((y - t)) WIDTH=$w HEIGHT=$h FRAMEW=$((w + l + r)) FRAMEH=$((h + t + b))"
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
'
export quorvin scratch manager

# Screen, QT_SCALE_FACTOR, window manager, then the place of the frame (of
# the window itself without a manager) and the window's size, in the
# screen's pixels; "low" for a frame that must end on the screen's last row.
# The window is stored at (100, 116), 789 x 386, which Qt doubles at scale 2:
# too wide for 1280 pixels, still low enough for 1024 without a frame, and
# one row too low with openbox's title bar.
cases=(
    '1280x1024 2 none 0 232 1578 772'
    '1024x600 1 none 100 116 789 386'
    '800x480 1 none 11 94 789 386'
    '1280x1024 2 openbox 0 low 1578 772'
    '1024x600 1 openbox 100 116 789 386'
)
failures=0
for case in "${cases[@]}"; do
    read -r screen scale manager x y width height <<<"$case"
    got=$(manager=$manager env -u WAYLAND_DISPLAY -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
        XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 60 xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" bash -c "$on_display") || {
        echo "FAIL: $screen at scale $scale: the program did not show its window" >&2
        cat "$scratch/program.log" >&2
        failures=$((failures + 1))
        continue
    }
    eval "$got"
    sw=${screen%x*} sh=${screen#*x}
    [ "$y" = low ] && y=$((sh - FRAMEH))
    what="$screen at scale $scale, $manager: frame at ($X, $Y), $FRAMEW x $FRAMEH, window $WIDTH x $HEIGHT"
    # Qt places in its own pixels: at scale 2 a frame of an odd width puts
    # the window half a pixel, one of the screen's, off.
    near() { local d=$(($1 - $2)); [ "${d#-}" -le $((scale - 1)) ]; }
    if [ "$WIDTH $HEIGHT" != "$width $height" ] || ! near "$X" "$x" || ! near "$Y" "$y" \
        || [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + FRAMEW)) -gt "$sw" -a "$FRAMEW" -le "$sw" ] \
        || [ $((Y + FRAMEH)) -gt "$sh" ]; then
        echo "FAIL: $what; wanted the frame at ($x, $y) and the window $width x $height" >&2
        failures=$((failures + 1))
    else
        echo "$what"
    fi
done
[ "$failures" -eq 0 ] || exit 1
