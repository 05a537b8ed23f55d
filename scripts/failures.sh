#!/usr/bin/env bash
# After a failed ctest run: the failing checks of each failed test, last in the log, so a
# shortened log still shows them.
dir=${1:?build folder}
log="$dir/Testing/Temporary/LastTestsFailed.log"
full="$dir/Testing/Temporary/LastTest.log"
[ -f "$log" ] && [ -f "$full" ] || exit 0
echo "== failing checks ($dir): $(cut -d: -f2 "$log" | tr "\n" " ")=="
grep -E 'FAIL!|Loc: |Actual|Expected|ERROR: AddressSanitizer|runtime error|Segmentation|Aborted|Timeout|Exception' -h "$full" | grep -v '^.*PASS' | head -60
