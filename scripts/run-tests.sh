#!/usr/bin/env bash
# Runs the tests of a build (BUILD_DIR, default build/) with ctest, showing a progress line, then
# the output of every failing test in full and ctest's summary. Extra arguments go to ctest.
# Exit status: ctest's (non-zero on any failure).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
source "$root/scripts/progress.sh"

mkdir -p "$build/Testing"
log=$build/Testing/test-output.log
status=$build/Testing/test-status
status_line='^ *[0-9]+/[0-9]+ Test +#[0-9]+: '

rm -f "$status"
failed=0
while IFS= read -r line; do
  [[ $line =~ $status_line ]] || continue
  read -r count _ _ name _ <<<"$line"
  if [[ $line != *" Passed "* ]]; then
    failed=$((failed + 1))
    progress_note "failed: $name"
  fi
  progress tests "${count%%/*}" "${count##*/}" "$name"
done < <({
  code=0
  ctest --test-dir "$build" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 600 "$@" 2>&1 ||
    code=$?
  echo "$code" >"$status"
} | tee "$log")
progress_end

# Each failing test's line and its output, as ctest printed them.
if [ "$failed" -gt 0 ]; then
  awk -v status="$status_line" '
    /^[0-9]+% tests passed/ { exit }
    /^ +Start +[0-9]+: / { next }
    $0 ~ status {
      printing = ($0 !~ / Passed /)
      if (printing) { sub(/ \.+ */, " ", $0); print "" }
    }
    printing' "$log"
  echo
  echo "Every test's output: $build/Testing/Temporary/LastTest.log"
fi
summary=$(sed -n '/^[0-9]*% tests passed/,$p' "$log")
if [ -n "$summary" ]; then
  echo "$summary"
else
  cat "$log"  # ctest stopped before running tests
fi
exit "$(cat "$status" 2>/dev/null || echo 1)"
