// A live run's frame logic on the heaviest world: the one with the most dangers within 25 rows of its track
// (world 47: 32 of them in its busiest stretch, against world 1's much plainer track). World 47 is a trial
// world: it is played unlocked, as its owner plays it, from its real entry to its finish, by the automatic
// player's kept touches for it (tests/e2e/traces/World47.txt), as the world replay test plays it (see
// world_replay.h). Each frame after the first press is timed, the engine's whole step, as in
// run_frame_bench.cpp; a run that stops before the finish fails instead of reporting figures.

#include <string>

#include <benchmark/benchmark.h>

#include "run_bench_game.h"
#include "world_replay.h"

namespace {

constexpr int kHeaviestWorld = 47;

void BM_RunFrame_HeaviestWorldReplayed(benchmark::State& state) {
  if (!run_bench::FirstPlayOfProcess(state)) return;
  run_bench::ReplayedRun run;
  for (auto _ : state) run = run_bench::ReplayWorld(kHeaviestWorld);
  if (!run.error.empty()) {
    state.SkipWithError(run.error.c_str());
    return;
  }
  state.counters["world"] = kHeaviestWorld;
  state.counters["end_row"] = run.summary.row;
  state.counters["end_frame_us"] = run.endFrameMicros;
  run_bench::ReportFrames(state, std::move(run.micros));
}

// One iteration, one benchmark per process (--benchmark_filter), as in run_frame_bench.cpp.
BENCHMARK(BM_RunFrame_HeaviestWorldReplayed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
