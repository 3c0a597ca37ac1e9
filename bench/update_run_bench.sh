#!/usr/bin/env bash
# Whole runs of the program (through fetchledger-replay) on synthetic
# catalogues, each beside its reference measured in the same runs:
#   - updates (main-menu choice 1, both lists) beside the shell pipeline a user
#     would run instead (grep "++ File" | sed | sort -u: one list, nothing
#     checked, nothing forced to the disk), beside the least a durable update
#     can do (both lists read once and written once with fsync), and for
#     updates of many chunks beside as many durable rewrites of both lists as
#     there are chunks (what rewriting the lists after every chunk costs);
#   - first imports into an empty catalogue of growing sizes;
#   - at a million names: loading the list (the display up to its first
#     page), a whole-name search and a "*.ZIP" search beside grep -c over the
#     names of the same file with the search's own criterion (the names that
#     begin with the argument's first 8 characters, the match length; the
#     names that end in ".ZIP"), as bench/filename_search_bench.sh counts
#     them; the peak memory of the display, the update, the search and the
#     print run beside the bytes of the two lists.
# Times are min / median / max of RUNS runs (default 5), in seconds.
#   bench/update_run_bench.sh [BUILD_DIR] [RUNS]   (Release build with -DFETCHLEDGER_BENCH=ON)
set -euo pipefail
build=${1:-build}
runs=${2:-5}
source "$(dirname "$0")/bench_tools.sh"
rewrite=$(cd "$build/bench" && pwd)/fetchledger-bench-rewrite
[[ -x $rewrite ]] || { echo "build $rewrite first" >&2; exit 2; }
export LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "min median max" of the numbers on standard input.
stats() {
  sort -g | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.3f %.3f %.3f", v[1], m, v[NR] }'
}
median() { cut -d' ' -f2 <<< "$1"; }
ratio() { echo "$1 / $2" | bc -l | xargs printf '%.2f'; }

# Seconds the command takes, from its start to its end (bash's own clock, so
# that no helper process is counted).
timed() {
  local start=$EPOCHREALTIME
  "$@" > /dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo "$end - $start" | bc -l
}

# A generated folder with RECORDED names and NEW downloads, kept for all runs.
fixture() {
  local name=$1 recorded=$2 fresh=$3
  [[ -d $work/$name ]] || { mkdir -p "$work/$name"; "$generate" "$work/$name" "$recorded" "$fresh" > /dev/null; }
}

# A fresh copy of the fixture to run in.
fresh_copy() { rm -rf "$work/run"; cp -a "$work/$1" "$work/run"; }

# The update, its display question declined for both lists, then Quit.
printf '1nn7' > "$work/update.keys"
update() { (cd "$work/run" && "$replay" --keys "$work/update.keys"); }

# The received names of the log, without their paths, upper-cased, merged
# with the recorded names and sorted without duplicates.
pipeline() {
  (cd "$work/run" &&
    { grep -a -F '++ File' TELIX.USE | sed -e 's/^.\{30\}//' -e 's/.*\\//' -e 's/\r$//' | tr 'a-z' 'A-Z'
      tail -n +5 ALPHA.FLG | tr -d '\r'; } | sort -u > "$work/pipeline.out")
}

durable() { (cd "$work/run" && "$rewrite" "$@" ALPHA.FLG EXTEN.FLG); }

names_in() { sed -n 4p "$1" | tr -d ' \r'; }

# One update workload: RECORDED NEW and the references wanted ("fsync" both
# lists written once; "rewrites" as many durable rewrites as chunks; "growing"
# the same, of growing lists).
update_case() {
  local label=$1 recorded=$2 fresh=$3 references=$4
  local name="u-$recorded-$fresh" i
  fixture "$name" "$recorded" "$fresh"
  local chunks=$(( 2 * ((fresh + 149) / 150) ))  # 150 names a chunk, both lists
  : > "$work/t.program"; : > "$work/t.pipeline"; : > "$work/t.fsync"; : > "$work/t.rewrites"
  for ((i = 0; i < runs; i++)); do
    fresh_copy "$name"; timed update >> "$work/t.program"
    local after; after=$(names_in "$work/run/ALPHA.FLG")
    (( after > recorded )) || { echo "$label: ALPHA.FLG was not updated" >&2; exit 1; }
    fresh_copy "$name"; timed pipeline >> "$work/t.pipeline"
    if [[ $references == *fsync* ]]; then fresh_copy "$name"; timed durable 1 >> "$work/t.fsync"; fi
    if [[ $references == *rewrites* ]]; then fresh_copy "$name"; timed durable "$chunks" >> "$work/t.rewrites"; fi
    if [[ $references == *growing* ]]; then
      fresh_copy "$name"; update > /dev/null  # the imported lists, rewritten as they grew
      timed durable --growing "$chunks" >> "$work/t.rewrites"
    fi
  done
  local program pipe
  program=$(stats < "$work/t.program"); pipe=$(stats < "$work/t.pipeline")
  printf '%-34s program %s  pipeline %s  %sx' "$label" "$program" "$pipe" \
    "$(ratio "$(median "$program")" "$(median "$pipe")")"
  if [[ -s $work/t.fsync ]]; then
    local sync; sync=$(stats < "$work/t.fsync")
    printf '  | lists written once with fsync %s  %sx' "$sync" "$(ratio "$(median "$program")" "$(median "$sync")")"
  fi
  if [[ -s $work/t.rewrites ]]; then
    local again; again=$(stats < "$work/t.rewrites")
    printf '  | %d durable rewrites %s  %sx' "$chunks" "$again" "$(ratio "$(median "$program")" "$(median "$again")")"
  fi
  echo
  echo "$(median "$program")" > "$work/median.$name"
}

