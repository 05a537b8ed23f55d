# Shared by the key walk and the tap walk (sourced, not run).

# The programs of a build folder, given absolute or from the checkout.
walk_bin() {
    case $1 in
        /*) echo "$1/bin" ;;
        *) echo "$PWD/$1/bin" ;;
    esac
}

# The tools the walks need, a device root with every Azaan row on, and an X server of their own
# on a display number nothing else uses.
#   walk_outside NAME BIN SCREEN    e.g. walk_outside tapwalk "$bin" 720x1440
# sets root (the device root, removed at exit) and display (the X display's number); the X
# server ends with the script.
walk_outside() {
    local name=$1 bin=$2 screen=$3
    for tool in Xvfb xdotool xwininfo dbus-run-session; do
        command -v "$tool" >/dev/null || { echo "$name: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
    done
    [ -x "$bin/vyn-homescreen" ] || { echo "$name: build first ($bin/vyn-homescreen missing)" >&2; exit 2; }
    root=$(mktemp -d)
    walk_xlog=$(mktemp)
    trap 'walk_cleanup' EXIT
    VYN_DEVICE_ROOT=$root "$bin/vyn-device" install-image >/dev/null
    # Every Azaan row on, so its settings screen and rows are there to walk.
    mkdir -p "$root/setup" "$root/tmp"
    printf '[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_MSG=1\nHGM_HSA_CALENDER=1\nHGM_HSA_EVENT=1\nHGM_HSA_MEDIA=1\nHGM_HSA_CITY=Abu Dhabi\n' \
        > "$root/setup/qd_azaan_hs.cfg"
    # A display number of its own, whatever else runs on the machine, drawn from a wide range:
    # a low number just given up by another walk's X server may still lose its socket to that
    # server's exit (seen when walks ran side by side: "could not connect to display :0").
    exec 3<> <(:)
    display=
    for _ in $(seq 20); do
        Xvfb ":$((1000 + RANDOM % 30000))" -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >"$walk_xlog" 2>&1 &
        walk_xpid=$!
        for _ in $(seq 100); do
            read -r -t 0.1 display <&3 || true
            [ -n "$display" ] && break
            # Taken already: this server gave up; another number.
            kill -0 "$walk_xpid" 2>/dev/null || break
        done
        [ -n "$display" ] && break
    done
    [ -n "$display" ] || { echo "$name: Xvfb did not start" >&2; cat "$walk_xlog" >&2; exit 2; }
}

walk_cleanup() {
    if [ -n "${walk_xpid:-}" ]; then
        kill "$walk_xpid" 2>/dev/null || true
        wait "$walk_xpid" 2>/dev/null || true
    fi
    rm -rf "$root" "$walk_xlog"
}

# Inside the walk's bus and display: the home screen started (its process in walk_home); at the
# script's end it stops, with every application the launcher noted as started.
walk_start_home() {
    mkdir -p "$VYN_DEVICE_ROOT/tmp"
    "$1/vyn-homescreen" >"$VYN_DEVICE_ROOT/tmp/home.log" 2>&1 &
    walk_home=$!
    trap walk_stop_all EXIT
}

walk_stop_all() {
    for noted in "$VYN_DEVICE_ROOT"/tmp/am_running/*; do
        [ -f "$noted" ] && kill "$(cat "$noted")" 2>/dev/null || true
    done
    kill "$walk_home" 2>/dev/null || true
}
