#!/bin/sh
# Runs a command on a virtual X display of its own. Each run picks a display number at random and
# tries the next one if that is taken: X servers that search for a free number themselves all start
# at :0 and, when started together, can take a starting server's socket away from it (a program then
# printed "could not connect to display :0").
set -eu
fifo_dir="$(mktemp -d)"
xvfb=""
trap 'if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi; rm -rf "$fifo_dir"' EXIT
number=""
for _ in $(seq 20); do
    candidate=$(($(od -An -N2 -tu2 /dev/urandom) % 30000 + 100))
    [ -e "/tmp/.X$candidate-lock" ] && continue
    rm -f "$fifo_dir/display"
    mkfifo "$fifo_dir/display"
    # The server writes its number once it takes connections; a taken number ends it at once.
    Xvfb ":$candidate" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" \
        2>"$fifo_dir/xvfb.log" &
    xvfb=$!
    read -r number <"$fifo_dir/display" || true
    [ -n "$number" ] && break
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
done
if [ -z "$number" ]; then
    echo "The virtual X display (Xvfb) did not start; its last output:" >&2
    cat "$fifo_dir/xvfb.log" >&2
    exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
# A display that went away fails every later step: say so.
if [ "$status" -ne 0 ] && ! DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "The virtual X display :$number no longer answers; the X server's output:" >&2
    cat "$fifo_dir/xvfb.log" >&2
fi
exit "$status"
