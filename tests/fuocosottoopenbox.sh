#!/usr/bin/env bash
# The real program under a real window manager (openbox on a virtual X
# screen), its window active: no maximise button, the frame wholly on
# screen, and a focus ring that stands out at start and after every Tab, as
# photographed.
#
#   tests/fuocosottoopenbox.sh QUORVIN HELPERS
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: $0 QUORVIN HELPERS" >&2; exit 2; }
quorvin=$(realpath "$1")
helpers=$(realpath "$2")
# shellcheck source=helpers/finestra.sh
source "$helpers"
servono xvfb-run openbox xdotool xprop xwininfo import convert timeout python3 || exit 1
provvisoria

# shellcheck disable=SC2016 # expanded by the shell on the display
on_display='
set -u
source "$helpers"
failures=0
fallisci() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

avviaopenbox "$scratch/openbox.log"

"$quorvin" 2>"$scratch/program.log" &
pid=$!
attendifinestra "$pid" 20 || exit 1
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.5
active=$(xprop -root _NET_ACTIVE_WINDOW | sed "s/.*# //")
[ "$((active))" -eq "$win" ] || fallisci "the window is not the active one (active: $active)"

actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
grep -q MAXIMIZE <<<"$actions" && fallisci "the window can be maximised: $actions"
grep -q CLOSE <<<"$actions" || fallisci "the window cannot be closed: $actions"

geometriafinestra
left=$LEFT right=$RIGHT top=$TOP bottom=$BOTTOM
[ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] \
    && [ $((X + WIDTH + right)) -le "$screen_width" ] && [ $((Y + HEIGHT + bottom)) -le "$screen_height" ] \
    || fallisci "the frame ($((X - left)), $((Y - top))), $((WIDTH + left + right)) x $((HEIGHT + top + bottom)) is not wholly on the screen"

# Openbox maximises on a double click on the title bar: nothing must change.
before="$X $Y $WIDTH $HEIGHT"
xdotool mousemove $((X + WIDTH / 2)) $((Y - top / 2)) click --repeat 2 --delay 80 1
sleep 0.5
xdotool mousemove 0 0
geometriafinestra
[ "$X $Y $WIDTH $HEIGHT" = "$before" ] || fallisci "a double click on the title bar made ($before) into ($X $Y $WIDTH $HEIGHT)"
xprop -id "$win" _NET_WM_STATE | grep -q MAXIMIZED && fallisci "the window is maximised"
xdotool windowactivate --sync "$win" 2>/dev/null || true

colorepunto() { # IMAGE X Y: "r g b"
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n1 | sed -E "s/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/"
}
contrasto() { # "r g b" "r g b": the WCAG contrast ratio
    awk -v a="$1" -v b="$2" "
        function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : exp(2.4 * log((c + 0.055) / 1.055)) }
        function lum(s,  p) { split(s, p, \" \"); return 0.2126 * lin(p[1]) + 0.7152 * lin(p[2]) + 0.0722 * lin(p[3]) }
        BEGIN { x = lum(a); y = lum(b); if (x < y) { t = x; x = y; y = t }; printf \"%.2f\", (x + 0.05) / (y + 0.05) }"
}

# The controls in tab order, and round to the first again.
order=(Command1 Text1 Text2 Text3 Command2 Command3 Command1)
for step in "${!order[@]}"; do
    name=${order[$step]}
    read -r cx cy cw ch <<<"$(postocontrollo "$name")"
    import -window root "$scratch/shot.png"
    mx=$((X + cx + cw / 2))
    ring=$(colorepunto "$scratch/shot.png" "$mx" $((Y + cy - 1)))
    background=$(colorepunto "$scratch/shot.png" "$mx" $((Y + cy - 4)))
    face=$(colorepunto "$scratch/shot.png" "$mx" $((Y + cy + 4)))
    against_background=$(contrasto "$ring" "$background")
    against_face=$(contrasto "$ring" "$face")
    echo "focus on $name: ring $ring, $against_background:1 against the background ($background), $against_face:1 against the control ($face)"
    [ "$background" = "0 128 128" ] || fallisci "$name: the background above it is $background, not teal"
    awk -v c="$against_background" -v d="$against_face" "BEGIN { exit !(c >= 3 && d >= 3) }" \
        || fallisci "$name: the focus ring does not stand out by 3:1"
    if [ "$step" -lt $((${#order[@]} - 1)) ]; then
        xdotool key --window "$win" Tab
        sleep 0.3
    fi
done

kill "$pid"
wait "$pid" 2>/dev/null
[ "$failures" -eq 0 ]
'
export quorvin helpers scratch screen_width=1024 screen_height=600
if ! env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR XDG_RUNTIME_DIR="$scratch/runtime" \
    timeout 120 xvfb-run -a -s "-screen 0 1024x600x24 -nolisten tcp" bash -c "$on_display"; then
    cat "$scratch/program.log" >&2
    echo "fuocosottoopenbox: FAIL" >&2
    exit 1
fi
echo "fuocosottoopenbox: OK"
