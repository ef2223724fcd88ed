#!/usr/bin/env bash
# Builds the Release benchmarks and runs them all, printing each figure. The drawing benchmarks need a
# display (run under xvfb-run when there is none); without one they report that they skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release
# Every benchmark program, wherever its folder puts it.
find build/release/bench -path '*/CMakeFiles' -prune -o -type f -executable -print | sort | while read -r b; do
  echo "== ${b#build/release/}"
  "$b"
done
