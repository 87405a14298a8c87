#!/usr/bin/env bash
# Installs what is missing, builds Kestrova, installs it into dist/ and starts it there.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DKESTROVA_TESTS=OFF -DKESTROVA_BENCH=OFF
cmake --build build-release --target kestrova -j "$(nproc)"
cmake --install build-release --prefix dist
cd dist
exec ./kestrova "$@"
