#!/usr/bin/env bash
# Builds the web target into WEB_BUILD_DIR (default build-web/): the libraries from Debian's source
# packages (scripts/web-deps.sh, cached), then the game with emscripten. The result is the folder
# of static files WEB_BUILD_DIR/site (index.html, aircombat.js, .wasm, .data), which any static
# web server can host. Extra arguments go to CMake's configure step.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${WEB_BUILD_DIR:-$root/build-web}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emscripten's tools need Debian's acorn

"$root/scripts/install-packages.sh"
deps=$("$root/scripts/web-deps.sh")
mkdir -p "$build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if ! emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAC_TESTS=OFF -DAC_BENCH=OFF \
       -DAC_WEB_DEPS="$deps" "${launcher[@]}" "$@" >"$build/configure.log" 2>&1; then
  cat "$build/configure.log" >&2
  echo "web-build: configuring $build failed" >&2
  exit 1
fi
if ! cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$build/build.log" 2>&1; then
  grep -Ev '^\[[0-9]+/[0-9]+\] ' "$build/build.log" >&2
  echo "web-build: building $build failed (full log: $build/build.log)" >&2
  exit 1
fi
size=$(du -cb "$build"/site/* | tail -1 | cut -f1)
echo "web-build: built $build/site ($((size / 1024)) KiB)"
