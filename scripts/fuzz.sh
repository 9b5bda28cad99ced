#!/usr/bin/env bash
# Builds the fuzzers with clang, replays the inputs of past findings, then
# runs each fuzzer for the given number of seconds (10 minutes each unless
# told). Run by hand: scripts/fuzz.sh [seconds] [build-dir]
# New corpus entries go to <build-dir>/corpus; a finding stops that fuzzer
# and leaves its input in <build-dir>/findings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${1:-600}
build=${2:-build/fuzz}
jobs=$(nproc)

cmake --preset fuzz -B "$build"
cmake --build "$build" --target fuzzers -j"$jobs"

for fuzzer in "$build"/fuzz/fuzz_*; do
    name=${fuzzer##*/fuzz_}
    regressions=fuzz/regressions/$name
    if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
        echo "== $name: replaying $regressions"
        "$fuzzer" "$regressions"/*
    fi
done

# All at once, one core each and niced, every one logging to <build-dir>/logs.
mkdir -p "$build/logs"
names=()
pids=()
for fuzzer in "$build"/fuzz/fuzz_*; do
    name=${fuzzer##*/fuzz_}
    corpus=$build/corpus/$name
    findings=$build/findings/$name
    mkdir -p "$corpus" "$findings"
    options=(-max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1
             -artifact_prefix="$findings/")
    [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
    # A fuzzer's own options come last, so they win.
    [ -f "fuzz/$name.options" ] && read -ra own <"fuzz/$name.options" && options+=("${own[@]}")
    echo "== $name: $seconds s, log in $build/logs/$name.log"
    nice "$fuzzer" "${options[@]}" "$corpus" "fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1 &
    names+=("$name")
    pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
    log=$build/logs/${names[$i]}.log
    if wait "${pids[$i]}"; then
        echo "== ${names[$i]}: no finding; $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log")"
    else
        echo "== ${names[$i]}: FINDING, input in $build/findings/${names[$i]}"
        tail -n 30 "$log"
        status=1
    fi
done
exit $status
