#!/usr/bin/env bash
# Builds an optimised native tree and runs the benchmarks of the portable
# code, then the timings of the library under Wine against bare Win32 work.
# Run by hand: scripts/bench.sh [build-dir] [win32-build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build=${1:-build/bench}
wine_build=${2:-build/bench-win32}

cmake --preset bench -B "$build"
cmake --build "$build" --target benchmarks -j"$(nproc)"
for program in core_bench tile_page_bench; do
    echo "== $program"
    "$build/bench/$program"
done

scripts/build-libjpeg-mingw.sh build/deps/mingw
cmake --preset win32 -B "$wine_build"
cmake --build "$wine_build" --target timing_host -j"$(nproc)"

# The first two processors this script may use.
first_two_cpus() {
    local list cpus=()
    list=$(awk '/^Cpus_allowed_list/ {print $2}' /proc/self/status)
    for part in ${list//,/ }; do
        for ((c = ${part%-*}; c <= ${part#*-} && ${#cpus[@]} < 2; c++)); do cpus+=("$c"); done
    done
    local IFS=,
    echo "${cpus[*]}"
}
# The display, the Wine server, the timing host and the bare program share
# two processors: a virtual machine's processors can sit apart, and a
# program placed far from the Wine server runs its rounds a quarter slower.
taskset -pc "$(first_two_cpus)" $$ >/dev/null
source scripts/session.sh
start_session "$root/$wine_build/wineprefix"
echo "== timing_host (Wine)"
(cd "$wine_build/bin" && wine timing_host.exe)
