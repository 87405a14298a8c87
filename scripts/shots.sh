#!/usr/bin/env bash
# Takes the screenshots of docs/ of the real program under Xvfb:
#   scripts/shots.sh             every scene
#   scripts/shots.sh designer    one scene (docs/designer.png)
# Needs Xvfb (Debian's xvfb), which it installs when missing; the build and
# the tests do not need it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if ! command -v xvfb-run >/dev/null; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get install -y -q --no-install-recommends xvfb xauth
fi
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target kestrova_shots -j "$(nproc)"
SHOTS="$BUILD/tests/shots/kestrova_shots"
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || mapfile -t scenes < <("$SHOTS" --list)
for scene in "${scenes[@]}"; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x800x24" "$SHOTS" "$scene" "docs/$scene.png"
done
