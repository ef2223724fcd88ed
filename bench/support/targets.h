#pragma once
// What every benchmark program links: the figures a benchmark is held to, and a main that fails a benchmark
// by name when its case logs an error.
//
// A benchmark states its target beside itself, once:
//   bench_support::HoldTo(state, "frame mean", meanMs, 16.7, "ms");
// The figure shows as a counter of the run, and scripts/bench.sh's closing table lists every held figure with
// its target and whether it was met.
//
// The main (bench_main.cpp) installs a log sink for the whole program: a benchmark during which an error line
// is written (engine::LogError, or Debuger::LogContentError from the game's logging gate) is reported as an error run
// naming the first such line, and so is one that called state.SkipWithError because its set-up failed. The
// program then exits non-zero, listing the failed benchmarks by name. A drawing benchmark that finds no
// display calls SkipWithoutDisplay instead: it is reported in one line and does not fail the program.

#include <benchmark/benchmark.h>

#include <string>

namespace bench_support {

// Records `value` as the counter `figure` of this benchmark and holds it to `target` (met when value <= target);
// scripts/bench.sh's closing table lists every held figure with its target and whether it was met.
void HoldTo(benchmark::State& state, const std::string& figure, double value, double target, const char* unit);

// Holds the benchmark's own time per iteration to `target` in `unit` ("ns", "us", "ms" or "s"), under the
// figure name "time": its "CPU" column, or its "Time" column when it measures wall time (UseRealTime) or its
// own (UseManualTime). For a benchmark whose loop is what is measured; call it anywhere in the benchmark.
void HoldTimeTo(benchmark::State& state, double target, const char* unit);

// Ends this benchmark as skipped for want of a display (one line, not a failure). `what` says what could not be
// opened, e.g. "no OpenGL 3.3 window".
void SkipWithoutDisplay(benchmark::State& state, const std::string& what);

// Leaves information and warning lines out of the output from here on (a booted game's chatter), while error
// lines are still printed and still fail the benchmark. Use it instead of a log sink of the benchmark's own.
void QuietLog();

}  // namespace bench_support
