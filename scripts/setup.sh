#!/usr/bin/env bash
# Installs the missing Debian packages (scripts/install-packages.sh), then configures and builds into
# BUILD_DIR (default build/).
# Extra arguments go to CMake's configure step.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/install-packages.sh"

# Configure and build quietly: a progress line, the full output only when a step fails.
source "$root/scripts/progress.sh"
mkdir -p "$build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if ! cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" "$@" >"$build/configure.log" 2>&1; then
  cat "$build/configure.log" >&2
  echo "setup: configuring $build failed" >&2
  exit 1
fi

log=$build/build.log
rm -f "$build/build-status"
ninja_status='^\[([0-9]+)/([0-9]+)\] (.*)$'
while IFS= read -r line; do
  if [[ $line =~ $ninja_status ]]; then
    progress building "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]##* }"
  fi
done < <({
  code=0
  cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" 2>&1 || code=$?
  echo "$code" >"$build/build-status"
} | tee "$log")
progress_end
if [ "$(cat "$build/build-status" 2>/dev/null)" != 0 ]; then
  grep -Ev "$ninja_status" "$log" >&2  # everything the compiler and linker said
  echo "setup: building $build failed (full log: $log)" >&2
  exit 1
fi
warnings=$(grep -c ' warning: ' "$log" || true)
if [ "$warnings" -gt 0 ]; then
  echo "setup: built $build with $warnings compiler warnings (see $log)"
else
  echo "setup: built $build"
fi
