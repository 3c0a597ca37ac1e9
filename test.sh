#!/usr/bin/env bash
# Builds Fetchledger with every test and runs them all.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh test
cmake -S . -B build -DFETCHLEDGER_TESTS=ON
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2
