#!/usr/bin/env bash
# Runs a command next to the cloud provider's authentication emulator (tools/cloud-emulator):
# free ports, a generated firebase.json in a temporary folder, no network and no Java needed.
# The command finds the emulator's address in TAFELO_AUTH_EMULATOR. Fails when the tools are not
# installed: scripts/setup --tests installs them, so a missing emulator is a fault, not a reason to skip.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
firebase="$root/tools/cloud-emulator/node_modules/.bin/firebase"
if [ ! -x "$firebase" ]; then
    echo "The emulator is not installed: run scripts/setup --tests" >&2
    exit 1
fi

free_port() {
    node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})'
}

work="$(mktemp -d)"
emulator_pid=""
cleanup() {
    if [ -n "$emulator_pid" ]; then
        kill -- "-$emulator_pid" 2>/dev/null || true
        wait "$emulator_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

auth_port="$(free_port)"
hub_port="$(free_port)"
logging_port="$(free_port)"
cat > "$work/firebase.json" <<JSON
{
  "emulators": {
    "auth": {"host": "127.0.0.1", "port": $auth_port},
    "hub": {"host": "127.0.0.1", "port": $hub_port},
    "logging": {"host": "127.0.0.1", "port": $logging_port},
    "ui": {"enabled": false},
    "singleProjectMode": true
  }
}
JSON

(
    cd "$work"
    export HOME="$work" XDG_CONFIG_HOME="$work/config" CI=true
    exec setsid "$firebase" emulators:start --only auth --project demo-tafelo >"$work/emulator.log" 2>&1
) &
emulator_pid=$!

for _ in $(seq 1 120); do
    if curl -sf "http://127.0.0.1:$auth_port/" >/dev/null 2>&1; then
        break
    fi
    if ! kill -0 "$emulator_pid" 2>/dev/null; then
        cat "$work/emulator.log" >&2
        exit 1
    fi
    sleep 0.5
done
if ! curl -sf "http://127.0.0.1:$auth_port/" >/dev/null 2>&1; then
    echo "The emulator did not start" >&2
    cat "$work/emulator.log" >&2
    exit 1
fi

TAFELO_AUTH_EMULATOR="http://127.0.0.1:$auth_port" "$@"
