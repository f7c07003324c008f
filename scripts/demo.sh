#!/usr/bin/env bash
# Installs what the project needs, builds it and shows the whole floor on the embedded plant
# database: first the demo host as the ERP runs it, installed into a scratch prefix and built there
# against the installed package (every print export into PDF files, the receiving screen opened
# and closed), then the floor tour of the screens, devices, labels and slips. Without a display
# both run offscreen, print what they did and end. Arguments go to the floor tour.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target Z41907_QX55210 plant_demo_host plant_floor_tour

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cmake --install build --prefix "$stage/prefix" >/dev/null
cmake -S host -B "$stage/host" -G Ninja -DCMAKE_PREFIX_PATH="$stage/prefix" >/dev/null
cmake --build "$stage/host" >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi
"$stage/host/plant_demo_host" --out build/demo-out/erp

build/demo/plant_floor_tour "$@"
