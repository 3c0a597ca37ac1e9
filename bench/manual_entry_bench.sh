#!/usr/bin/env bash
# Times a whole manual entry (main-menu choice 4 through fetchledger-replay):
# 150 names typed into synthetic catalogues, reviewed over its eight screens
# and confirmed, so that both lists are merged and written. The same session
# aborted at the review gives the cost of loading and typing; the difference
# is the hand-over (both merges, TEMP.FLG and the two writes).
#   bench/manual_entry_bench.sh [BUILD_DIR] [SIZES...]   (configure with -DFETCHLEDGER_BENCH=ON)
set -euo pipefail
build=${1:-build}
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(100000 1000000)
source "$(dirname "$0")/bench_tools.sh"

seconds() { echo "$2 - $1" | bc -l; }
least() { echo "if ($1 < $2) $1 else $2" | bc -l; }

# Menu choice 4, 150 names spread over the alphabet and the extensions, the
# 150-name message, the seven pauses of the review, then the answer ($1), the
# closing key where there is one, and Quit.
keys() {
  local answer=$1 extensions=(ZIP ARJ GIF TXT EXE ARC DOC) letters=ABCDEFGHIJKLMNOPQRSTUVWXYZ
  printf '4'
  for ((i = 0; i < 150; i++)); do
    printf '%sQ%03d.%s\r' "${letters:i%26:1}" "$i" "${extensions[i % 7]}"
  done
  printf '\r\r\r\r\r\r\r\r%s' "$answer"
  [[ $answer == y ]] && printf 'x'
  printf '7'
}

# Seconds of one replay run in a fresh copy of the catalogue.
timed_run() {
  local catalogue=$1 answer=$2 folder
  folder=$(mktemp -d)
  cp "$catalogue"/* "$folder"
  keys "$answer" > "$folder/keys"
  local start end
  start=$(now)
  (cd "$folder" && "$replay" --keys keys > replay.out)
  end=$(now)
  if [[ $answer == y ]]; then
    for list in ALPHA.FLG EXTEN.FLG; do
      local before after
      before=$(sed -n 4p "$catalogue/$list" | tr -d ' \r')
      after=$(sed -n 4p "$folder/$list" | tr -d ' \r')
      (( after == before + 150 )) || { echo "$list: $before names before, $after after" >&2; exit 1; }
    done
  else
    cmp -s "$catalogue/ALPHA.FLG" "$folder/ALPHA.FLG" || { echo "abort wrote ALPHA.FLG" >&2; exit 1; }
  fi
  rm -rf "$folder"
  seconds "$start" "$end"
}

run_case() {
  local recorded=$1 runs=$2 catalogue best_confirmed=999999 best_aborted=999999
  catalogue=$(mktemp -d)
  "$generate" "$catalogue" "$recorded" 0 > /dev/null
  for ((r = 0; r < runs; r++)); do
    best_confirmed=$(least "$(timed_run "$catalogue" y)" "$best_confirmed")
    best_aborted=$(least "$(timed_run "$catalogue" a)" "$best_aborted")
  done
  rm -rf "$catalogue"
  printf '%8d recorded + 150 typed: confirmed %6.3f s, aborted at the review %6.3f s, hand-over %6.3f s\n' \
    "$recorded" "$best_confirmed" "$best_aborted" "$(echo "$best_confirmed - $best_aborted" | bc -l)"
}

for size in "${sizes[@]}"; do run_case "$size" 3; done
