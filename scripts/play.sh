#!/usr/bin/env bash
# Builds the game (Release) and plays it: in a window when there is a display, otherwise a headless run
# that prints what happened. Extra arguments go to the game (see README); paths in them are relative to
# the folder this script was run from, as are F12's screenshots.
# TR_PLAY_PROGRAM names a game already built (another build folder's src/tilerunner) to play instead of
# building the Release one.
# --help (or -h) prints the game's options at once, from scripts/play-help.txt (a test keeps it the game's own
# --help), without installing or building anything.
# The build says in one line what it does, counts its progress and ends with a summary; the compiler's own
# output goes to build/release/build.log, and a failed build prints every compiler message from it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${TR_PLAY_PROGRAM:-}" ]; then
  exec "$TR_PLAY_PROGRAM" "$@"
fi
for arg in "$@"; do
  case "$arg" in
    --help | -h) exec cat "$root/scripts/play-help.txt" ;;
    --) break ;;
  esac
done
# shellcheck source=lib/progress.sh
. "$root/scripts/lib/progress.sh"
"$root/scripts/setup.sh"
mkdir -p "$root/build/release"
log="$root/build/release/build.log"
start=$SECONDS
if ! cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1; then
  echo "play: configuring the build failed; build/release/build.log:" >&2
  cat "$log" >&2
  exit 1
fi
if [ ! -x "$root/build/release/src/tilerunner" ]; then
  echo "play: building the game in build/release (the first build takes 10 to 15 minutes on 15 cores," \
       "later ones only what changed; log: build/release/build.log)"
fi
set +e
cmake --build "$root/build/release" --target tilerunner 2>&1 | tr_progress play building "$log.part" ninja
built=${PIPESTATUS[0]}
set -e
cat "$log.part" >>"$log" && rm -f "$log.part"
if [ "$built" != 0 ]; then
  echo "play: the build failed; every compiler message (the whole log: build/release/build.log):" >&2
  tr_show_failures ninja "$log" >&2
  exit 1
fi
if [ $((SECONDS - start)) -ge 10 ]; then
  echo "play: built the game in $(tr_duration $((SECONDS - start))); starting it"
fi
exec "$root/build/release/src/tilerunner" "$@"
