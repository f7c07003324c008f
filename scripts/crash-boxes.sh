#!/bin/sh
# Kills the box-registration loop at random moments, KILLS times (default 1000), and checks the
# plant database after each kill: every box whole or absent, no box number twice, pallet counts
# equal to their boxes, labels only for committed boxes.
#   usage: scripts/crash-boxes.sh [KILLS] [BUILD_DIR]
set -e
KILLS=${1:-1000}
BUILD=${2:-build}
PLANT_CRASH_KILLS=$KILLS QT_QPA_PLATFORM=offscreen \
    "$BUILD/tests/test_plant" --gtest_filter='BoxCommitCrash.*'
