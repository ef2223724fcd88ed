#!/usr/bin/env bash
# Builds everything and runs all tests.
#   scripts/test.sh            sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) in build/asan
#   TR_BUILD=release scripts/test.sh   the same tests on the Release build in build/release
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
kind=${TR_BUILD:-asan}
case "$kind" in
  # Line tables are all a sanitizer report needs; full debug information would double the build's size.
  asan) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTR_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
               "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG") ;;
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "test.sh: TR_BUILD is asan or release" >&2; exit 2 ;;
esac
cmake -S . -B "build/$kind" -G Ninja "${flags[@]}" >/dev/null
cmake --build "build/$kind"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "build/$kind" --output-on-failure -j "$(nproc)"
