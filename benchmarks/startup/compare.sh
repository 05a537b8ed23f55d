#!/usr/bin/env bash
# The home screen (vyn-homescreen with every shipped plugin on, the Azaan view showing a city's
# times) and prayer_app, each from start to its first frame saved headless, against bare_window
# doing the same, whole process each, in turns: median wall time (to the end of the process and
# to the frame's file), median peak resident memory, and ratios. Runs on a session bus of its own when there is none, as the phone has one.
# With a panel size (720x1440, ...) every program fills a phone's panel of that size: the phone's
# programs as in a session, bare_window the whole screen at the same scale (shorter side / 320).
# Usage: benchmarks/startup/compare.sh [build-dir] [runs] [panel]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
build=${1:-$here/../../build-normal}
runs=${2:-15}
panel=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen VYN_DEVICE_ROOT=$work/root VYN_HEADLESS_DELAY=0
bare_env=()
bare_args=()
if [ -n "$panel" ]; then
    [[ "$panel" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "compare.sh: the panel is WIDTHxHEIGHT" >&2; exit 2; }
    width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
    printf '{"screens":[{"name":"panel","x":0,"y":0,"width":%d,"height":%d,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}\n' \
        "$width" "$height" > "$work/screens.json"
    export QT_QPA_PLATFORM="offscreen:configfile=$work/screens.json" VYN_PANEL=1
    short=$(( width < height ? width : height ))
    bare_env=(env "QT_SCALE_FACTOR=$(awk -v s="$short" 'BEGIN { printf "%.4f", s / 320 }')")
    bare_args=(--full-screen)
fi
unset VYN_APP_WRITE_PATH VYN_LOCAL_APP_WRITE_PATH
source "$here/homescreen-root.sh"
homescreen_root "$build" "$work/root"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
# Wall time in µs from the clock, to the end of the process and to the saved frame (its file's
# time), and peak resident memory in KiB from time(1). Usage: measure FRAME COMMAND...
measure() {
    local frame=$1 start end saved
    shift
    rm -f "$frame"
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    saved=$(stat -c %.9Y "$frame" 2>/dev/null | tr -d .)
    echo "$(( (end - start) / 1000 )) $(( (${saved:-$start} - start) / 1000 )) $(cat "$work/time")"
}
home_t=(); home_f=(); home_m=(); app_t=(); app_f=(); app_m=(); bare_t=(); bare_f=(); bare_m=()
for ((i = 0; i < runs; i++)); do
    read -r t f m < <(VYN_HEADLESS_OUTPUT=$work/home measure "$work/home.png" "$build/bin/vyn-homescreen")
    home_t+=("$t"); home_f+=("$f"); home_m+=("$m")
    read -r t f m < <(VYN_HEADLESS_OUTPUT=$work/app measure "$work/app.png" "$build/bin/prayer_app")
    app_t+=("$t"); app_f+=("$f"); app_m+=("$m")
    read -r t f m < <(measure "$work/bare.png" "${bare_env[@]+"${bare_env[@]}"}" "$build/bin/bare_window" "$work/bare" "${bare_args[@]+"${bare_args[@]}"}")
    bare_t+=("$t"); bare_f+=("$f"); bare_m+=("$m")
done
[ -s "$work/home.png" ] && [ -s "$work/app.png" ] && [ -s "$work/bare.png" ] \
    || { echo "compare.sh: a program saved no frame" >&2; exit 1; }
# Every plugin showed: the status text, the clock, the date and the Azaan rows are in the dump.
shown=$(grep -c . "$work/home.txt")
[ "$shown" -ge 8 ] || { echo "compare.sh: the home screen showed only $shown lines" >&2; cat "$work/home.txt" >&2; exit 1; }
[ -n "${VYN_KEEP_FRAME:-}" ] && cp "$work/home.png" "$VYN_KEEP_FRAME"
ht=$(printf '%s\n' "${home_t[@]}" | median); hf=$(printf '%s\n' "${home_f[@]}" | median)
hm=$(printf '%s\n' "${home_m[@]}" | median)
at=$(printf '%s\n' "${app_t[@]}" | median); af=$(printf '%s\n' "${app_f[@]}" | median)
am=$(printf '%s\n' "${app_m[@]}" | median)
bt=$(printf '%s\n' "${bare_t[@]}" | median); bf=$(printf '%s\n' "${bare_f[@]}" | median)
bm=$(printf '%s\n' "${bare_m[@]}" | median)
ms() { awk -v u="$1" 'BEGIN { printf "%.1f", u / 1000 }'; }
echo "medians of $runs runs: whole process, to the saved frame, peak memory${panel:+ (panel $panel)}"
echo "vyn-homescreen $(ms "$ht") ms  frame $(ms "$hf") ms  ${hm} KiB"
echo "prayer_app     $(ms "$at") ms  frame $(ms "$af") ms  ${am} KiB"
echo "bare_window    $(ms "$bt") ms  frame $(ms "$bf") ms  ${bm} KiB"
awk -v a="$ht" -v b="$bt" -v f="$hf" -v g="$bf" -v c="$hm" -v d="$bm" \
    'BEGIN { printf "home ratio     %.2fx time  %.2fx to the frame  %.2fx memory\n", a / b, f / g, c / d }'
awk -v a="$at" -v b="$bt" -v f="$af" -v g="$bf" -v c="$am" -v d="$bm" \
    'BEGIN { printf "prayer ratio   %.2fx time  %.2fx to the frame  %.2fx memory\n", a / b, f / g, c / d }'
echo "load average   $(cut -d' ' -f1-3 /proc/loadavg)"
