#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer) in build/fuzz and
# runs one of them on its seeds from content/:
#   scripts/fuzz.sh TARGET SECONDS     one target (see fuzz/CMakeLists.txt: tables, levels, templates, ...)
#   scripts/fuzz.sh all SECONDS [JOBS] every target, SECONDS each, JOBS of them at a time (default 1)
#   scripts/fuzz.sh                    lists the targets
# New inputs are kept in build/fuzz/corpus/TARGET; a crash stops the run with a non-zero exit, and the input
# that caused it is written to build/fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
# With no argument it lists the targets.
if [ $# -ne 0 ] && { [ $# -lt 2 ] || [ $# -gt 3 ] || ! [[ $2 =~ ^[1-9][0-9]*$ ]] || ! [[ ${3:-1} =~ ^[1-9][0-9]*$ ]]; }; then
  echo "usage: scripts/fuzz.sh [TARGET|all SECONDS [JOBS]]   (SECONDS and JOBS at least 1)" >&2
  exit 2
fi
target=${1:-}
seconds=${2:-}
jobs=${3:-1}
scripts/setup.sh
# Line tables are all a crash report needs, as in the sanitizer test build.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTR_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTR_BUILD_TESTS=OFF -DTR_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
list=build/fuzz/fuzz/fuzz_targets.txt
names=$(cut -d' ' -f1 "$list")
if [ -z "$target" ]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS [JOBS]; the targets are:"
  echo $names
  exit 0
fi
if [ "$target" != all ] && ! grep -qx "$target" <<<"$names"; then
  echo "fuzz.sh: no target \"$target\"; the targets are: $(echo $names)" >&2
  exit 2
fi
if [ "$target" = all ]; then
  cmake --build build/fuzz --target fuzz
else
  cmake --build build/fuzz --target "fuzz_$target"
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Leaks of system libraries that are not the game's (fuzz/lsan.supp says which).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}
mkdir -p build/fuzz/crashes
# One target: prints its summary line, or its log's tail and a failure line (exit 1) when it found a fault.
fuzz_one() {
  local name=$1 seeds=$2 corpus=build/fuzz/corpus/$1
  mkdir -p "$corpus"
  # shellcheck disable=SC2086 # the seed folders are a space-separated list
  if ! build/fuzz/fuzz/fuzz_$name -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/crashes/$name-" "$corpus" $seeds 2>"build/fuzz/$name.log"; then
    tail -n 60 "build/fuzz/$name.log" >&2
    echo "fuzz: $name failed (log: build/fuzz/$name.log; a crashing input is kept in build/fuzz/crashes/)" >&2
    return 1
  fi
  echo "fuzz: $name for ${seconds}s: $(grep -E "^stat::number_of_executed_units" "build/fuzz/$name.log" | tail -n 1)"
}
failed=0
running=0
while read -r name seeds; do
  [ "$target" = all ] || [ "$target" = "$name" ] || continue
  fuzz_one "$name" "$seeds" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done <"$list"
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: a target found a fault" >&2
  exit 1
fi
