#!/usr/bin/env bash
# Runs the session check as an ordinary user (cage refuses root), in a folder of its own.
#   tst_sessionalert.sh SESSION_SCRIPT BIN_DIR CROSS
set -euo pipefail
session="$1"
bin="$2"
cross="${3:-0}"
if [ "$cross" = 1 ]; then
    echo "cross build: no Wayland platform plugin of the target architecture"
    exit 77
fi
for tool in cage setpriv /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh installs it)"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
run=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
env -u DBUS_SESSION_BUS_ADDRESS -u DBUS_SYSTEM_BUS_ADDRESS -u WAYLAND_DISPLAY -u DISPLAY -u QT_QPA_PLATFORM \
    HOME="$work" XDG_RUNTIME_DIR="$work" TMPDIR="$work" \
    "${run[@]+"${run[@]}"}" /usr/bin/python3 "$(dirname "$0")/sessionalert.py" "$session" "$bin" "$work"
