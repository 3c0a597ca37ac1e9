#!/usr/bin/env bash
# Builds Fetchledger and starts it in ./run, a folder made ready for it on the
# first start with the shipped settings, empty data files and the sample log.
set -euo pipefail
cd "$(dirname "$0")"

# Only what building and running need; the tests are not built here.
scripts/install-deps.sh run
cmake -S . -B build -DFETCHLEDGER_TESTS=OFF
cmake --build build --target fetchledger -j2

mkdir -p run
cd run
# The settings, the two data files and the manual where missing (never over
# the user's), and the sample usage log while the folder has none.
../build/fetchledger --init >/dev/null
shopt -s nocaseglob nullglob
logs=([t]elix.use)
shopt -u nocaseglob nullglob
if [ ${#logs[@]} -eq 0 ]; then
  cp ../data/TELIX.USE .
fi
exec ../build/fetchledger
