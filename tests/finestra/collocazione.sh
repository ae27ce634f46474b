#!/usr/bin/env bash
# The real program on virtual X screens of several sizes and scales: where
# its window lands, and that it keeps its size.
#
#   tests/finestra/collocazione.sh QUORVIN HELPERS
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: $0 QUORVIN HELPERS" >&2; exit 2; }
quorvin=$(realpath "$1")
aiuti=$(realpath "$2")
# shellcheck source=helpers/finestra.sh
source "$aiuti"
servono xvfb-run xdotool xwininfo xprop openbox timeout || exit 1
provvisoria

# shellcheck disable=SC2016 # expanded by the shell on the display
sulloschermo='
set -u
source "$aiuti"
if [ "$gestore" = openbox ]; then
    avviaopenbox /dev/null
fi
"$quorvin" 2>"$provvisoria/program.log" &
processo=$!
attendifinestra "$processo" 20 || exit 1
sleep 0.5 # a late move would show by now
geometriafinestra
# x y of the frame, width and height of the window, then of the frame
echo "$((x - sinistra)) $((y - alto)) $larghezza $altezza $((larghezza + sinistra + destra)) $((altezza + alto + basso))"
kill "$processo"
wait "$processo" 2>/dev/null
exit 0
'
export quorvin provvisoria gestore aiuti

# Screen, QT_SCALE_FACTOR, window manager, then the place of the frame (of
# the window itself without a manager) and the window's size, in the
# screen's pixels; "low" for a frame that must end on the screen's last row.
# The window is stored at (100, 116), 789 x 386, which Qt doubles at scale 2:
# too wide for 1280 pixels, still low enough for 1024 without a frame, and
# one row too low with openbox's title bar.
casi=(
    '1280x1024 2 none 0 232 1578 772'
    '1024x600 1 none 100 116 789 386'
    '800x480 1 none 11 94 789 386'
    '1280x1024 2 openbox 0 low 1578 772'
    '1024x600 1 openbox 100 116 789 386'
)
fallimenti=0
for caso in "${casi[@]}"; do
    read -r schermo scala gestore x y larghezza altezza <<<"$caso"
    ottenuto=$(gestore=$gestore env -u WAYLAND_DISPLAY -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scala" \
        XDG_RUNTIME_DIR="$provvisoria/runtime" \
        timeout 60 xvfb-run -a -s "-screen 0 ${schermo}x24 -nolisten tcp" bash -c "$sulloschermo") || {
        echo "FAIL: $schermo at scale $scala: the program did not show its window" >&2
        cat "$provvisoria/program.log" >&2
        fallimenti=$((fallimenti + 1))
        continue
    }
    read -r cornicex cornicey larghezzaottenuta altezzaottenuta larghezzacornice altezzacornice <<<"$ottenuto"
    schermol=${schermo%x*} schermoa=${schermo#*x}
    [ "$y" = low ] && y=$((schermoa - altezzacornice))
    descrizione="$schermo at scale $scala, $gestore: frame at ($cornicex, $cornicey), $larghezzacornice x $altezzacornice, window $larghezzaottenuta x $altezzaottenuta"
    # Qt places in its own pixels: at scale 2 a frame of an odd width puts
    # the window half a pixel, one of the screen's, off.
    vicino() { local d=$(($1 - $2)); [ "${d#-}" -le $((scala - 1)) ]; }
    if [ "$larghezzaottenuta $altezzaottenuta" != "$larghezza $altezza" ] || ! vicino "$cornicex" "$x" || ! vicino "$cornicey" "$y" \
        || [ "$cornicex" -lt 0 ] || [ "$cornicey" -lt 0 ] \
        || { [ $((cornicex + larghezzacornice)) -gt "$schermol" ] && [ "$larghezzacornice" -le "$schermol" ]; } \
        || [ $((cornicey + altezzacornice)) -gt "$schermoa" ]; then
        echo "FAIL: $descrizione; wanted the frame at ($x, $y) and the window $larghezza x $altezza" >&2
        fallimenti=$((fallimenti + 1))
    else
        echo "$descrizione"
    fi
done
[ "$fallimenti" -eq 0 ] || exit 1
