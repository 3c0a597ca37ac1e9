#!/usr/bin/env bash
# Runs the same folders and keys through two builds of fetchledger-replay and
# fails when any frame, exit status or file left in the folder differs: the
# check that a change of the code changed nothing a user sees or keeps.
#   tools/compare-replays.sh OLD_REPLAY NEW_REPLAY TOOLS_BUILD [RUNS] [KEYS]
# OLD_REPLAY is usually built from an earlier commit (git worktree add).
# TOOLS_BUILD is a build folder configured with -DFETCHLEDGER_BENCH=ON and the
# tests, for fetchledger-soak (random keys over realistic folders) and
# fetchledger-bench-generate (large catalogues and logs). RUNS random folders of
# KEYS keys each (default 40 of 1500) and a fixed set of directed runs (updates
# of one and of many chunks, a first import, back-ups, a refused back-up name,
# the display, a manual entry, the search, the print run, and the workloads of
# the whole-run benchmark at sizes that run in seconds) are compared.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 OLD_REPLAY NEW_REPLAY TOOLS_BUILD [RUNS] [KEYS]" >&2
  exit 2
fi
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
old=$(absolute "$1")
new=$(absolute "$2")
soak=$(absolute "$3/tests/fetchledger-soak")
generate=$(absolute "$3/bench/fetchledger-bench-generate")
runs=${4:-40}
keys=${5:-1500}
for tool in "$old" "$new" "$soak" "$generate"; do
  [ -x "$tool" ] || { echo "$tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clock="1994-01-05 00:05:00"

# Types every key of KEYFILE into REPLAY in FOLDER, starting the program again
# after each Quit or fatal report as a user would; writes every frame and
# status to OUT.
type_all() {
  local replay=$1 folder=$2 keyfile=$3 out=$4
  local remaining="$work/remaining.$$" status taken last
  cp "$keyfile" "$remaining"
  : > "$out"
  while :; do
    set +e
    (cd "$folder" && FETCHLEDGER_PRINTER=true FETCHLEDGER_DRIVE_C="$folder" \
      timeout 300 "$replay" --frames --keys "$remaining" --clock "$clock") > "$out.run" 2>&1
    status=$?
    set -e
    cat "$out.run" >> "$out"
    echo "=== exit $status" >> "$out"
    [ "$status" -eq 0 ] || [ "$status" -eq 1 ] || break
    # The frames of a finished program: the last one counts the keys read.
    last=$(grep -c '^=== frame' "$out.run" || true)
    taken=$((last - 1))
    [ "$taken" -gt 0 ] || break
    tail -c +"$((taken + 1))" "$remaining" > "$remaining.next"
    mv "$remaining.next" "$remaining"
    [ -s "$remaining" ] || break
  done
  rm -f "$remaining" "$out.run"
}

# Every file of a folder with its bytes, in a stable order.
folder_listing() {
  (cd "$1" && find . -type f | LC_ALL=C sort | while read -r file; do
    echo "--- $file"
    od -An -c "$file"
  done)
}

differences=0
compared=0
compare() {  # NAME FOLDER KEYFILE
  local name=$1 folder=$2 keyfile=$3
  rm -rf "$work/a" "$work/b"
  cp -a "$folder" "$work/a"
  cp -a "$folder" "$work/b"
  compared=$((compared + 1))
  type_all "$old" "$work/a" "$keyfile" "$work/a.frames"
  type_all "$new" "$work/b" "$keyfile" "$work/b.frames"
  folder_listing "$work/a" > "$work/a.files"
  folder_listing "$work/b" > "$work/b.files"
  if ! cmp -s "$work/a.frames" "$work/b.frames"; then
    echo "$name: the frames differ:"
    diff "$work/a.frames" "$work/b.frames" | head -20
    differences=$((differences + 1))
  elif ! cmp -s "$work/a.files" "$work/b.files"; then
    echo "$name: the files left differ:"
    diff "$work/a.files" "$work/b.files" | head -20
    differences=$((differences + 1))
  fi
}

# Directed runs on generated catalogues: RECORDED NEW KEYS [SETTINGS-EDIT].
directed() {
  local name=$1 recorded=$2 fresh=$3 keys=$4 edit=${5:-}
  local folder="$work/directed-$name"
  mkdir -p "$folder"
  "$generate" "$folder" "$recorded" "$fresh" > /dev/null
  [ -z "$edit" ] || sed -i "$edit" "$folder/SETUP.FLG"
  printf '%b' "$keys" > "$folder.keys"
  compare "directed $name" "$folder" "$folder.keys"
  rm -rf "$folder" "$folder.keys"
}

directed one-chunk 2000 50 '1yy   7'
directed many-chunks 3000 2500 '1nn7'
directed first-import 0 1200 '1ny    7'
directed small-buffer 500 400 '1nn7' '4s/[^\r]*/ 10 /'
directed backups 800 300 '1\r\r\rnn7' '6s/[^\r]*/YES/'
directed refused-backup-name 800 30 '1A*B\r\r\rnn7' '6s/[^\r]*/YES/'
directed display 900 0 '2y        e     m7'
directed manual-entry 900 0 '4NEW1.ZIP\rNEW2.ARJ\rAAA.TXT\r\r\ry\r\rnn7'
directed search 900 0 '5A*\r  5\r\r5*.ZIP\r 7'
directed print 900 0 '6a\r\r\rn\r7'
# The workloads of bench/update_run_bench.sh, at sizes that run in seconds.
directed update-10k 10000 50 '1yy   7'
directed chunks-20k 20000 2000 '1nn7'
directed first-import-10k 0 10000 '1ny    7'
directed chunks-with-backups 3000 1500 '1n\r\r\r\rnn7' '6s/[^\r]*/YES/'
directed display-20k 20000 0 '2y     e   m7'
directed search-20k 20000 0 '5*.ZIP\r  5AB\r 7'
directed print-20k 20000 0 '6a\r\r\rn\r7'
directed manual-entry-20k 20000 0 '4NEW1.ZIP\rNEW2.ARJ\rAAA.TXT\r\r\ry\r\rnn7'

"$soak" --replay "$new" --runs "$runs" --keys "$keys" --prepare "$work/soak" > /dev/null
for keyfile in "$work"/soak/*.keys; do
  compare "random $(basename "$keyfile" .keys)" "${keyfile%.keys}" "$keyfile"
done

if [ "$differences" -gt 0 ]; then
  echo "$differences of $compared runs differ." >&2
  exit 1
fi
echo "$compared runs: every frame, exit status and file the same."
