#!/usr/bin/env bash
# Time and peak memory of a whole update run (choice 1, both lists, through
# fetchledger-replay) over usage logs of growing size: years of downloads
# already recorded followed by 200 new ones, and a log of nothing but line
# ends. The memory should follow the buffer size, not the log.
#   bench/log_size_bench.sh BUILD_DIR [SIZE_MB ...]     (default 10 100 1000)
#   REPLAY=/other/fetchledger-replay bench/log_size_bench.sh BUILD_DIR 10 100
#                                   (another build's replay driver, same logs)
#   KINDS=year bench/log_size_bench.sh ...   (only the realistic logs; "ends":
#                                   only the line ends)
# The logs are written under $TMPDIR (twice the largest size is needed).
set -euo pipefail
build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10 100 1000)
source "$(dirname "$0")/bench_tools.sh"
replay=${REPLAY:-$replay}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time for the peak memory" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One MiB of lines as Telix writes them, all of 1997: older than the
# catalogue's stamp (99-01-01), so the search for new downloads passes them all.
awk 'BEGIN {
  size = 0; i = 0
  while (size < 1048576) {
    s = i % 86400
    stamp = sprintf("97-%02d-%02d  %02d:%02d:%02d  ", 1 + int(i / 86400) % 12,
                    1 + int(i / 3000) % 28, int(s / 3600), int(s / 60) % 60, s % 60)
    k = i % 5
    if (k == 0) line = stamp "Connect: THE SYNTHETIC BBS (555-0100)"
    else if (k == 1) line = stamp "Download"
    else if (k == 2) line = stamp "++ File:  C:\\TELIX\\DL\\OLD" i ".ZIP"
    else if (k == 3) line = stamp "++ Chars per second: 1432"
    else line = stamp "Disconnect"
    printf "%s\r\n", line
    size += length(line) + 2; i++
  }
}' > "$work/year.log"
awk 'BEGIN { for (i = 0; i < 524288; i++) printf "\r\n" }' > "$work/ends.log"

# A folder of 1000 recorded names whose log is SIZE MiB of KIND (year: old
# downloads, then the generator's log with 200 new ones; ends: line ends only).
prepare() {
  local folder=$1 kind=$2 size=$3
  "$generate" "$folder" 1000 200 > /dev/null
  mv "$folder/TELIX.USE" "$folder/new.log"
  for ((i = 0; i < size; i++)); do cat "$work/$kind.log"; done > "$folder/TELIX.USE"
  if [ "$kind" = year ]; then cat "$folder/new.log" >> "$folder/TELIX.USE"; fi
  rm "$folder/new.log"
}

run_case() {
  local kind=$1 size=$2
  local folder=$work/$kind-$size
  mkdir "$folder"
  prepare "$folder" "$kind" "$size"
  (
    cd "$folder"
    # An update that finds new names ends at the display's question (declined
    # twice); one that finds nothing at "Hit <Enter> to continue: ".
    if [ "$kind" = year ]; then printf '1nn' > keys; else printf '1\r' > keys; fi
    /usr/bin/time -f '%e %M' -o usage "$replay" --keys keys > /dev/null || [ $? -eq 3 ]
    if [ "$kind" = year ]; then
      count=$(sed -n 4p EXTEN.FLG | tr -d ' \r')
      (( count > 1000 )) || { echo "EXTEN.FLG was not updated" >&2; exit 1; }
    fi
  )
  read -r seconds kilobytes < <(tail -1 "$folder/usage")
  printf '%-28s %6d MiB log: %7.2f s, peak %7.1f MiB\n' \
    "$([ "$kind" = year ] && echo 'realistic lines, 200 new' || echo 'bare line ends')" \
    "$size" "$seconds" "$(echo "$kilobytes / 1024" | bc -l)"
  rm -rf "$folder"
}

echo "replay driver: $replay"
for kind in ${KINDS:-year ends}; do
  for size in "${sizes[@]}"; do run_case "$kind" "$size"; done
done
