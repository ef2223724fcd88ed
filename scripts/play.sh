#!/usr/bin/env bash
# Builds the game (Release) and plays it: in a window when there is a display, otherwise a headless run
# that prints what happened. Extra arguments go to the game (see README); paths in them are relative to
# the folder this script was run from, as are F12's screenshots.
# TR_PLAY_PROGRAM names a game already built (another build folder's src/tilerunner) to play instead of
# building the Release one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${TR_PLAY_PROGRAM:-}" ]; then
  exec "$TR_PLAY_PROGRAM" "$@"
fi
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target tilerunner
exec "$root/build/release/src/tilerunner" "$@"
