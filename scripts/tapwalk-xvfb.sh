#!/usr/bin/env bash
# The phone as a person drives it by touch, with real pointer clicks on an X server of a phone's
# panel (Xvfb at 720x1440, every program full screen at 2.25, no window manager, xdotool): the
# Menu and back, Homescreen Setting and every settings screen and back by their soft keys, the
# city search typed on the phone's letter pad, an Azaan row, hidden shortcut icons, the long
# press that shows them and a tap on one. After every step it checks which window is on top, and
# that every started application has exactly one window; it ends on the home screen.
#   scripts/tapwalk-xvfb.sh [BUILD_DIR] [LANG]        (LANG: en-us by default, or ar, fr, ...)
# Exit status 0 when every step went as expected; the failing step is printed otherwise.
set -euo pipefail
[ -n "${VYN_TAPWALK_TRACE:-}" ] && set -x
cd "$(dirname "$0")/.."
build=${1:-build-normal}
lang=${2:-en-us}
source scripts/walk-xvfb.sh
bin=$(walk_bin "$build")
if [ "${VYN_TAPWALK_INSIDE:-}" != 1 ]; then
    walk_outside tapwalk "$bin" 720x1440
    # The shortcut icons hidden until a long press shows them; the display language.
    printf '[NaviKeyPlugin]\nShowIcons=false\n' > "$root/setup/vyn_idle.cfg"
    printf '[SYS_SYSTEM_SET]\nLanguageType = %s\n' "$lang" > "$root/tmp/vyn_system.cfg"
    status=0
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb VYN_PANEL=1 VYN_DEVICE_ROOT=$root VYN_TAPWALK_INSIDE=1 \
        dbus-run-session -- "$0" "$build" "$lang" || status=$?
    exit $status
fi

# From here on: inside the private bus, on the private display.
unset VYN_LAUNCH_DRY_RUN
export TZ=${TZ:-Asia/Dubai}
# The panel's scale: logical pixels of the design to the display's.
scale=2.25
step=start
fail() {
    echo "tapwalk: FAILED at '$step': $*" >&2
    xwininfo -root -children 2>/dev/null | grep -E '^\s+0x' | sed 's/^ */  window: /' >&2 || true
    tail -n 20 "$VYN_DEVICE_ROOT/tmp/home.log" 2>/dev/null | sed 's/^/  home screen: /' >&2 || true
    exit 1
}
# A finger on a point given in the design's logical pixels.
tap() {
    xdotool mousemove "$(awk -v v="$1" -v s=$scale 'BEGIN { printf "%d", v * s }')" \
                      "$(awk -v v="$2" -v s=$scale 'BEGIN { printf "%d", v * s }')" click 1
    sleep 0.6
}
long_press() {
    xdotool mousemove "$(awk -v v="$1" -v s=$scale 'BEGIN { printf "%d", v * s }')" \
                      "$(awk -v v="$2" -v s=$scale 'BEGIN { printf "%d", v * s }')" mousedown 1
    sleep 1
    xdotool mouseup 1
    sleep 0.5
}
# Landmarks of a 320 x 640 screen: the soft keys, and the rows of a list under a title bar.
left_key() { tap 40 622; }
right_key() { tap 280 622; }
row() { tap 160 $((32 + ${2:-35} * $1 + ${2:-35} / 2)); }
# The topmost visible full-screen window: "id class".
top() {
    local id class
    while read -r id class; do
        if xwininfo -id "$id" | grep -q 'IsViewable'; then
            echo "$id $class"
            return 0
        fi
    done < <(xwininfo -root -children |
             awk '/^ +0x/ && / 720x1440\+/ { id = $1; match($0, /\("[^"]*"/); print id, substr($0, RSTART + 2, RLENGTH - 3) }')
}
# Waits for the top window to be another one than $1 (an id), of class $2; prints its id.
expect_new_top() {
    local before=$1 class=$2 now=
    for _ in $(seq 40); do
        now=$(top)
        if [ -n "$now" ] && [ "${now%% *}" != "$before" ] && [ "${now#* }" = "$class" ]; then
            echo "${now%% *}"
            return 0
        fi
        sleep 0.2
    done
    fail "on top: '${now:-nothing}', expected a new window of $class"
}
expect_top() {
    local wanted=$1 now=
    for _ in $(seq 40); do
        now=$(top)
        [ "${now%% *}" = "$wanted" ] && return 0
        sleep 0.2
    done
    fail "on top: '${now:-nothing}', expected $wanted"
}
# No application runs twice: the windows of a class on this display belong to one process.
expect_single() {
    local class=$1 processes
    processes=$({ xdotool search --class "^$class\$" getwindowpid %@ 2>/dev/null || true; } | sort -u | wc -l)
    [ "$processes" -le 1 ] || fail "$processes processes of $class"
}

