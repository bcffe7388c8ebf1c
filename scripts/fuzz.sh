#!/usr/bin/env bash
# Builds every libFuzzer target with clang in build-fuzz and runs each for FUZZ_SECONDS seconds
# (default 60), FUZZ_JOBS of them at a time (default: one per core). Any crash, hang, leak or
# sanitizer report fails the run. Extra arguments go to CMake's configure step.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
jobs="${FUZZ_JOBS:-$(nproc)}"
# The libraries get coverage instrumentation and the sanitizers too, not only the fuzz targets. -O1 with line tables
# only, as fuzzing builds commonly are: a quick build whose reports still name file and line.
sanitize="address,undefined,float-cast-overflow"
instrument="-fsanitize=fuzzer-no-link,$sanitize -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DAC_FUZZ=ON -DAC_BENCH=OFF -DAC_TESTS=ON -DAC_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_C_FLAGS="$instrument" -DCMAKE_CXX_FLAGS="$instrument" \
  $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) "$@"

mapfile -t targets < <(grep -v '^$' "$build/tests/fuzz/fuzz_targets.txt")
if [ "${#targets[@]}" -eq 0 ]; then
  echo "fuzz.sh: no fuzz targets defined" >&2
  exit 1
fi
ninja -C "$build" "${targets[@]}"

artifacts="$build/fuzz-artifacts"
logs="$build/fuzz-logs"
mkdir -p "$artifacts" "$logs"

# run_target NAME: one fuzzer for the given time on its own corpus, its output in fuzz-logs/NAME.log.
run_target() {
  local target=$1
  local corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  if "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$corpus" >"$logs/$target.log" 2>&1; then
    echo "== $target: ${seconds}s, $(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log") runs"
  else
    cat "$logs/$target.log"
    echo "fuzz.sh: $target failed; the input is in $artifacts" >&2
    return 1
  fi
}

running=0
failed=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "fuzz.sh: every target ran clean"
