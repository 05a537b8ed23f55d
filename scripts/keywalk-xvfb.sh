#!/usr/bin/env bash
# The phone as a person drives it, with real key presses on an X server without a window manager
# (Xvfb and xdotool): Home, Menu, Homescreen Setting, every settings screen and back (Esc and F2
# in turn), then an arrow key held for two seconds on the shortcuts, then keys typed 5 ms apart
# while an application starts. It checks after every step which window has the keys, and that
# every started application has exactly one window.
#   scripts/keywalk-xvfb.sh [BUILD_DIR]
# Exit status 0 when every step went as expected; the failing step is printed otherwise.
set -euo pipefail
[ -n "${VYN_KEYWALK_TRACE:-}" ] && set -x
cd "$(dirname "$0")/.."
build=${1:-build-normal}
source scripts/walk-xvfb.sh
bin=$(walk_bin "$build")
if [ "${VYN_KEYWALK_INSIDE:-}" != 1 ]; then
    walk_outside keywalk "$bin" 800x600
    status=0
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb VYN_DEVICE_ROOT=$root VYN_KEYWALK_INSIDE=1 \
        dbus-run-session -- "$0" "$build" || status=$?
    exit $status
fi

# From here on: inside the private bus, on the private display.
unset VYN_LAUNCH_DRY_RUN
export TZ=${TZ:-Asia/Dubai}
step=start
fail() {
    echo "keywalk: FAILED at '$step': $*" >&2
    xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  window: /' >&2 || true
    exit 1
}
pause() { sleep "${1:-0.6}"; }
press() {
    xdotool key --clearmodifiers "$1"
    pause
}
# The name of the window that has the keys.
focused() { xdotool getwindowfocus getwindowname 2>/dev/null || echo '<none>'; }
expect_focus() {
    local wanted=$1 now=
    for _ in $(seq 30); do
        now=$(focused)
        [ "$now" = "$wanted" ] && return 0
        sleep 0.2
    done
    fail "keys are with '$now', expected '$wanted'"
}
# Visible top-level windows with that exact name.
window_count() { { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | wc -l; }
expect_windows() {
    local name=$1 wanted=$2 now=
    for _ in $(seq 30); do
        now=$(window_count "$name")
        [ "$now" = "$wanted" ] && return 0
        sleep 0.2
    done
    fail "$now windows named '$name', expected $wanted"
}

walk_start_home "$bin"
step="home screen up"
xdotool search --sync --onlyvisible --name '^Home screen$' >/dev/null
pause 1.5
# The pointer rests on the phone: with no window manager, the X server hands the keys to the
# window under it whenever the window that had them goes away.
xdotool mousemove 160 120
homewin=$(xdotool search --onlyvisible --name '^Home screen$' | head -1)
xdotool windowfocus "$homewin"
expect_focus "Home screen"

step="Menu (F1)"
press F1
expect_focus "Menu"
# The row of "Homescreen Setting": the menu lists the registry by name, ignoring case.
row=$(for entry in "$VYN_DEVICE_ROOT"/usr/SYSqtapp/registry/*.desktop; do
          grep -q '^Type=Application' "$entry" && ! grep -q '^Hidden=true' "$entry" && grep -m1 '^Name=' "$entry" | cut -d= -f2-
      done | LC_ALL=C sort -f | grep -n -x 'Homescreen Setting' | cut -d: -f1)
[ -n "$row" ] || fail "no Homescreen Setting in the registry"
for _ in $(seq 2 "$row"); do press Down; done
press Return
step="Homescreen Setting"
expect_focus "Homescreen Setting"
expect_windows "Homescreen Setting" 1

# Every row of the list, in order: open it, leave it with Esc or F2 in turn. Down on the last
# row wraps to the first: the walk ends when the first screen opens again.
back=(Escape F2)
first=
for i in $(seq 0 20); do
    step="settings row $((i + 1)): open"
    press Return
    pause 0.6
    opened=$(focused)
    [ "$opened" != "Homescreen Setting" ] || fail "Return opened nothing"
    key=${back[$((i % 2))]}
    step="settings row $((i + 1)) ('$opened'): back with $key"
    press "$key"
    expect_focus "Homescreen Setting"
    expect_windows "Homescreen Setting" 1
    [ "$opened" = "$first" ] && break
    echo "keywalk: row $((i + 1)) opened '$opened', left with $key"
    [ -n "$first" ] || first=$opened
    press Down
done
[ "$i" -ge 5 ] || fail "only $i settings screens"

step="leave Homescreen Setting (Esc)"
press Escape
expect_windows "Homescreen Setting" 0
pause 0.5
step="home screen after the settings"
# The keys come back to the home screen: Esc hands the arrows to the shortcuts.
press Escape
step="hold Down for two seconds on the shortcuts"
xdotool keydown Down
sleep 2
xdotool keyup Down
expect_windows "Alarm Clock" 1
pause 2
expect_windows "Alarm Clock" 1
expect_focus "Alarm Clock"

# The window system hands the keys back to the home screen (the user switches to it); Down
# again brings the running Alarm Clock to the front instead of a second one.
step="Down again while the Alarm Clock runs"
xdotool windowfocus "$(xdotool search --onlyvisible --name '^Home screen$' | head -1)"
expect_focus "Home screen"
press Down
expect_focus "Alarm Clock"
expect_windows "Alarm Clock" 1

step="end on the home screen"
xdotool windowfocus "$(xdotool search --onlyvisible --name '^Home screen$' | head -1)"
expect_focus "Home screen"
# The clear key takes the arrows back to the Azaan rows: the home screen has the keys.
press Escape
expect_focus "Home screen"
kill -0 "$walk_home" 2>/dev/null || fail "the home screen ended"
expect_windows "Home screen" 1
expect_windows "Alarm Clock" 1
expect_windows "Homescreen Setting" 0

# Typed fast, as people do: Menu, down to Prayer Times, Return and more keys 5 ms apart while it
# starts. Those belong to the starting application (or are dropped), never to the home screen
# behind it: exactly one new window.
step="fast typing while Prayer Times starts"
row=$(for entry in "$VYN_DEVICE_ROOT"/usr/SYSqtapp/registry/*.desktop; do
          grep -q '^Type=Application' "$entry" && ! grep -q '^Hidden=true' "$entry" && grep -m1 '^Name=' "$entry" | cut -d= -f2-
      done | LC_ALL=C sort -f | grep -n -x 'Prayer Times' | cut -d: -f1)
[ -n "$row" ] || fail "no Prayer Times in the registry"
before=$({ xdotool search --onlyvisible --name '.' 2>/dev/null || true; } | wc -l)
keys=(F1)
for _ in $(seq 2 "$row"); do keys+=(Down); done
# (No F1 among them: on the Prayer Times screen it opens the program's own menu.)
keys+=(Return Down Return Down Down Return Down Return)
xdotool key --clearmodifiers --delay 5 "${keys[@]}"
expect_windows "Prayer Times" 1
pause 3
expect_windows "Prayer Times" 1
after=$({ xdotool search --onlyvisible --name '.' 2>/dev/null || true; } | wc -l)
[ "$after" = $((before + 1)) ] || fail "$((after - before)) new windows, expected 1"
expect_windows "Menu" 0
echo "keywalk: every step passed"