walk_start_home "$bin"
step="home screen up"
homewin=$(expect_new_top none vyn-homescreen)
sleep 1.5

step="Menu, and back"
left_key
menu=$(expect_new_top "$homewin" vyn-homescreen)
right_key
expect_top "$homewin"

step="Menu: Homescreen Setting"
left_key
menu=$(expect_new_top "$homewin" vyn-homescreen)
# The row of "Homescreen Setting": the menu lists the registry by name, ignoring case.
index=$(for entry in "$VYN_DEVICE_ROOT"/usr/SYSqtapp/registry/*.desktop; do
            grep -q '^Type=Application' "$entry" && ! grep -q '^Hidden=true' "$entry" && grep -m1 '^Name=' "$entry" | cut -d= -f2-
        done | LC_ALL=C sort -f | grep -n -x 'Homescreen Setting' | cut -d: -f1)
[ -n "$index" ] || fail "no Homescreen Setting in the registry"
[ "$lang" = en-us ] || index=""
if [ -n "$index" ]; then
    row $((index - 1))
else
    # Another language sorts the names otherwise: started from its own entry instead.
    right_key
    expect_top "$homewin"
    "$bin/vyn-ctl" launch b7c81f31-8189-4237-935e-704b3eaf3923 >/dev/null
fi
settings=$(expect_new_top "$menu" hssetting_app)
expect_single hssetting_app

# Each row of the list (two lines each): open it by a tap, leave it by its right soft key.
for i in 0 1 2 3 4; do
    step="settings row $((i + 1)): open"
    row "$i" 48
    expect_new_top "$settings" hssetting_app >/dev/null
    step="settings row $((i + 1)): back"
    right_key
    expect_top "$settings"
    expect_single hssetting_app
    echo "tapwalk: settings row $((i + 1)) opened and left"
done

step="the city, searched on the letter pad"
row 0 48
azaan=$(expect_new_top "$settings" hssetting_app)
row 3
city=$(expect_new_top "$azaan" hssetting_app)
# The find field over the soft keys; the pad comes up under it (eight keys a row, 35 high, from
# the right in a language written from the right), two letters typed, then its done key.
tap 160 586
tap 20 474
tap 60 474
step="letter pad done, city picker cancelled"
if [ "${lang%%-*}" = ar ]; then tap 60 584; else tap 180 584; fi
right_key
expect_top "$azaan"
right_key
expect_top "$settings"
right_key
expect_top "$homewin"
expect_single hssetting_app

step="the prayer row"
tap 160 280
expect_new_top "$homewin" prayer_app >/dev/null
expect_single prayer_app
right_key
expect_top "$homewin"

step="hidden shortcut icons: a tap on their place opens none"
tap 193 520
sleep 1
expect_top "$homewin"

step="long press, then the right icon"
long_press 30 500
tap 193 520
expect_new_top "$homewin" vyn-placeholder >/dev/null
expect_single vyn-placeholder
right_key
expect_top "$homewin"

echo "tapwalk: every step passed ($lang)"
