#!/usr/bin/env bash
# Builds the game (Release) and plays it: in a window when there is a display, otherwise a headless run
# that prints what happened. Extra arguments go to the game (see README); paths in them are relative to
# the folder this script was run from, as are F12's screenshots.
# TR_PLAY_PROGRAM names a game already built (another build folder's src/tilerunner) to play instead of
# building the Release one.
# The build prints one line; the compiler's own output goes to build/release/build.log, whose tail is
# shown only when the build fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${TR_PLAY_PROGRAM:-}" ]; then
  exec "$TR_PLAY_PROGRAM" "$@"
fi
"$root/scripts/setup.sh"
mkdir -p "$root/build/release"
log="$root/build/release/build.log"
if [ ! -x "$root/build/release/src/tilerunner" ]; then
  echo "play: building the game (the first build takes a few minutes; log: build/release/build.log)"
fi
if ! { cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$root/build/release" --target tilerunner; } >"$log" 2>&1; then
  echo "play: the build failed; the end of build/release/build.log:" >&2
  tail -n 25 "$log" >&2
  exit 1
fi
exec "$root/build/release/src/tilerunner" "$@"
