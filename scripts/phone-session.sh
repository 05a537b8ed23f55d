#!/usr/bin/env bash
# The home screen as the whole graphical session of a Linux phone: vyn-homescreen full screen
# under cage (a kiosk Wayland compositor), through Qt's Wayland platform, with the phone read
# from the system's services (VYN_PHONE=system: UPower, oFono, NetworkManager, timedated).
set -euo pipefail

usage() {
    cat <<'USAGE'
Usage: scripts/phone-session.sh [options] [-- home-screen arguments]

Options:
  --bin DIR          folder of the programs (default: build-normal/bin of this checkout when
                     built, else vyn-homescreen from PATH, as the packages install it)
  --root DIR         device root (default: $VYN_DEVICE_ROOT or the per-user folder)
  --phone MODE       system (default) or sim
  --headless PREFIX  no screen: cage's headless output; the home screen saves PREFIX.png and
                     PREFIX.txt once it shows, and the session ends
  -h, --help         this text

cage does not run as root: start the session as the phone's user (a display manager or a
systemd user unit does), with XDG_RUNTIME_DIR set.
USAGE
}

here="$(cd "$(dirname "$0")/.." && pwd)"
bin=""
root=""
phone=system
headless=""
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        --bin) bin="${2:?--bin needs a folder}"; shift 2 ;;
        --root) root="${2:?--root needs a folder}"; shift 2 ;;
        --phone) phone="${2:?--phone needs system or sim}"; shift 2 ;;
        --headless) headless="${2:?--headless needs a prefix}"; shift 2 ;;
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
if ! command -v cage >/dev/null; then
    echo "phone-session.sh: cage is not installed (apt install cage qt6-wayland xwayland)" >&2
    exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
    echo "phone-session.sh: cage refuses to run as root; start the session as the phone's user" >&2
    exit 1
fi

export VYN_PHONE="$phone"
[ -n "$root" ] && export VYN_DEVICE_ROOT="$root"
export QT_QPA_PLATFORM=wayland
# The home screen is the whole screen: no window frame.
export QT_WAYLAND_DISABLE_WINDOWDECORATION=1

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
fi
if [ -n "$headless" ]; then
    export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
    export VYN_HEADLESS_OUTPUT="$headless"
fi

# Channels between the phone's programs travel on the session bus; start one when there is none.
launch=()
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    launch=(dbus-run-session --)
fi
exec "${launch[@]+"${launch[@]}"}" cage -d -- "$program" "${extra[@]+"${extra[@]}"}"
