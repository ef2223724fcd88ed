#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer) in build/fuzz and
# runs one of them on its seeds from content/:
#   scripts/fuzz.sh TARGET SECONDS     one target (see fuzz/CMakeLists.txt: tables, levels, templates, ...)
#   scripts/fuzz.sh all SECONDS        each target in turn, SECONDS each
#   scripts/fuzz.sh                    lists the targets
# New inputs are kept in build/fuzz/corpus/TARGET; a crash stops the run with a non-zero exit, and the input
# that caused it is written to build/fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
# With no argument it lists the targets.
if [ $# -ne 2 ] && [ $# -ne 0 ]; then
  echo "usage: scripts/fuzz.sh [TARGET|all SECONDS]" >&2
  exit 2
fi
target=${1:-}
seconds=${2:-}
scripts/setup.sh
# Line tables are all a crash report needs, as in the sanitizer test build.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTR_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTR_BUILD_TESTS=OFF -DTR_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
list=build/fuzz/fuzz/fuzz_targets.txt
names=$(cut -d' ' -f1 "$list")
if [ -z "$target" ]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS; the targets are:"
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
mkdir -p build/fuzz/crashes
while read -r name seeds; do
  [ "$target" = all ] || [ "$target" = "$name" ] || continue
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  echo "fuzz: $name for ${seconds}s"
  # shellcheck disable=SC2086 # the seed folders are a space-separated list
  build/fuzz/fuzz/fuzz_$name -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/crashes/$name-" "$corpus" $seeds 2>"build/fuzz/$name.log" ||
    { tail -n 60 "build/fuzz/$name.log" >&2; echo "fuzz: $name failed (log: build/fuzz/$name.log; a crashing input is kept in build/fuzz/crashes/)" >&2; exit 1; }
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "build/fuzz/$name.log" | tail -n 1 || true
done <"$list"
