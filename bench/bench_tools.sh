# What the whole-run benchmark scripts share: the replay driver and the
# generator of synthetic folders from a build folder, and the clock. Sourced
# with the build folder as $build; sets $replay and $generate to absolute paths.
replay=$build/fetchledger-replay
generate=$build/bench/fetchledger-bench-generate
[[ -x $replay && -x $generate ]] || { echo "build $replay and $generate first" >&2; exit 2; }
replay=$(cd "$(dirname "$replay")" && pwd)/$(basename "$replay")
generate=$(cd "$(dirname "$generate")" && pwd)/$(basename "$generate")

now() { date +%s.%N; }
