#!/usr/bin/env bash
# Times a whole update run (main-menu choice 1, both lists, through
# fetchledger-replay) on synthetic catalogues, beside a shell pipeline that
# extracts the received names from the same log and sorts them with the
# catalogue (grep, sed, sort -u). Prints the seconds of each and their ratio.
#   bench/update_run_bench.sh [BUILD_DIR]   (configure with -DFETCHLEDGER_BENCH=ON)
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/bench_tools.sh"


pipeline() {
  # The received names of the log, without their paths, upper-cased, merged
  # with the recorded names and sorted without duplicates.
  { grep -a -F '++ File' TELIX.USE | sed -e 's/^.\{30\}//' -e 's/.*\\//' -e 's/\r$//' | tr 'a-z' 'A-Z'
    tail -n +5 ALPHA.FLG | tr -d '\r'; } | LC_ALL=C sort -u > pipeline.out
}

run_case() {
  local recorded=$1 fresh=$2 runs=$3
  local best_program=999999 best_pipeline=999999
  for ((i = 0; i < runs; i++)); do
    local folder
    folder=$(mktemp -d)
    "$generate" "$folder" "$recorded" "$fresh" > /dev/null
    (
      cd "$folder"
      # Update, decline both lists at the display, quit.
      printf '1nn7' > keys
      start=$(now)
      "$replay" --keys keys > replay.out
      end=$(now)
      echo "$start $end" > program.time
      start=$(now)
      pipeline
      end=$(now)
      echo "$start $end" > pipeline.time
      # The run must have recorded the new names in both lists.
      for list in ALPHA.FLG EXTEN.FLG; do
        count=$(sed -n 4p $list | tr -d ' \r')
        (( count > recorded )) || { echo "$list was not updated" >&2; exit 1; }
      done
    )
    read -r s e < "$folder/program.time"
    local program
    program=$(echo "$e - $s" | bc -l)
    read -r s e < "$folder/pipeline.time"
    local pipe
    pipe=$(echo "$e - $s" | bc -l)
    local written
    written=$(sed -n 4p "$folder/ALPHA.FLG" | tr -d ' \r')
    rm -rf "$folder"
    best_program=$(echo "if ($program < $best_program) $program else $best_program" | bc -l)
    best_pipeline=$(echo "if ($pipe < $best_pipeline) $pipe else $best_pipeline" | bc -l)
  done
  printf '%7d recorded + %6d new: update run %7.3f s, pipeline %6.3f s, ratio %5.1fx (ALPHA.FLG now %s names)\n' \
    "$recorded" "$fresh" "$best_program" "$best_pipeline" \
    "$(echo "$best_program / $best_pipeline" | bc -l)" "$written"
}

run_case 10000 500 5
run_case 100000 10000 3
