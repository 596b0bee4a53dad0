#!/bin/sh
# Runs a command on a virtual X display of its own. The X server picks a free display number
# itself, so runs that start at the same time (other tests, other checkouts) never share one.
set -eu
fifo_dir="$(mktemp -d)"
xvfb=""
trap 'if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/xvfb.log" &
xvfb=$!
number=""
read -r number <"$fifo_dir/display" || true
if [ -z "$number" ]; then
    echo "The virtual X display (Xvfb) did not start" >&2
    exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
# Whether the display outlived a failure tells a program's fault from the display's.
if [ "$status" -ne 0 ]; then
    if DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "The virtual X display :$number still answers; the X server's output:" >&2
    else
        echo "The virtual X display :$number no longer answers; the X server's output:" >&2
    fi
    cat "$fifo_dir/xvfb.log" >&2
fi
exit "$status"
