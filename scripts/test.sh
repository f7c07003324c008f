#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the whole test suite twice: a normal
# build, then a build under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/test.sh            both builds, then a smoke run of the fuzz targets (scripts/fuzz.sh)
#   scripts/test.sh --quick    the normal build only
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$jobs"
    (cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 300)
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${1:-}" != "--quick" ]; then
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DPLANT_SANITIZE=ON -DPLANT_BUILD_BENCH=OFF
    scripts/fuzz.sh
fi
