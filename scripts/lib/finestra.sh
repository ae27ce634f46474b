# Sourced by the scripts that start the program on a display. Needs xdotool.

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
