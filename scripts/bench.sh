#!/usr/bin/env bash
# Builds an optimised native tree and runs the benchmarks of the portable
# code. Run by hand: scripts/bench.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build=${1:-build/bench}

cmake --preset bench -B "$build"
cmake --build "$build" --target benchmarks -j"$(nproc)"
for program in core_bench tile_page_bench; do
    echo "== $program"
    "$build/bench/$program"
done
