#!/bin/sh
# Runs a command inside a private D-Bus session with an unlocked keyring, in a home folder of its
# own, so that a headless run (root included) has a Secret Service and touches no real keyring.
set -eu
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
exec dbus-run-session -- sh -c 'echo -n test-keyring | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
