#!/usr/bin/env bash
# An idle minute of the home screen: vyn-homescreen headless but running (offscreen, no
# screenshot to quit on), every shipped plugin on and the Azaan view showing a city's times,
# the prayer alert on, and the alarm daemon beside it holding the next prayer's alarm. After a settling time, counts
# over the idle span each process's wake-ups (voluntary context switches of all its threads:
# every one is a sleep that something ended) and its CPU time (all threads, from schedstat).
# Usage: benchmarks/idle/idle.sh [build-dir] [idle-seconds] [settle-seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
build=${1:-$here/../../build-normal}
span=${2:-60}
# Qt lets an idle pool thread go after 30 s: the span starts after that.
settle=${3:-35}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]+"${pids[@]}"}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen VYN_DEVICE_ROOT=$work/root
unset VYN_HEADLESS_OUTPUT VYN_KEYS VYN_APP_WRITE_PATH VYN_LOCAL_APP_WRITE_PATH
source "$here/../startup/homescreen-root.sh"
# The prayer alert on: the Azaan view keeps the next prayer's alarm registered (again at every
# minute tick) and the daemon waits for it.
homescreen_root "$build" "$work/root" 3

# Per thread: id, voluntary context switches (wake-ups), nanoseconds on the CPU, name.
sample() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status" 2>/dev/null || echo 0)" \
            "$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0) $(tr ' ' _ <"$task/comm" 2>/dev/null)"
    done
}
# The span's figures from two samples: a thread that ended within it counts one wake-up (its
# end) and whatever it did before is lost; the threads of the second sample are listed.
span_figures() {
    awk 'FNR == NR { w[$1] = $2; c[$1] = $3; next }
         { seen[$1] = 1; wake += $2 - w[$1]; cpu += $3 - c[$1]; names = names " " $4 }
         END { for (t in w) if (!(t in seen)) { wake += 1; ended += 1 }
               printf "%d wake-ups  %.1f ms CPU  (threads:%s; %d ended)\n", wake, cpu / 1e6, names, ended }' "$1" "$2"
}

"$build/bin/vyn-alarmd" >"$work/alarmd.log" 2>&1 &
pids+=($!); alarmd=$!
"$build/bin/vyn-homescreen" >"$work/home.log" 2>&1 &
pids+=($!); home=$!
sleep "$settle"
for pid in "$home" "$alarmd"; do
    kill -0 "$pid" 2>/dev/null || { echo "idle.sh: a program ended early" >&2; cat "$work"/*.log >&2; exit 1; }
done
alarms=$("$build/bin/vyn-ctl" alarms 2>/dev/null | grep -c d7c961e1 || true)
sample "$home" >"$work/home0"
sample "$alarmd" >"$work/alarmd0"
sleep "$span"
sample "$home" >"$work/home1"
sample "$alarmd" >"$work/alarmd1"
echo "idle span       ${span} s after ${settle} s of settling; prayer alarms registered: $alarms"
echo "vyn-homescreen  $(span_figures "$work/home0" "$work/home1")"
echo "vyn-alarmd      $(span_figures "$work/alarmd0" "$work/alarmd1")"
echo "load average    $(cut -d' ' -f1-3 /proc/loadavg)"
