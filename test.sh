#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 300 "$@"
