#!/usr/bin/env bash
# Builds every libFuzzer target with clang in build-fuzz and runs each for FUZZ_SECONDS seconds
# (default 60). Any crash, hang, leak or sanitizer report fails the run.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
# The libraries get coverage instrumentation and the sanitizers too, not only the fuzz targets.
sanitize="address,undefined,float-cast-overflow"
instrument="-fsanitize=fuzzer-no-link,$sanitize -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DAC_FUZZ=ON -DAC_BENCH=OFF -DAC_TESTS=ON -DAC_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$instrument" -DCMAKE_CXX_FLAGS="$instrument" \
  $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

mapfile -t targets < <(grep -v '^$' "$build/tests/fuzz/fuzz_targets.txt")
if [ "${#targets[@]}" -eq 0 ]; then
  echo "fuzz.sh: no fuzz targets defined" >&2
  exit 1
fi
ninja -C "$build" "${targets[@]}"

for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: ${seconds}s"
  if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$corpus"; then
    echo "fuzz.sh: $target failed; the input is in $artifacts" >&2
    exit 1
  fi
done
echo "fuzz.sh: every target ran clean"
