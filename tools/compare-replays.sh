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
# the display, a manual entry, the search, the print run, the workloads of the
# whole-run benchmark at sizes that run in seconds, the failure reports, the
# conversion of an old data file and the back-up dialogs) are compared.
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

# Files the program writes may grow to this many KiB (empty: no limit); past
# it a write fails as on a full disk. The frames go through a pipe, which the
# limit does not bind.
file_limit=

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
    (cd "$folder" || exit 2
      if [ -n "$file_limit" ]; then trap '' XFSZ; ulimit -f "$file_limit"; fi
      FETCHLEDGER_PRINTER=true FETCHLEDGER_DRIVE_C="$folder" \
        exec timeout 300 "$replay" --frames --keys "$remaining" --clock "$clock") 2>&1 |
      cat > "$out.run"
    status=${PIPESTATUS[0]}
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

# Both builds run in the same folder, one after the other, so that the current
# directory a report shows is the same.
differences=0
runs_done=0
compare() {  # NAME FOLDER KEYFILE
  local name=$1 folder=$2 keyfile=$3 build
  for build in a b; do
    rm -rf "$work/run"
    cp -a "$folder" "$work/run"
    type_all "$([ "$build" = a ] && echo "$old" || echo "$new")" "$work/run" "$keyfile" \
      "$work/$build.frames"
    folder_listing "$work/run" > "$work/$build.files"
  done
  runs_done=$((runs_done + 1))
  if ! cmp -s "$work/a.frames" "$work/b.frames"; then
    echo "$name: the frames differ:"
    diff "$work/a.frames" "$work/b.frames" | head -20 || true  # every run is reported
    differences=$((differences + 1))
  elif ! cmp -s "$work/a.files" "$work/b.files"; then
    echo "$name: the files left differ:"
    diff "$work/a.files" "$work/b.files" | head -20 || true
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

# Directed runs on a catalogue of 300 names and 20 new downloads, made ready by
# COMMAND run in its folder: NAME KEYS COMMAND [FILE-LIMIT-KIB].
prepared() {
  local name=$1 keys=$2 command=$3
  local folder="$work/prepared-$name"
  mkdir -p "$folder"
  "$generate" "$folder" 300 20 > /dev/null
  (cd "$folder" && eval "$command")
  printf '%b' "$keys" > "$folder.keys"
  file_limit=${4:-}
  compare "prepared $name" "$folder" "$folder.keys"
  file_limit=
  rm -rf "$folder" "$folder.keys"
}
setup_line() { sed -i "$1s/[^\r]*/$2/" SETUP.FLG; }  # LINE VALUE
old_file() {  # the old data file FTLG.FLG: COUNT, then names
  local count=$1
  shift
  { printf 'FTLG data file v1.5\r\n %s \r\n' "$count"; printf '%s\r\n' "$@"; } > FTLG.FLG
}

# The failure reports: missing files for every choice, a full disk in each
# function that writes, the fatal codes, and a name the system refuses.
prepared missing-settings '1x2x3x4x5x6x7x7' 'rm SETUP.FLG'
prepared missing-files '1x2nyx6220x7' 'rm EXTEN.FLG TELIX.USE'
prepared disk-full '1x4NEW1.ZIP\r\r\rx6120x7' '' 2
prepared fatal-short-list '2541' 'sed -i 200q ALPHA.FLG'
prepared fatal-over-capacity '2ny' 'setup_line 3 " 100 "; sed -i "4s/.*/ 50 \r/;54q" ALPHA.FLG'
prepared bad-log-name '1x7' 'setup_line 1 "A*B.USE"'
# The conversion of an old data file: the default name, a missing and a
# refused name asked for again, an abort there, a list already converted, one
# over the capacity, a short one, a full disk, and its back-up dialogs.
prepared conversion '35\r\r2y 77' 'old_file 3 zoo.gif ALPHA.ZIP Mid.Txt'
prepared conversion-asked-again '35MISSING.FLG\rA<B\r\r\r35NOPE\ra\r7' 'old_file 2 a.zip b.zip'
prepared conversion-refusals '35ALPHA.FLG\r\r5\r\r\r7' 'old_file 2000 a.zip; setup_line 3 " 1000 "'
prepared conversion-short '35\r' 'old_file 5 a.zip b.zip'
prepared conversion-disk-full '35\rx7' 'old_file 400 $(seq -f "N%g.ZIP" 400)' 2
prepared conversion-backups '35\rn\rA*B\rEXT.BAK\r\r35\r\rC?D\rn\r\r7' \
  'old_file 2 a.zip b.zip; setup_line 6 YES'
prepared conversion-default-backups '35\r\r7' 'old_file 2 a.zip b.zip; setup_line 6 YES; setup_line 7 no'
# The back-up dialogs of an update and of a manual entry: a typed name, names
# refused again and again, no back-up after a refused name.
prepared update-backups '1MY.BAK\rC?D\rE|F\rN\rnn7' 'setup_line 6 YES'
prepared manual-entry-backups '4NEW1.ZIP\r\r\rA*B\rGOOD.BAK\rn\r\r7' 'setup_line 6 YES'

"$soak" --replay "$new" --runs "$runs" --keys "$keys" --prepare "$work/soak" > /dev/null
for keyfile in "$work"/soak/*.keys; do
  compare "random $(basename "$keyfile" .keys)" "${keyfile%.keys}" "$keyfile"
done

if [ "$differences" -gt 0 ]; then
  echo "$differences of $runs_done runs differ." >&2
  exit 1
fi
echo "$runs_done runs: every frame, exit status and file the same."
