#!/usr/bin/env bash
# Runs the rendering tests in a virtual X server and keeps the last screenshot for a look:
#   scripts/visual-test.sh [BUILD_DIR]    (default: build)
# The picture is left at ${TMPDIR:-/tmp}/visual-test-latest.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build}}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec xvfb-run -a -s "-screen 0 1280x720x24" \
    "$build/tests/tests_engine" --gtest_filter='VisualTest.*:RenderSystemTest.*'
