#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them on their seed corpora.
#   scripts/fuzz.sh                 smoke run: each target a fixed number of runs from its seeds
#   scripts/fuzz.sh --long [SECS]   each target SECS seconds (default 600), new inputs kept in
#                                   build-fuzz/corpus/<target>; crashes land in build-fuzz/findings
#   scripts/fuzz.sh --long SECS NAME  only the target NAME (for example sql_text)
# A crash, a sanitizer report, a hang (over 10 s on one input) or a failed invariant makes the
# run fail; the input is saved and belongs in the unit's own tests as a fixture.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-smoke}
seconds=${2:-600}
only=${3:-}
jobs=$(nproc)
dir=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DPLANT_FUZZ=ON -DPLANT_SANITIZE=ON -DPLANT_BUILD_TESTS=OFF -DPLANT_BUILD_BENCH=OFF
cmake --build "$dir" --parallel "$jobs"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=0
mkdir -p "$dir/findings"
status=0
for seeds in tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    [ -n "$only" ] && [ "$name" != "$only" ] && continue
    target="$dir/tests/fuzz/fuzz_$name"
    common=(-timeout=10 -rss_limit_mb=2048 -max_len=4096 "-artifact_prefix=$dir/findings/$name-")
    if [ "$mode" = "--long" ]; then
        mkdir -p "$dir/corpus/$name"
        "$target" "${common[@]}" -max_total_time="$seconds" "$dir/corpus/$name" "$seeds" || status=1
    else
        # Fixed seed and run count: the same inputs every time, so the smoke run cannot flake.
        runs=3000
        case $name in ini_file | return_file) runs=400 ;; esac # each run writes a file
        # A fresh copy of the seeds each time: the fuzzer adds what it finds to its corpus folder.
        rm -rf "$dir/smoke/$name" && mkdir -p "$dir/smoke" && cp -r "$seeds" "$dir/smoke/$name"
        "$target" "${common[@]}" -seed=1 -runs=$runs "$dir/smoke/$name" >"$dir/findings/$name.log" 2>&1 || {
            status=1
            tail -40 "$dir/findings/$name.log"
        }
        echo "fuzz $name: $(grep -Eo 'Done [0-9]+ runs' "$dir/findings/$name.log" || echo failed)"
    fi
done
exit $status
