#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   fuzz/run.sh [seconds per target] [target...]   (default 20 s for every target;
#                                                   e.g. 3600 for a long run by hand)
# The corpus of each target grows in build/fuzz/corpus/<target>/; a crash,
# hang, leak or broken promise is written to build/fuzz/findings/ and fails
# the run. Every finding becomes a file in fuzz/regressions/ (replayed by the
# bad-file tests) and a fix. Each target's executions and coverage are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
chosen=("${@:2}")
root=$PWD
build=$root/build/fuzz

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null

# The last status line holds the coverage: "cov:" edges and "ft:" features.
report() {
    local target=$1 log=$2
    local runs rate coverage
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    coverage=$(grep -E '^#[0-9]+.* ft: ' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
    echo "$target: ${runs:-?} executions in $seconds s (${rate:-?}/s), ${coverage:-no coverage reported}"
}

# Leaks inside system libraries are suppressed by the one list of the sanitizer
# build's tests, tests/sanitizer/lsan.supp.
# Seeds: the game's own files of the kind, the tiny variants beside them and
# every earlier finding. Paths are absolute: the end-to-end targets work in a
# scratch folder.
#   run <target> <kind> <pattern of the game's files> <ASAN_OPTIONS> [libFuzzer options...]
run() {
    local target=$1 kind=$2 pattern=$3 asan=$4
    shift 4
    if [ "${#chosen[@]}" -gt 0 ] && [[ " ${chosen[*]} " != *" $target "* ]]; then
        return 0
    fi
    local corpus=$build/corpus/$target seeds=$build/seeds/$kind log=$build/$target.log status=0
    mkdir -p "$corpus" "$seeds" "$build/findings"
    cp "$root"/assets/sounds/$pattern "$root"/fuzz/seeds/$kind/* "$seeds"/
    find "$root/fuzz/regressions/$kind" -type f -exec cp {} "$seeds"/ \;
    echo "== $target, $seconds s"
    ASAN_OPTIONS=$asan LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0 "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$@" "$corpus" "$seeds" >"$log" 2>&1 ||
        status=$?
    report "$target" "$log"
    if [ "$status" -ne 0 ]; then
        tail -n 80 "$log"
    fi
    return "$status"
}

# A malloc'd byte is never filled. The in-memory targets keep a smaller
# quarantine of freed memory, which otherwise costs them more in page faults
# than the reading itself, and read inputs of up to 4 KiB: their time goes with
# the length, and every structure of the formats fits (the shipped files are
# cut there); lengths beyond are the unit tests' and the end-to-end targets'.
# They get the kind's dictionary.
end_to_end=(max_malloc_fill_size=0 -max_len=131072)
in_memory=(max_malloc_fill_size=0:quarantine_size_mb=16 -max_len=4096)
failed=0
run midi_file_fuzzer track '*.mid' "${in_memory[@]}" -dict="$root/fuzz/dictionaries/midi.dict" || failed=1
run wave_check_fuzzer effect '*.wav' "${in_memory[@]}" -dict="$root/fuzz/dictionaries/wave.dict" || failed=1
run track_open_fuzzer track '*.mid' "${end_to_end[@]}" || failed=1
run effect_load_fuzzer effect '*.wav' "${end_to_end[@]}" || failed=1
exit "$failed"
