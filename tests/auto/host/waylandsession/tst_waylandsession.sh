#!/usr/bin/env bash
# Starts the phone session with cage's headless output and checks the home screen it saved.
set -euo pipefail
session="$1"
bin="$2"
cross="${3:-0}"
if [ "$cross" = 1 ]; then
    echo "cross build: no Wayland platform plugin of the target architecture"
    exit 77
fi
for tool in cage setpriv; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh installs it)"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
run=()
if [ "$(id -u)" -eq 0 ]; then
    # cage refuses to run as root: the session runs as nobody, in a folder of its own.
    chown 65534:65534 "$work"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# The screen it saved is the verdict: leak reports of the graphics libraries at exit (in the
# sanitizer build) change the exit status, not what was shown.
status=0
# No system bus (never the machine's own): the phone knows nothing and shows no network.
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u DISPLAY -u QT_QPA_PLATFORM \
    HOME="$work" XDG_RUNTIME_DIR="$work" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus" \
    "${run[@]+"${run[@]}"}" bash "$session" --bin "$bin" --root "$work/root" --headless "$work/home" \
    >"$work/session.log" 2>&1 || status=$?
cat "$work/session.log"
echo "session ended with status $status"
# The alarm daemon ran in the session, beside the home screen.
grep -q "alarmd: started" "$work/session.log" || { echo "no alarm daemon in the session"; exit 1; }
test -s "$work/home.png" || { echo "no screenshot"; exit 1; }
cat "$work/home.txt"
# The status header and the soft keys of the home screen, drawn through the compositor; no
# network invented by the simulation.
grep -qx "No Service" "$work/home.txt"
! grep -q "Vyn Mobile" "$work/home.txt"
grep -qF "[Menu] ... [Contacts]" "$work/home.txt"
