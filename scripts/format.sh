#!/usr/bin/env bash
# Formats every C++ file of the tree with clang-format and the tree's .clang-format.
#   scripts/format.sh           rewrites the files in place
#   scripts/format.sh --check   lists the files that are not formatted; non-zero when there are any
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

check=false
case "${1:-}" in
  --check) check=true ;;
  "") ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "format: clang-format is missing (scripts/setup.sh installs it)" >&2; exit 2; }

mapfile -t files < <(git ls-files '*.h' '*.hpp' '*.cpp' '*.cc')
if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 -P "$(nproc)" clang-format -i --style=file
  exit 0
fi

# clang-format names each unformatted file in a warning; fifty files to a process.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 -P "$(nproc)" clang-format --style=file --dry-run 2>"$report"; then
  cat "$report" >&2
  echo "format: clang-format failed" >&2
  exit 2
fi
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' "$report" | sort -u)
if [ "${#unformatted[@]}" -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "format: ${#unformatted[@]} files are not formatted; run scripts/format.sh" >&2
  exit 1
fi
