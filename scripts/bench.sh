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
source scripts/session.sh
start_session "$root/$wine_build/wineprefix"
echo "== timing_host (Wine)"
(cd "$wine_build/bin" && wine timing_host.exe)
