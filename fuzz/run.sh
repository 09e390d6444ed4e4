#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   fuzz/run.sh [seconds per target]      (default 20; e.g. 3600 for a long run by hand)
# The corpus grows in build/fuzz/corpus/; a crash, hang or leak is written to
# build/fuzz/findings/ and fails the run. Every finding becomes a file in
# fuzz/regressions/ (replayed by the bad-file tests) and a fix.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
root=$PWD
build=$root/build/fuzz

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 >/dev/null

# Seeds: the game's own files of the kind, the tiny variants beside them and
# every earlier finding. Paths are absolute: the targets work in a scratch folder.
run() {
    local target=$1 kind=$2 pattern=$3
    local corpus=$build/corpus/$kind seeds=$build/seeds/$kind log=$build/$target.log status=0
    mkdir -p "$corpus" "$seeds" "$build/findings"
    cp "$root"/assets/sounds/$pattern "$root"/fuzz/seeds/$kind/* "$seeds"/
    find "$root/fuzz/regressions/$kind" -type f -exec cp {} "$seeds"/ \;
    echo "== $target, $seconds s"
    ASAN_OPTIONS=max_malloc_fill_size=0 "$build/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -max_len=131072 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 80 "$log"
    fi
    return "$status"
}

run track_open_fuzzer track '*.mid'
run effect_load_fuzzer effect '*.wav'
