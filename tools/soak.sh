#!/usr/bin/env bash
# The long keyboard soak: random keys (reproducible from the seed) typed into
# fetchledger-replay over realistic files, run after run, each checked for a
# crash, a hang, and lists or settings left damaged. Builds what it needs.
#   tools/soak.sh [RUNS] [KEYS PER RUN] [FIRST SEED]     (default 100 runs of 2000 keys)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100}
keys=${2:-2000}
seed=${3:-1000}
cmake -S . -B build -DFETCHLEDGER_TESTS=ON > /dev/null
cmake --build build -j2 --target fetchledger-replay fetchledger-soak > /dev/null
start=$(date +%s)
build/tests/fetchledger-soak --replay build/fetchledger-replay --runs "$runs" --keys "$keys" \
  --seed "$seed" --keep build/soak-failures
echo "in $(( $(date +%s) - start )) seconds"
