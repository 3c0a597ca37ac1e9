#!/usr/bin/env bash
# Installs the Debian packages of one group, only those that are missing:
#   scripts/install-deps.sh run    what building and running Fetchledger need
#   scripts/install-deps.sh test   those, and what the tests and benchmarks need
#   scripts/install-deps.sh fuzz   those, and clang with its fuzzer and sanitizers
# Without a group it installs the test group (everything). Runs apt-get as
# root, or through sudo.
set -euo pipefail

# The groups; a package added to one of these lists is installed from then on.
run_packages=(g++ cmake make libncurses-dev)
# groff-base checks the manual page for formatting warnings; clang-format, the
# source format.
test_packages=("${run_packages[@]}" libgtest-dev libbenchmark-dev tmux groff-base clang-format)
fuzz_packages=("${test_packages[@]}" clang libclang-rt-14-dev)

group=${1:-test}
case "$group" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  fuzz) packages=("${fuzz_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test|fuzz]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
# The variable goes through env, since sudo would not pass it on.
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
