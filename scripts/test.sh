#!/usr/bin/env bash
# Builds everything and runs all tests.
#   scripts/test.sh            sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) in build/asan
#   TR_BUILD=release scripts/test.sh   the same tests on the Release build in build/release
#   TR_WERROR=ON scripts/test.sh       a compiler warning fails the build (CI sets it)
# It says in one line what it does, counts the build's and the tests' progress (in place on a terminal, a line
# each tenth of the way otherwise) and ends with a summary. The whole output goes to build/<kind>/build.log and
# build/<kind>/test.log (each test's own output: build/<kind>/Testing/Temporary/LastTest.log); a failed build
# prints every compiler message, and failed tests print their whole output and their names.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/progress.sh
. scripts/lib/progress.sh
scripts/setup.sh
kind=${TR_BUILD:-asan}
case "$kind" in
  # Line tables are all a sanitizer report needs; full debug information would double the build's size.
  asan) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTR_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
               "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG") ;;
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "test.sh: TR_BUILD is asan or release" >&2; exit 2 ;;
esac
build=build/$kind
mkdir -p "$build"
echo "test: building everything in $build and running every test (the first build takes about 20 minutes on" \
     "15 cores, later ones only what changed; the tests about 10 minutes; logs: $build/build.log, $build/test.log)"
start=$SECONDS
if ! cmake -S . -B "$build" -G Ninja "${flags[@]}" "-DTR_WERROR=${TR_WERROR:-OFF}" >"$build/build.log" 2>&1; then
  echo "test: configuring the build failed; $build/build.log:" >&2
  cat "$build/build.log" >&2
  exit 1
fi
set +e
cmake --build "$build" 2>&1 | tr_progress test building "$build/build.part.log" ninja
built=${PIPESTATUS[0]}
set -e
cat "$build/build.part.log" >>"$build/build.log" && rm -f "$build/build.part.log"
if [ "$built" != 0 ]; then
  echo "test: the build failed; every compiler message (the whole log: $build/build.log):" >&2
  tr_show_failures ninja "$build/build.log" >&2
  exit 1
fi
echo "test: built in $(tr_duration $((SECONDS - start))); running the tests"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
tests_start=$SECONDS
set +e
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" 2>&1 | tr_progress test testing "$build/test.log" ctest
tested=${PIPESTATUS[0]}
set -e
summary=$(grep -E '^[0-9]+% tests passed' "$build/test.log" || true)
if [ "$tested" != 0 ]; then
  echo "test: tests failed; each failed test's whole output, then their names (the whole log: $build/test.log):" >&2
  tr_show_failures ctest "$build/test.log" >&2
  echo "test: ${summary:-the tests did not run}, in $(tr_duration $((SECONDS - tests_start)))" >&2
  exit 1
fi
echo "test: $summary, in $(tr_duration $((SECONDS - tests_start))) (all in $(tr_duration $((SECONDS - start))))"
