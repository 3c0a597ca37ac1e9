#!/usr/bin/env bash
# Builds Fetchledger and starts it in ./run, a folder made ready for it on the
# first start with the shipped settings, empty data files and the sample log.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build
cmake --build build --target fetchledger -j2

mkdir -p run
cd run
# The settings and the two data files where missing (never over the user's),
# and the sample usage log while the folder has none.
../build/fetchledger --init >/dev/null
shopt -s nocaseglob nullglob
logs=([t]elix.use)
shopt -u nocaseglob nullglob
if [ ${#logs[@]} -eq 0 ]; then
  cp ../data/TELIX.USE .
fi
exec ../build/fetchledger
