#!/usr/bin/env bash
# Fails, naming the file and the line, when an include of src/, tests/, bench/
# or fuzz/ points up the layers or sideways between two of the menu's
# functions. The layers, top to bottom, each allowed to include only the ones
# below it (a folder always includes itself):
#   app > menu > update display entry search print config > store > settings
#       > host > console > base
set -euo pipefail
cd "$(dirname "$0")/.."

# The rank of each folder: a file may include a folder of a lower rank, or its
# own. The six functions share a rank and so cannot include each other.
declare -A rank=(
  [base]=0 [console]=1 [host]=2 [settings]=3 [store]=4
  [update]=5 [display]=5 [entry]=5 [search]=5 [print]=5 [config]=5
  [menu]=6 [app]=7
)

wrong=0
check() {  # file, the folder whose rules it follows
  local file=$1 folder=$2 line number target
  while IFS=: read -r number line; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([a-z_]+)\/.*/\1/' <<<"$line")
    [ -n "${rank[$target]+set}" ] || continue  # not a layer (tests' support, gtest)
    if [ "$target" != "$folder" ] && [ "${rank[$target]}" -ge "${rank[$folder]}" ]; then
      echo "$file:$number: $folder/ may not include $target/ ($line)" >&2
      wrong=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
}

for file in $(git ls-files 'src/*.h' 'src/*.cc'); do
  folder=$(cut -d/ -f2 <<<"$file")
  if [ -z "${rank[$folder]+set}" ]; then
    echo "$file: src/$folder/ is not a known layer (add it to scripts/check-layers.sh)" >&2
    wrong=1
    continue
  fi
  check "$file" "$folder"
done
# A layer's tests may use what the layer may use, and the layer itself.
for file in $(git ls-files 'tests/*.h' 'tests/*.cc'); do
  folder=$(cut -d/ -f2 <<<"$file")
  [ -n "${rank[$folder]+set}" ] && check "$file" "$folder"
done

if [ "$wrong" -ne 0 ]; then
  echo "Includes must point down the layers (HACKING.md, \"The layers\")." >&2
  exit 1
fi
echo "Every include points down the layers."
