#!/usr/bin/env bash
# Times the filename search (main-menu choice 5, through fetchledger-replay) on
# a synthetic catalogue of 1,000,000 names, from the program's start to its
# first page of results, beside grep finding the same names in the same
# ALPHA.FLG. Prints the best of a few runs of each, in seconds, and how many
# names each found.
#   bench/filename_search_bench.sh [BUILD_DIR] [NAMES]   (configure with -DFETCHLEDGER_BENCH=ON)
set -euo pipefail
build=${1:-build}
names=${2:-1000000}
runs=5
source "$(dirname "$0")/bench_tools.sh"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$generate" "$folder" "$names" 0 > /dev/null
cd "$folder"
export LC_ALL=C


# Seconds of the fastest of $runs runs of a command.
best_of() {
  local best=999999 start end took
  for ((i = 0; i < runs; i++)); do
    start=$(now)
    "$@" > /dev/null
    end=$(now)
    took=$(echo "$end - $start" | bc -l)
    best=$(echo "if ($took < $best) $took else $best" | bc -l)
  done
  echo "$best"
}

# The program from its start to the screen waiting after the keys: choice 5,
# then the argument and Enter. It ends when the keys run out (status 3).
program() {
  local status=0
  printf '5%s' "$1" | "$replay" || status=$?
  [[ $status == 3 ]]
}

# How many names the program found: the count at a page break, else the
# highest result number on the first page (0 when nothing qualified).
program_found() {
  local screen
  screen=$(program "$1$(printf '\r')")
  if grep -q 'records qualify\.' <<< "$screen"; then
    grep -o '[0-9]* records qualify' <<< "$screen" | grep -o '^[0-9]*'
  else
    awk 'NR >= 4 && NR <= 23 {
           for (c = 1; c <= 64; c += 21)
             if (match(substr($0, c, 7), /^[0-9]+/)) { n = substr($0, c, RLENGTH) + 0; if (n > m) m = n }
         } END { print m + 0 }' <<< "$screen"
  fi
}

# grep over the names of ALPHA.FLG (from line 5, lines ending in CR LF).
grep_names() { tail -n +5 ALPHA.FLG | grep -a -c "$1" || true; }

cr=$'\r'
whole=$(sed -n "$((names / 2 + 4))p" ALPHA.FLG | tr -d '\r')
prefix=$(printf '%s' "${whole:0:8}" | sed 's/[.]/\\./g')

printf 'ALPHA.FLG: %s names, %s bytes; match length 8\n' \
  "$(sed -n 4p ALPHA.FLG | tr -d ' \r')" "$(wc -c < ALPHA.FLG)"
printf '%-34s %10s %8s %9s %9s\n' "search" "program s" "grep s" "found" "grep found"
printf '%-34s %10.3f %8.3f\n' "(start, load, search screen)" \
  "$(best_of program "")" "$(best_of grep_names '')"

row() {
  local label=$1 argument=$2 pattern=$3
  printf '%-34s %10.3f %8.3f %9s %9s\n' "$label $argument" \
    "$(best_of program "$argument$cr")" "$(best_of grep_names "$pattern")" \
    "$(program_found "$argument")" "$(grep_names "$pattern")"
}
row "whole name" "$whole" "^$prefix"
row "leading characters" "ABC" "^ABC"
row "asterisk alone" "*" ""
row "extension" "*.ZIP" "\\.ZIP$cr\$"
row "pattern" "AB*.ZIP" "^AB.*\\.ZIP$cr\$"
