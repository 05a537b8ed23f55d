#!/usr/bin/env bash
# Screenshots of the Azaan settings rows for the user's own mosque (Asr method, high-latitude
# rule, minute adjustments, Hijri date and calendar, Imsak, Jumu'ah and Iqamah) and of each
# prayer's alert, in English, Arabic and French.
# Usage: scripts/prayer-choices-screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-normal}
out=${2:-docs/screenshots}
mkdir -p "$out"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
VYN_DEVICE_ROOT=$root "$build/bin/vyn-device" install-image >/dev/null
mkdir -p "$root/setup" "$root/tmp"
printf '[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_MSG=1\nHGM_HSA_CALENDER=0\nHGM_HSA_EVENT=1\nHGM_HSA_MEDIA=0\nHGM_HSA_PRAYER_METHOD=15\nHGM_HSA_ALERT=3\nHGM_HSA_ALERT_PATH=/usr/data_resource/sound/alerts/azaan_chime.wav\nHGM_HSA_CITY=London\nHGM_HSA_ASR_METHOD=1\nHGM_HSA_ADJUST_DHUHR=2\nHGM_HSA_HIJRI_ADJUST=-1\nHGM_HSA_IMSAK=15\nHGM_HSA_JUMUAH=13:15\nHGM_HSA_IQAMAH_FAJR=05:40\nHGM_HSA_IQAMAH_DHUHR=15\nHGM_HSA_ALERT_SUNRISE=1\nHGM_HSA_ALERT_DHUHR=2\nHGM_HSA_ALERT_SOUND_DHUHR=/usr/data_resource/sound/alerts/soft_bell.wav\nHGM_HSA_REMINDER_DHUHR=10\nHGM_HSA_ALERT_ASR=1\n' \
    > "$root/setup/qd_azaan_hs.cfg"
export VYN_DEVICE_ROOT=$root QT_QPA_PLATFORM=offscreen TZ=Europe/London VYN_CLOCK=2024-03-11T13:10:00
shoot() { # name keys
    VYN_HEADLESS_DELAY=2500 VYN_KEYS="$2" VYN_HEADLESS_OUTPUT="$out/$1" \
        dbus-run-session -- "$build/bin/hssetting_app" -p Azaan >/dev/null 2>&1 || true
    rm -f "$out/$1.txt"
}
down() { printf 'Down %.0s' $(seq "$1"); }
for lang in en ar fr; do
    prefix=""
    [ "$lang" = en ] || prefix="$lang-"
    printf '[SYS_SYSTEM_SET]\nLanguageType=%s\n' "$([ "$lang" = en ] && echo en-us || echo "$lang")" > "$root/tmp/vyn_system.cfg"
    shoot "${prefix}azaan-settings-choices" "$(down 10)"
    shoot "${prefix}azaan-settings-asr" "$(down 6)Return"
    shoot "${prefix}azaan-settings-high-latitude" "$(down 7)Return"
    shoot "${prefix}azaan-adjust-times" "$(down 8)Return"
    shoot "${prefix}azaan-adjust-dhuhr" "$(down 8)Return Down Down Return"
    shoot "${prefix}azaan-settings-hijri-date" "$(down 9)Return"
    shoot "${prefix}azaan-settings-hijri-calendar" "$(down 10)Return"
    shoot "${prefix}azaan-settings-mosque" "$(down 17)"
    shoot "${prefix}azaan-iqamah" "$(down 17)Return"
    shoot "${prefix}azaan-prayer-alerts" "$(down 4)Return"
    shoot "${prefix}azaan-prayer-alert-dhuhr" "$(down 4)Return Down Down Down Return"
done