echo "update runs ($runs runs each; min median max in seconds; ratios of the medians)"
update_case "10,000 + 50 (one chunk)" 10000 50 ""
update_case "100,000 + 50 (one chunk)" 100000 50 ""
update_case "1,000,000 + 50 (one chunk)" 1000000 50 "fsync"
update_case "100,000 + 10,000 (67 chunks)" 100000 10000 "rewrites"
update_case "first import of 100,000" 0 100000 "growing"

echo
echo "first imports into an empty catalogue"
for size in 200000 400000 1000000; do
  name="u-0-$size"
  fixture "$name" 0 "$size"
  : > "$work/t.program"
  for ((i = 0; i < (size >= 1000000 ? 3 : runs); i++)); do
    fresh_copy "$name"; timed update >> "$work/t.program"
  done
  program=$(stats < "$work/t.program")
  printf '%-34s program %s  %sx the import of 100,000\n' "first import of $size" "$program" \
    "$(ratio "$(median "$program")" "$(cat "$work/median.u-0-100000")")"
done

echo
echo "a catalogue of 1,000,000 names (min median max in seconds)"
fixture big 1000000 0
whole=$(sed -n 500004p "$work/big/ALPHA.FLG" | tr -d '\r')
cr=$'\r'
program_keys() { (cd "$work/big" && "$replay" --keys "$1"); }
grep_count() { tail -n +5 "$work/big/ALPHA.FLG" | grep -a -c "$1"; }
prefix=$(printf '%s' "${whole:0:8}" | sed 's/[.]/\\./g')
search_case() {
  local label=$1 keys=$work/search.keys; printf '%s' "$2" > "$keys"; shift 2
  : > "$work/t.program"; : > "$work/t.grep"
  for ((i = 0; i < runs; i++)); do
    timed program_keys "$keys" >> "$work/t.program"
    timed grep_count "$@" >> "$work/t.grep"
  done
  local program found
  program=$(stats < "$work/t.program"); found=$(stats < "$work/t.grep")
  printf '%-34s program %s  grep -c %s  %sx\n' "$label" "$program" "$found" \
    "$(ratio "$(median "$program")" "$(median "$found")")"
}
search_case "loading ALPHA.FLG (display)" "2y" "^$prefix"
search_case "whole-name search ($whole)" "5$whole$cr" "^$prefix"
search_case "search *.ZIP" "5*.ZIP$cr" "\\.ZIP$cr\$"

echo
lists=$(( $(wc -c < "$work/big/ALPHA.FLG") + $(wc -c < "$work/big/EXTEN.FLG") ))
fixture big-update 1000000 50
printf 'peak memory at 1,000,000 names; the two lists hold %d bytes\n' "$lists"
peak() {
  local label=$1 folder=$2 keys=$3 kilobytes
  rm -rf "$work/run"; cp -a "$work/$folder" "$work/run"
  printf '%b' "$keys" > "$work/peak.keys"
  (cd "$work/run" && /usr/bin/time -o "$work/peak" -f '%M' "$replay" --keys "$work/peak.keys" > /dev/null 2>&1) || true
  kilobytes=$(tail -n 1 "$work/peak")
  printf '%-34s %7d KB  %sx the lists\n' "$label" "$kilobytes" "$(ratio "$((kilobytes * 1024))" "$lists")"
}
peak "display" big "2y"
peak "update (one chunk of 50)" big-update "1nn7"
peak "whole-name search" big "5$whole\r"
peak "print run" big "6a\r\r\rn\r7"
