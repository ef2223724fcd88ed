#!/usr/bin/env bash
# Builds the game (Release) and plays it: in a window when there is a display, otherwise a headless run
# that prints what happened. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target tilerunner
exec build/release/src/tilerunner "$@"
