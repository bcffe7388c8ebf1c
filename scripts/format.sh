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

mapfile -t unformatted < <(printf '%s\0' "${files[@]}" | xargs -0 -r -P "$(nproc)" -I{} \
  sh -c 'clang-format --style=file --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {} | sort)
if [ "${#unformatted[@]}" -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "format: ${#unformatted[@]} files are not formatted; run scripts/format.sh" >&2
  exit 1
fi
