#!/usr/bin/env bash
# Fails when a source file includes a header of a layer it may not see (docs/engine-layers.md).
# Every quoted #include in the library folders is checked against the table below; each line names
# a layer and the layers it stands on directly (what those stand on is visible too).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

layers='
base
numerics         base
engine/math      base
engine/core      engine/math
engine/platform  engine/core
engine/physics   engine/core
engine/audio     engine/core
engine/render    engine/platform
engine/input     engine/physics engine/render
engine/ui        engine/input
engine/tween     engine/ui
engine/scene     engine/physics
engine/app       engine/audio engine/tween
engine           engine/app engine/scene engine/tween
helper           engine numerics
localization     helper
game             localization
apps             game
'

folders=(base numerics engine helper localization game apps)
existing=()
for folder in "${folders[@]}"; do
  [ -d "$folder" ] && existing+=("$folder")
done

# Quoted includes starting with a top folder are rooted at the repository, others are relative.
tops=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' -printf '%f ')

grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${existing[@]}" |
awk -v table="$layers" -v roots="$tops" '
# The layer a repository path belongs to: engine/<folder>/... is engine/<folder>, engine/<file> is
# engine, any other path its top folder.
function layer_of(path,    parts, n) {
    n = split(path, parts, "/")
    if (parts[1] == "engine" && n > 2) return "engine/" parts[2]
    return parts[1]
}
# A quoted include resolved against the repository root, or else against the including folder.
function resolve(file, target,    parts, n, i, out, m, dir) {
    split(target, parts, "/")
    if (parts[1] in root) return target
    dir = file
    sub(/\/[^\/]*$/, "", dir)
    n = split(dir "/" target, parts, "/")
    m = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "..") { if (m > 0) m-- }
        else if (parts[i] != "." && parts[i] != "") out[++m] = parts[i]
    }
    target = out[1]
    for (i = 2; i <= m; i++) target = target "/" out[i]
    return target
}
BEGIN {
    split(roots, list, " ")
    for (i in list) root[list[i]] = 1
    n = split(table, lines, "\n")
    for (i = 1; i <= n; i++) {
        if (split(lines[i], words, " ") == 0) continue
        known[words[1]] = 1
        direct[words[1]] = ""
        for (j = 2; j in words; j++) {
            sees[words[1], words[j]] = 1
            direct[words[1]] = direct[words[1]] (j > 2 ? ", " : "") words[j]
        }
    }
    # What each layer sees: everything reachable through the layers it stands on.
    do {
        grown = 0
        for (pair in sees) {
            split(pair, ab, SUBSEP)
            for (c in known) {
                if (((ab[2], c) in sees) && !((ab[1], c) in sees)) { sees[ab[1], c] = 1; grown = 1 }
            }
        }
    } while (grown)
    failures = 0
}
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    from = layer_of(file)
    to = layer_of(resolve(file, target))
    if (!(from in known)) {
        printf "%s:%s: %s is not in the layer table (scripts/check-layers.sh)\n", file, line, from
        failures++
    } else if (!(to in known)) {
        printf "%s:%s: includes %s, which is in no layer\n", file, line, target
        failures++
    } else if (from != to && !((from, to) in sees)) {
        printf "%s:%s: includes %s, but %s may not see %s (it stands on: %s)\n", file, line, target, from, to,
            direct[from] == "" ? "nothing" : direct[from]
        failures++
    }
}
END {
    if (failures > 0) {
        printf "%d include(s) against the layer order; see docs/engine-layers.md\n", failures
        exit 1
    }
}'
