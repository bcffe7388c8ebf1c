#!/usr/bin/env bash
# Installs Mervane Numerics from a build (BUILD_DIR, default build/) into a temporary prefix,
# then builds tests/consumer against it and runs it, as another project would use the package.
# Non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

# Runs a step quietly; prints its output and fails when it fails.
step() {
  local name=$1
  shift
  if ! "$@" >"$work/$name.log" 2>&1; then
    echo "check-install: $name failed:" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
}

step install cmake --install "$build" --prefix "$prefix"
if [ ! -f "$prefix/include/MervaneNumerics/numerics/BigInteger.h" ] ||
   [ ! -f "$prefix/include/MervaneNumerics/base/Culture.h" ] || [ -e "$prefix/include/base" ]; then
  echo "check-install: the headers are not under include/MervaneNumerics/:" >&2
  (cd "$prefix" && find include -maxdepth 2) >&2
  exit 1
fi

compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
step configure cmake -S "$root/tests/consumer" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" ${compiler:+-DCMAKE_CXX_COMPILER="$compiler"}
step build cmake --build "$work/build"

product=-121932631137021795226185032733622923332237463801111263526900
expected=$(printf '%s\n%s' "$product" "$product")
actual=$("$work/build/consumer")
if [ "$actual" != "$expected" ]; then
  printf 'check-install: the consumer printed\n%s\ninstead of\n%s\n' "$actual" "$expected" >&2
  exit 1
fi
echo "check-install: a project using the installed Mervane Numerics builds and runs"
