#!/usr/bin/env bash
# The browser test: builds the web target (scripts/web-build.sh), serves it on 127.0.0.1 and plays
# it in headless Chromium as a phone (tests/web/browser-test.mjs, with the npm package
# playwright-core). Screenshots go to WEB_SHOTS (default WEB_BUILD_DIR/shots). Extra arguments go to
# web-build.sh's CMake configure step. Non-zero on failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${WEB_BUILD_DIR:-$root/build-web}
shots=${WEB_SHOTS:-$build/shots}

"$root/scripts/web-build.sh" "$@"
command -v node >/dev/null || { echo "web-test: Node.js is missing" >&2; exit 1; }
if [ ! -d "$root/tests/web/node_modules/playwright-core" ]; then
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
fi

log=$build/serve.log
node "$root/scripts/web-serve.mjs" "$build/site" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
url=
for _ in $(seq 100); do
  url=$(sed -n 's/^Serving .* at \(http[^ ]*\)$/\1/p' "$log")
  [ -n "$url" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$url" ] || { echo "web-test: the server did not start" >&2; exit 1; }
echo "web-test: playing $url in headless Chromium"
node "$root/tests/web/browser-test.mjs" "$url" "$shots"
