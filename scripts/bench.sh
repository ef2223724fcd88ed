#!/usr/bin/env bash
# Builds the benchmark programs (Release, nothing else) and runs them all, then prints one table of every
# figure a benchmark is held to: its value, its target and whether it was met.
#
# The drawing benchmarks need a display: without one this script runs itself under xvfb-run when that is
# installed, and otherwise each of them skips in one line. The run benchmarks (bench/run/) need a fresh game
# for each case, so each of their cases runs in a process of its own.
# A benchmark whose case logs an error, or whose set-up fails, fails by name; the script then exits non-zero
# after the table. Extra arguments go to every program (e.g. --benchmark_filter=Store).
set -euo pipefail
cd "$(dirname "$0")/.."

# What it needs first, xvfb-run among it, so that a fresh machine runs the drawing benchmarks too.
[ -n "${TR_BENCH_NO_XVFB:-}" ] || scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${TR_BENCH_NO_XVFB:-}" ] &&
   command -v xvfb-run >/dev/null; then
  echo "bench: no display; running under xvfb-run"
  TR_BENCH_NO_XVFB=1 exec xvfb-run -a -s "-screen 0 720x1280x24" "$0" "$@"
fi

# shellcheck source=lib/progress.sh
. scripts/lib/progress.sh
mkdir -p build/release
log=build/release/bench-build.log
start=$SECONDS
if ! cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1; then
  echo "bench: configuring the build failed; $log:" >&2
  cat "$log" >&2
  exit 1
fi
echo "bench: building the benchmark programs in build/release (the first build takes 10 to 20 minutes on 15" \
     "cores, later ones only what changed; log: $log), then running each of them (about 15 minutes)"
set +e
cmake --build build/release --target benchmarks 2>&1 | tr_progress bench building "$log.part" ninja
built=${PIPESTATUS[0]}
set -e
cat "$log.part" >>"$log" && rm -f "$log.part"
if [ "$built" != 0 ]; then
  echo "bench: the build failed; every compiler message (the whole log: $log):" >&2
  tr_show_failures ninja "$log" >&2
  exit 1
fi
if [ $((SECONDS - start)) -ge 10 ]; then
  echo "bench: built the benchmark programs in $(tr_duration $((SECONDS - start)))"
fi

echo "bench: Google Benchmark's \"Library was built as DEBUG\" warning describes Debian's build of the library"
echo "bench: (libbenchmark-dev, built with assertions on), not these programs, which are Release builds: it is left out."

held=$(mktemp)
trap 'rm -f "$held"' EXIT
export TR_BENCH_HELD="$held"
failed=()

run() {  # label program [arguments...]
  local label=$1
  shift
  if ! "$@" </dev/null; then failed+=("$label"); fi
}

# Every benchmark program, wherever its folder puts it.
while read -r b; do
  echo "== ${b#build/release/}"
  case "$b" in
    build/release/bench/run/*)
      while read -r name; do
        [ -n "$name" ] || continue
        run "${b#build/release/} $name" "$b" "--benchmark_filter=^${name}\$" "$@"
      done < <("$b" --benchmark_list_tests=true "$@" 2>/dev/null)
      ;;
    *) run "${b#build/release/}" "$b" "$@" ;;
  esac
done < <(find build/release/bench -path '*/CMakeFiles' -prune -o -type f -executable -print | sort)

echo
if [ ${#failed[@]} -gt 0 ]; then
  echo "bench: failed (named above with their first error): ${failed[*]}"
fi
echo "Held figures (met when the value is at most the target):"
if [ -s "$held" ]; then
  awk -F'\t' '
    BEGIN { printf "%-62s %-16s %12s %12s  %s\n", "benchmark", "figure", "value", "target", "met" }
    {
      unit = ($6 == "" ? "" : " " $6)
      met = ($7 == "yes" ? "yes" : ($7 == "no" ? "NO" : "failed"))
      printf "%-62s %-16s %12s %12s  %s\n", $1 " " $2, $3, sprintf("%.4g", $4) unit, sprintf("%.4g", $5) unit, met
      if ($7 != "yes") missed++
    }
    END { printf "%d figures, %d met, %d not met\n", NR, NR - missed, missed }' "$held"
else
  echo "(none)"
fi
[ ${#failed[@]} -eq 0 ]
