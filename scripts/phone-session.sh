#!/usr/bin/env bash
# The home screen as the whole graphical session of a Linux phone: vyn-homescreen full screen
# under cage (a kiosk Wayland compositor) or sway, through Qt's Wayland platform, with the phone
# read from the system's services (VYN_PHONE=system: UPower, oFono, NetworkManager, timedated).
# Every program takes the whole panel (VYN_PANEL=1): the panel's shorter side is the design's
# 320 pixels (a 720-pixel panel is drawn at 2.25), or VYN_SCALE when it is set.
set -euo pipefail

usage() {
    cat <<USAGE
Usage: $(basename "$0") [options] [-- home-screen arguments]

Options:
  --bin DIR          folder of the programs (default: build-normal/bin of this checkout when
                     built, else vyn-homescreen from PATH, as the packages install it)
  --root DIR         device root (default: \$VYN_DEVICE_ROOT or the per-user folder)
  --phone MODE       system (default) or sim
  --compositor NAME  cage (default) or sway
  --headless PREFIX  no screen: the compositor's headless output. Under cage the home screen
                     saves PREFIX.png and PREFIX.txt once it shows; under sway the compositor's
                     own screenshot (grim) is PREFIX.png. Then the session ends
  --size WxH         the headless output's size, under sway (default 720x1440)
  --then "ARGS"      headless under sway: after the home screen's screenshot, run
                     "vyn-ctl ARGS" in the session (launch ID ... starts an application) and
                     take PREFIX-then.png once its window shows
  -h, --help         this text

cage does not run as root: start the session as the phone's user (a display manager does,
from its "Vyn Phone" session entry), with XDG_RUNTIME_DIR set.
USAGE
}

here="$(cd "$(dirname "$0")/.." && pwd)"
bin=""
root=""
phone=system
headless=""
compositor=cage
size=720x1440
then=""
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        --bin) bin="${2:?--bin needs a folder}"; shift 2 ;;
        --root) root="${2:?--root needs a folder}"; shift 2 ;;
        --phone) phone="${2:?--phone needs system or sim}"; shift 2 ;;
        --headless) headless="${2:?--headless needs a prefix}"; shift 2 ;;
        --compositor) compositor="${2:?--compositor needs cage or sway}"; shift 2 ;;
        --size) size="${2:?--size needs WxH}"; shift 2 ;;
        --then) then="${2:?--then needs vyn-ctl arguments}"; shift 2 ;;
        -h|--help) usage; exit 0 ;;
        --) shift; extra=("$@"); break ;;
        *) echo "phone-session.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    esac
done

if [ -z "$bin" ] && [ -x "$here/build-normal/bin/vyn-homescreen" ]; then
    bin="$here/build-normal/bin"
fi
program="vyn-homescreen"
[ -n "$bin" ] && program="$bin/vyn-homescreen"
if ! command -v "$program" >/dev/null; then
    echo "phone-session.sh: no vyn-homescreen (build it, install the packages or give --bin)" >&2
    exit 1
fi
case "$compositor" in
    cage|sway) ;;
    *) echo "phone-session.sh: --compositor is cage or sway" >&2; exit 2 ;;
esac
if ! [[ "$size" =~ ^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$ ]]; then
    echo "phone-session.sh: --size is WIDTHxHEIGHT, e.g. 720x1440" >&2
    exit 2
fi
if ! command -v "$compositor" >/dev/null; then
    echo "phone-session.sh: $compositor is not installed (apt install $compositor qt6-wayland xwayland)" >&2
    exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
    echo "phone-session.sh: $compositor refuses to run as root; start the session as the phone's user" >&2
    exit 1
fi

export VYN_PHONE="$phone"
# Desktop entries shown only in other desktops stay out of the menu.
export XDG_CURRENT_DESKTOP="${XDG_CURRENT_DESKTOP:-Vyn}"
[ -n "$root" ] && export VYN_DEVICE_ROOT="$root"
export QT_QPA_PLATFORM=wayland
# The home screen is the whole screen: no window frame.
export QT_WAYLAND_DISABLE_WINDOWDECORATION=1
export VYN_PANEL="${VYN_PANEL:-1}"

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
fi
if [ -n "$headless" ]; then
    export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
    [ "$compositor" = cage ] && export VYN_HEADLESS_OUTPUT="$headless"
fi

# Channels between the phone's programs travel on the session bus; start one when there is none.
launch=()
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    launch=(dbus-run-session --)
fi
# The alarm daemon runs beside the home screen inside the compositor, on the session's bus, for
# the call to prayer (one daemon per device root: where the user's own unit runs one already,
# this one leaves at once).
alarmd="vyn-alarmd"
[ -n "$bin" ] && alarmd="$bin/vyn-alarmd"
command -v "$alarmd" >/dev/null || { echo "phone-session.sh: no $alarmd: alarms will not fire" >&2; alarmd=""; }
export VYN_SESSION_ALARMD="$alarmd"
# Run inside the compositor before the home screen: the session's display and choices in
# $XDG_RUNTIME_DIR/vyn-session.env, for applications started by a daemon from outside it (the
# user unit's alarm daemon starts prayer_app), then the session's own alarm daemon.
session_start='
session_env="$XDG_RUNTIME_DIR/vyn-session.env"
for name in WAYLAND_DISPLAY DISPLAY QT_QPA_PLATFORM QT_WAYLAND_DISABLE_WINDOWDECORATION VYN_PANEL VYN_SCALE \
            VYN_PHONE VYN_DEVICE_ROOT XDG_CURRENT_DESKTOP; do
    [ -n "${!name:-}" ] && printf "%s=%s\n" "$name" "${!name}"
