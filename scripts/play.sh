#!/usr/bin/env bash
# Builds the game (Release) and plays it: in a window when there is a display, otherwise a headless run
# that prints what happened. Extra arguments go to the game (see README); paths in them are relative to
# the folder this script was run from, as are F12's screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target tilerunner
exec "$root/build/release/src/tilerunner" "$@"
