#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the demo host on the embedded plant
# database. Without a display the host runs offscreen, prints what it did and ends.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target plant_demo_host
build/host/plant_demo_host "$@"