done > "$session_env.new" && mv -f "$session_env.new" "$session_env"
daemon=""
if [ -n "$VYN_SESSION_ALARMD" ]; then "$VYN_SESSION_ALARMD" & daemon=$!; fi
session_end() { rm -f "$session_env"; [ -n "$daemon" ] && kill "$daemon" 2>/dev/null; [ -n "$daemon" ] && wait "$daemon"; }
'
export VYN_SESSION_START="$session_start"
# Runs the compositor as its own process group, and ends it and everything in it when the
# compositor ends or this script gets a signal.
run_session() {
    set -m
    "${launch[@]+"${launch[@]}"}" "$@" &
    local session=$!
    set +m
    trap 'kill -TERM -- "-$session" 2>/dev/null' TERM INT HUP
    local status=0
    wait "$session" || status=$?
    # A signal ended the wait: the group has been told to stop; wait for it to go.
    while kill -0 "$session" 2>/dev/null; do wait "$session" 2>/dev/null || true; done
    return "$status"
}
if [ "$compositor" = cage ]; then
    status=0
    inner='eval "$VYN_SESSION_START"; trap "session_end; exit 143" TERM INT HUP; "$@" & home=$!; wait "$home"; status=$?; session_end; exit "$status"'
    run_session cage -d -- bash -c "$inner" session "$program" "${extra[@]+"${extra[@]}"}" || status=$?
    exit "$status"
fi

# sway: a configuration of its own, with no bar and no borders, every window full screen, and
# the session over when the home screen ends.
work="$(mktemp -d "${TMPDIR:-/tmp}/phone-session.XXXXXX")"
trap '[ -n "${VYN_KEEP_SESSION_DIR:-}" ] || rm -rf "$work"' EXIT
ctl="vyn-ctl"
[ -n "$bin" ] && ctl="$bin/vyn-ctl"
home=("$program" "${extra[@]+"${extra[@]}"}")
declare -p home > "$work/home.cmd"
cat > "$work/inner.sh" <<'INNER'
# Runs inside sway: the home screen, and headless the screenshots, then the end of the session.
set -u
work="$1"; headless="$2"; then="$3"; ctl="$4"
eval "$VYN_SESSION_START"
trap 'session_end; exit 143' TERM INT HUP
# A window of the given process shown full screen, in sway's tree.
shown() {
    swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
pid = int(sys.argv[1])
def walk(node):
    if node.get("pid") == pid and node.get("fullscreen_mode") and node.get("visible"):
        return True
    return any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
sys.exit(0 if walk(json.load(sys.stdin)) else 1)' "$1"
}
# Waits for the newest window of a process, then for its drawing to reach the output.
wait_shown() {
    for _ in $(seq 1 300); do
        if shown "$1"; then sleep 2; return 0; fi
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
source "$work/home.cmd"
"${home[@]}" &
homescreen=$!
if [ -n "$headless" ]; then
    status=0
    if wait_shown "$homescreen"; then
        grim "$headless.png" || status=1
        if [ -n "$then" ]; then
            eval "\"\$ctl\" $then" &
            started=$!
            # vyn-ctl launch hands over to the application and ends: its window is found by title order.
            wait "$started" || status=1
            for _ in $(seq 1 300); do
                count=$(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    return (1 if node.get("pid") and node.get("visible") else 0) + sum(walk(c) for c in node.get("nodes", []) + node.get("floating_nodes", []))
print(walk(json.load(sys.stdin)))')
                focused=$(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused") and node.get("pid"):
        return node["pid"]
    for c in node.get("nodes", []) + node.get("floating_nodes", []):
        r = walk(c)
        if r: return r
    return 0
print(walk(json.load(sys.stdin)))')
                if [ "$focused" != 0 ] && [ "$focused" != "$homescreen" ] && [ "$count" -ge 1 ]; then
                    sleep 2; break
                fi
                sleep 0.1
            done
            grim "$headless-then.png" || status=1
        fi
    else
        echo "phone-session.sh: the home screen did not show" >&2
        status=1
    fi
    echo "$status" > "$work/status"
    session_end
    swaymsg exit >/dev/null 2>&1
    exit 0
fi
wait "$homescreen"
echo "$?" > "$work/status"
session_end
swaymsg exit >/dev/null 2>&1
INNER
{
    if [ -n "$headless" ]; then
        echo "output HEADLESS-1 mode $size position 0 0"
    fi
    echo "default_border none"
    echo "default_floating_border none"
    echo "focus_follows_mouse no"
    echo 'for_window [app_id=".*"] fullscreen enable'
    printf 'exec bash %q %q %q %q %q\n' "$work/inner.sh" "$work" "$headless" "$then" "$ctl"
} > "$work/sway.conf"
run_session sway --config "$work/sway.conf" >"$work/sway.log" 2>&1 || true
status="$(cat "$work/status" 2>/dev/null || echo 1)"
[ "$status" = 0 ] || tail -20 "$work/sway.log" >&2
exit "$status"
