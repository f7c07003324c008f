#!/bin/sh
# Kills a box-registration loop at random moments, KILLS times (default 1000), and checks the
# plant database after each kill: every box whole or absent, no box number twice, pallet counts
# equal to their boxes, labels only for committed boxes. The loop's deaths at each write and sync
# of one box (or one registration call) run first, as in the test program.
#   usage: scripts/crash-boxes.sh [KILLS] [BUILD_DIR] [LOOP]
# LOOP: "statements" (the loop that writes the box road's rows statement by statement, the
# default), "road" (the library's own box registration with palletising, hook racks and its
# label jobs) or "both".
set -e
KILLS=${1:-1000}
BUILD=${2:-build}
LOOP=${3:-statements}
case "$LOOP" in
statements) FILTER='BoxCommitCrash.EndingAtEach*:BoxCommitCrash.KilledAtRandomMoments*' ;;
road) FILTER='BoxCommitCrash.TheRoad*' ;;
both) FILTER='BoxCommitCrash.*' ;;
*)
    echo "crash-boxes.sh: LOOP is statements, road or both, not '$LOOP'" >&2
    exit 2
    ;;
esac
PLANT_CRASH_KILLS=$KILLS PLANT_ROAD_CRASH_KILLS=$KILLS QT_QPA_PLATFORM=offscreen \
    "$BUILD/tests/test_plant" --gtest_filter="$FILTER"
