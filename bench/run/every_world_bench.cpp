// A live run's frame logic on every world: one case per world (BM_RunFrame_World/N), each replaying the
// touches the automatic player kept for the world from its real entry, headless on the fixed 60 Hz clock
// with the track's animations bound (see world_replay.h). Each frame's whole step after the first press is
// timed: mean, 99th percentile and worst. A run that stops before the world's finish is an error, not a
// figure. The game's run state lives for the process, so each case runs in a process of its own
// (--benchmark_filter='^BM_RunFrame_World/47/'); a second case in one process fails instead of reporting a
// world played on the first one's leftovers.
//
// Besides the times, each case reports what the run came to (end row, gems, crowns, frames and a fingerprint
// of the ball's path), so that a change to the frame's code can be checked to leave every run as it was.

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "run_bench_game.h"
#include "world_replay.h"

namespace {

void BM_RunFrame_World(benchmark::State& state) {
  const int world = static_cast<int>(state.range(0));
  if (!run_bench::FirstPlayOfProcess(state)) return;
  run_bench::ReplayedRun run;
  for (auto _ : state) run = run_bench::ReplayWorld(world);
  if (!run.error.empty()) {
    state.SkipWithError(run.error.c_str());
    return;
  }
  state.counters["row"] = run.summary.row;
  state.counters["gems"] = run.summary.gems;
  state.counters["crowns"] = run.summary.crowns;
  state.counters["run_frames"] = static_cast<double>(run.frames);
  state.counters["path"] = run.path;
  state.counters["end_frame_us"] = run.endFrameMicros;
  if (!run.instructions.empty()) {
    // The frames with the most work, whatever the machine's load: the mean, the 99th percentile and the
    // most (with its frame) of the instructions a frame ran, in thousands.
    std::vector<uint64_t> counts = run.instructions;
    const auto most = std::max_element(counts.begin(), counts.end());
    state.counters["most_instr_frame"] = static_cast<double>(most - counts.begin());
    double sum = 0.0;
    for (uint64_t c : counts) sum += static_cast<double>(c);
    std::sort(counts.begin(), counts.end());
    const size_t p99 = std::min(counts.size() - 1, static_cast<size_t>(static_cast<double>(counts.size()) * 0.99));
    state.counters["mean_kinstr"] = sum / static_cast<double>(counts.size()) / 1000.0;
    state.counters["p99_kinstr"] = static_cast<double>(counts[p99]) / 1000.0;
    state.counters["most_kinstr"] = static_cast<double>(counts.back()) / 1000.0;
  }
  run_bench::ReportFrames(state, std::move(run.micros));
}

BENCHMARK(BM_RunFrame_World)->DenseRange(1, 53)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
