#!/usr/bin/env bash
# Headless screenshots of every screen in one display language, each from a fresh device root:
#   scripts/lang-screenshots.sh LANG [BUILD_DIR] [OUT_DIR] [PANEL]   (LANG: en-us, ar, fr, id, ms, tr, ur, fa, bn)
# Files: OUT_DIR/<LANG>-<screen>.png, the home screen also switched live (-home-switched).
# PANEL (720x1440, 1280x720, ...): every program on a phone's panel of that size, as in a session.
set -euo pipefail
cd "$(dirname "$0")/.."
lang=${1:?usage: scripts/lang-screenshots.sh LANG [BUILD_DIR] [OUT_DIR] [PANEL]}
build=${2:-build-normal}
out=${3:-docs/screenshots}
panel=${4:-}
bin="$PWD/$build/bin"
mkdir -p "$out"
out=$(cd "$out" && pwd)
export QT_QPA_PLATFORM=offscreen TZ=Asia/Dubai VYN_CLOCK=2024-03-11T13:10:00
screens=""
if [ -n "$panel" ]; then
    [[ "$panel" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "PANEL is WIDTHxHEIGHT, e.g. 720x1440" >&2; exit 2; }
    # Qt's headless platform with one screen of the panel's size.
    screens=$(mktemp)
    printf '{"screens":[{"name":"panel","x":0,"y":0,"width":%d,"height":%d,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}\n' \
        "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" > "$screens"
    trap 'rm -f "$screens"' EXIT
    export QT_QPA_PLATFORM="offscreen:configfile=$screens" VYN_PANEL=1
fi

# A device root with every Azaan row on, messages, a calendar entry, the language set.
new_root() {
    local root
    root=$(mktemp -d)
    VYN_DEVICE_ROOT=$root "$bin/vyn-device" install-image >/dev/null
    mkdir -p "$root/setup" "$root/tmp"
    printf '[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_MSG=1\nHGM_HSA_CALENDER=1\nHGM_HSA_EVENT=1\nHGM_HSA_MEDIA=1\nHGM_HSA_PRAYER_METHOD=5\nHGM_HSA_ALERT=3\nHGM_HSA_ALERT_PATH=/usr/data_resource/sound/alerts/azaan_chime.wav\nHGM_HSA_CITY=Abu Dhabi\n' \
        > "$root/setup/qd_azaan_hs.cfg"
    printf '[Unread]\nSMS=2\nMMS=1\n' > "$root/setup/vyn_messages.cfg"
    printf 'BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:shot@vyn\nDTSTART:20240311T110000Z\nDTEND:20240311T120000Z\nSUMMARY:Team meeting\nEND:VEVENT\nEND:VCALENDAR\n' \
        > "$root/setup/vyn_calendar.ics"
    echo "$root"
}

# shot NAME PROGRAM [ARGS...]; VYN_KEYS and VYN_HEADLESS_DELAY pass through.
shot() {
    local name=$1
    shift
    local root
    root=$(new_root)
    VYN_DEVICE_ROOT=$root dbus-run-session -- "$bin/vyn-ctl" language "$lang" >/dev/null
    # A settings screen opened with -p ends with its own status; the picture is what counts.
    VYN_DEVICE_ROOT=$root VYN_HEADLESS_OUTPUT="$out/$lang-$name" dbus-run-session -- "$@" 2>/dev/null || true
    rm -f "$out/$lang-$name.txt"
    rm -rf "$root"
    echo "$out/$lang-$name.png"
}

VYN_HEADLESS_DELAY=2500 shot home "$bin/vyn-homescreen" --external-display
VYN_HEADLESS_DELAY=1500 VYN_KEYS="F1" shot menu "$bin/vyn-homescreen"
# Before Dhuhr, so the day's header and the next prayer fit on one screen.
VYN_CLOCK=2024-03-11T11:00:00 shot prayer-times "$bin/prayer_app"
shot islamic-calendar "$bin/prayer_app" event
shot hssetting "$bin/hssetting_app"
shot azaan-settings "$bin/hssetting_app" -p Azaan
VYN_HEADLESS_DELAY=1500 VYN_KEYS="Down Down Return" shot azaan-settings-method "$bin/hssetting_app" -p Azaan
VYN_HEADLESS_DELAY=1500 VYN_KEYS="Down Down Down Down Return" shot azaan-settings-alert "$bin/hssetting_app" -p Azaan
VYN_HEADLESS_DELAY=1500 VYN_KEYS="Down Down Down Return" shot city-picker "$bin/hssetting_app" -p Azaan
if [ "${lang%%-*}" = ar ]; then
    VYN_HEADLESS_DELAY=2500 VYN_KEYS="Down Down Down Return ا ل ق" shot city-picker-find "$bin/hssetting_app" -p Azaan
else
    VYN_HEADLESS_DELAY=2500 VYN_KEYS="Down Down Down Return l e" shot city-picker-find "$bin/hssetting_app" -p Azaan
fi
VYN_HEADLESS_DELAY=1500 VYN_KEYS="Down Down Down Down Return" shot azaan-prayer-alerts "$bin/hssetting_app" -p Azaan
VYN_HEADLESS_DELAY=3000 VYN_KEYS="Down Down Down Down Down Down Down Down Down Down Return" shot azaan-hijri-calendar "$bin/hssetting_app" -p Azaan
VYN_HEADLESS_DELAY=4000 VYN_KEYS="Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Return" \
    shot azaan-iqamah "$bin/hssetting_app" -p Azaan
VYN_CLOCK=2024-03-15T11:00:00 shot prayer-times-ramadan "$bin/prayer_app"
shot qibla "$bin/prayer_app" qibla
shot month "$bin/prayer_app" month
shot language "$bin/vyn-language"
shot date-settings "$bin/hssetting_app" -p Date
VYN_HEADLESS_DELAY=1500 VYN_KEYS="Return" shot date-settings-popup "$bin/hssetting_app" -p Date
if [ -e "$PWD/$build/lib/libshortcut_plugin.so" ]; then
    shot shortcut-settings "$bin/hssetting_app" -p Shortcut
fi

# The language switched while the home screen runs: English at the start, this language after;
# the host at once, the plugins with their next redraw (the Azaan rows at its minute tick).
root=$(new_root)
export VYN_DEVICE_ROOT=$root
dbus-run-session -- bash -c "
    VYN_HEADLESS_DELAY=32000 VYN_HEADLESS_OUTPUT=\"$out/$lang-home-switched\" \"$bin/vyn-homescreen\" 2>/dev/null &
    host=\$!
    sleep 1.5
    \"$bin/vyn-ctl\" language \"$lang\" >/dev/null
    wait \$host"
rm -f "$out/$lang-home-switched.txt"
rm -rf "$root"
echo "$out/$lang-home-switched.png"
