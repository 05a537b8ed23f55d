#!/usr/bin/env bash
# The calculator alone against adhan alone: each computes the batch benchmark's 43,800 city-days
# in a loop without input or output, on the same single core, in turns; prints the median CPU
# time per city-day of each and the ratio.
# Usage: benchmarks/batch/loop_compare.sh [build-dir] [turns] [core]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build-normal}
turns=${2:-5}
core=${3:-0}
loop=$build/bin/calculator_loop
[ -x "$loop" ] || { echo "loop_compare.sh: build $loop first" >&2; exit 1; }
command -v node >/dev/null || { echo "loop_compare.sh: node is needed for the peer" >&2; exit 1; }
[ -d "$here/node_modules/adhan" ] || (cd "$here" && npm install --no-audit --no-fund --silent)

pin=()
command -v taskset >/dev/null && pin=(taskset -c "$core")
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
ours=(); peer=()
for ((i = 0; i < turns; i++)); do
    # Each prints "... median N ns per city-day ..." over its own rounds.
    ours+=($("${pin[@]}" "$loop" 5 | sed -n 's/.*median \([0-9.]*\) ns.*/\1/p'))
    peer+=($("${pin[@]}" node "$here/adhan_loop.js" 5 | sed -n 's/.*median \([0-9.]*\) ns.*/\1/p'))
done
ours_ns=$(printf '%s\n' "${ours[@]}" | median)
peer_ns=$(printf '%s\n' "${peer[@]}" | median)
echo "calculator loop   median ${ours_ns} ns per city-day   (turns: ${ours[*]})"
echo "adhan loop        median ${peer_ns} ns per city-day   (turns: ${peer[*]})"
awk -v a="$ours_ns" -v b="$peer_ns" 'BEGIN { printf "peer / ours       %.2fx\n", b / a }'
