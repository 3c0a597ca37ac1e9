#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (and address and undefined-
# behaviour sanitizers) and runs each for a bounded time, starting from the
# checked-in seeds in fuzz/corpus. New inputs go to a work folder, never into
# the checked-in corpus; a crash leaves its input there and fails the script.
#   tools/run-fuzzers.sh [--seconds N] [--jobs J] [TARGET ...]
#   tools/run-fuzzers.sh --check     every seed once (what CI runs)
# Default: every target for 60 seconds, one at a time. Needs clang and
# libclang-rt-14-dev (scripts/install-deps.sh fuzz installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
jobs=1
check=false
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=true; shift ;;
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cc; do targets+=("$(basename "$source" .cc)"); done
fi

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DFETCHLEDGER_FUZZ=ON -DFETCHLEDGER_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j2 --target "${targets[@]}" > /dev/null

if $check; then
  for target in "${targets[@]}"; do
    "$build/fuzz/$target" -runs=0 "fuzz/corpus/${target%_fuzz}" > "$build/$target.check.log" 2>&1 ||
      { echo "$target fails on a seed:" >&2; tail -20 "$build/$target.check.log" >&2; exit 1; }
    echo "$target: every seed passes"
  done
  exit 0
fi

work=$build/fuzz-runs
mkdir -p "$work"
run_one() {
  local target=$1
  local seeds=fuzz/corpus/${target%_fuzz}
  local corpus=$work/$target/corpus
  local log=$work/$target/log
  mkdir -p "$corpus" "$work/$target/crashes"
  if "$build/fuzz/$target" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$work/$target/crashes/" > "$log" 2>&1; then
    status=ok
  else
    status=FOUND
  fi
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  printf '%-24s %-5s %12s executions in %ss  (log: %s)\n' "$target" "$status" "$runs" "$seconds" "$log"
  [ "$status" = ok ]
}

failed=0
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
  echo "A target found a failure: its input is in $work/<target>/crashes/." >&2
  exit 1
fi
