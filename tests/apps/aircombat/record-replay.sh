#!/usr/bin/env bash
# Records one level of the game played by the bot and replays the recording headless: the two
# traces must be the same, line for line.
#   record-replay.sh AIRCOMBAT WORK_DIR headless|window
# "window" records in a window under a virtual X server, with the frame times it really took.
set -euo pipefail
game=$1
work=$2
mode=$3
rm -rf "$work"
mkdir -p "$work"
export AIRCOMBAT_DATA_DIR="$work/data"
record=(--autoplay --levels 1 --level 0 --record "$work/session.json" --trace "$work/recorded.jsonl")
case "$mode" in
  headless) "$game" --headless "${record[@]}" ;;
  window) xvfb-run -a -s "-screen 0 1280x720x24" "$game" "${record[@]}" ;;
  *) echo "record-replay.sh: mode is headless or window, not $mode" >&2; exit 2 ;;
esac
"$game" --headless --replay "$work/session.json" --trace "$work/replayed.jsonl"
if ! diff "$work/recorded.jsonl" "$work/replayed.jsonl" >"$work/trace.diff"; then
  echo "record-replay.sh: the replay's trace differs from the recorded run's (see $work/trace.diff)" >&2
  head -20 "$work/trace.diff" >&2
  exit 1
fi
echo "record-replay.sh: $mode recording of $(grep -o '"frames":[0-9]*' "$work/session.json") replayed to the same trace"
