# Progress of a long step, sourced by the scripts: one line rewritten in place on a terminal,
# otherwise a line at each quarter.
#   progress LABEL DONE TOTAL [TEXT]   shows the progress
#   progress_note TEXT                 prints a line that stays (above the progress line)
#   progress_end                       clears the progress line
progress_quarter=0
progress_shown=false

progress() {
  local label=$1 done=$2 total=$3 text=${4:-}
  [ "$total" -gt 0 ] || return 0
  if [ -t 1 ]; then
    local line="$label [$done/$total] $text"
    local width=${COLUMNS:-$(tput cols 2>/dev/null || echo 80)}
    printf '\r\033[K%s' "${line:0:$((width - 1))}"
    progress_shown=true
  elif [ $((done * 4 / total)) -gt "$progress_quarter" ]; then
    progress_quarter=$((done * 4 / total))
    echo "$label: $((progress_quarter * 25))% ($done/$total)"
  fi
}

progress_note() {
  if $progress_shown; then printf '\r\033[K'; fi
  echo "$1"
}

progress_end() {
  if $progress_shown; then printf '\r\033[K'; fi
  progress_shown=false
  progress_quarter=0
}
