#!/usr/bin/env bash
# Builds the Release benchmarks and runs them all, printing each figure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release
for b in build/release/bench/*/*_bench; do
  [ -x "$b" ] && "$b"
done
