#!/usr/bin/env bash
# The real program under a real window manager (openbox on a virtual X
# screen), its window active: no maximise button, the frame wholly on
# screen, and a focus ring that stands out at start and after every Tab, as
# photographed.
#
#   tests/finestra/fuocosottoopenbox.sh QUORVIN HELPERS
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: $0 QUORVIN HELPERS" >&2; exit 2; }
quorvin=$(realpath "$1")
aiuti=$(realpath "$2")
# shellcheck source=helpers/finestra.sh
source "$aiuti"
servono xvfb-run openbox xdotool xprop xwininfo import convert timeout python3 || exit 1
provvisoria

# shellcheck disable=SC2016 # expanded by the shell on the display
sulloschermo='
set -u
source "$aiuti"
fallimenti=0
fallisci() { echo "FAIL: $*" >&2; fallimenti=$((fallimenti + 1)); }

avviaopenbox "$provvisoria/openbox.log"

"$quorvin" 2>"$provvisoria/program.log" &
processo=$!
attendifinestra "$processo" 20 || exit 1
xdotool windowactivate --sync "$finestra" 2>/dev/null || true
sleep 0.5
attiva=$(xprop -root _NET_ACTIVE_WINDOW | sed "s/.*# //")
[ "$((attiva))" -eq "$finestra" ] || fallisci "the window is not the active one (active: $attiva)"

azioni=$(xprop -id "$finestra" _NET_WM_ALLOWED_ACTIONS)
grep -q MAXIMIZE <<<"$azioni" && fallisci "the window can be maximised: $azioni"
grep -q CLOSE <<<"$azioni" || fallisci "the window cannot be closed: $azioni"

geometriafinestra
[ $((x - sinistra)) -ge 0 ] && [ $((y - alto)) -ge 0 ] \
    && [ $((x + larghezza + destra)) -le "$larghezzaschermo" ] && [ $((y + altezza + basso)) -le "$altezzaschermo" ] \
    || fallisci "the frame ($((x - sinistra)), $((y - alto))), $((larghezza + sinistra + destra)) x $((altezza + alto + basso)) is not wholly on the screen"

# Openbox maximises on a double click on the title bar: nothing must change.
prima="$x $y $larghezza $altezza"
xdotool mousemove $((x + larghezza / 2)) $((y - alto / 2)) click --repeat 2 --delay 80 1
sleep 0.5
xdotool mousemove 0 0
geometriafinestra
[ "$x $y $larghezza $altezza" = "$prima" ] || fallisci "a double click on the title bar made ($prima) into ($x $y $larghezza $altezza)"
xprop -id "$finestra" _NET_WM_STATE | grep -q MAXIMIZED && fallisci "the window is maximised"
xdotool windowactivate --sync "$finestra" 2>/dev/null || true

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
ordine=(Command1 Text1 Text2 Text3 Command2 Command3 Command1)
for passo in "${!ordine[@]}"; do
    nome=${ordine[$passo]}
    read -r cx cy cl ca <<<"$(postocontrollo "$nome")"
    import -window root "$provvisoria/shot.png"
    mx=$((x + cx + cl / 2))
    anello=$(colorepunto "$provvisoria/shot.png" "$mx" $((y + cy - 1)))
    sfondo=$(colorepunto "$provvisoria/shot.png" "$mx" $((y + cy - 4)))
    faccia=$(colorepunto "$provvisoria/shot.png" "$mx" $((y + cy + 4)))
    controsfondo=$(contrasto "$anello" "$sfondo")
    controfaccia=$(contrasto "$anello" "$faccia")
    echo "focus on $nome: ring $anello, $controsfondo:1 against the background ($sfondo), $controfaccia:1 against the control ($faccia)"
    [ "$sfondo" = "0 128 128" ] || fallisci "$nome: the background above it is $sfondo, not teal"
    awk -v c="$controsfondo" -v d="$controfaccia" "BEGIN { exit !(c >= 3 && d >= 3) }" \
        || fallisci "$nome: the focus ring does not stand out by 3:1"
    if [ "$passo" -lt $((${#ordine[@]} - 1)) ]; then
        xdotool key --window "$finestra" Tab
        sleep 0.3
    fi
done

kill "$processo"
wait "$processo" 2>/dev/null
[ "$fallimenti" -eq 0 ]
'
export quorvin aiuti provvisoria larghezzaschermo=1024 altezzaschermo=600
if ! env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR XDG_RUNTIME_DIR="$provvisoria/runtime" \
    timeout 120 xvfb-run -a -s "-screen 0 1024x600x24 -nolisten tcp" bash -c "$sulloschermo"; then
    cat "$provvisoria/program.log" >&2
    echo "fuocosottoopenbox: FAIL" >&2
    exit 1
fi
echo "fuocosottoopenbox: OK"
