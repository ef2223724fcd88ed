// A live run's frame logic on the heaviest world: the one with the most dangers within 25 rows of its track
// (world 47: 32 of them in its busiest stretch, against world 1's much plainer track). World 47 is a trial
// world: it is played unlocked, as its owner plays it, from its real entry to its finish, by the automatic
// player's kept touches for it (tests/e2e/traces/World47.txt), as the world replay test plays it (see
// world_replay.h). Each frame after the first press is timed, the engine's whole step, as in
// run_frame_bench.cpp; a run that stops before the finish fails instead of reporting figures.
//
// The mean and the 99th percentile hold on a shared machine, but the worst frame is one frame's wall time,
// which another program's work on the same core can multiply. Beside it the benchmark reports a figure the
// machine's load does not move: where the processor's counters can be read, the instructions the worst frame
// ran (worst_kinstr, in thousands); otherwise the world is played twice more, each time in a child process
// forked before this one plays (the run state lives for the process, so each child starts as fresh as this
// one), and the best of the three runs' worst frames is held to the worst frame's target (worst_best3_us).

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "run_bench_game.h"
#include "support/targets.h"
#include "world_replay.h"

namespace {

constexpr int kHeaviestWorld = 47;
constexpr int kRuns = 3;

// What a child run sends back: its worst frame, or why it did not reach the finish.
struct ChildRun {
  double worstMicros = 0.0;
  char error[240] = {};
};

// Plays the world in a child process and answers its worst frame; the reason in `error` when it failed.
double WorstFrameInAChild(std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "could not open a pipe to a child run";
    return 0.0;
  }
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    error = "could not fork a child run";
    return 0.0;
  }
  if (pid == 0) {
    close(fds[0]);
    ChildRun sent;
    const run_bench::ReplayedRun run = run_bench::ReplayWorld(kHeaviestWorld);
    if (!run.error.empty()) {
      std::snprintf(sent.error, sizeof sent.error, "%s", run.error.c_str());
    } else if (!run.micros.empty()) {
      sent.worstMicros = *std::max_element(run.micros.begin(), run.micros.end());
    }
    const ssize_t written = write(fds[1], &sent, sizeof sent);
    _exit(written == static_cast<ssize_t>(sizeof sent) ? 0 : 1);
  }
  close(fds[1]);
  ChildRun got;
  const ssize_t read = ::read(fds[0], &got, sizeof got);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (read != static_cast<ssize_t>(sizeof got) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "a child run ended without its figures";
    return 0.0;
  }
  got.error[sizeof got.error - 1] = '\0';
  if (got.error[0] != '\0') error = got.error;
  return got.worstMicros;
}

void BM_RunFrame_HeaviestWorldReplayed(benchmark::State& state) {
  if (!run_bench::FirstPlayOfProcess(state)) return;
  const bool counted = run_bench::InstructionCounter().Ok();
  std::vector<double> worsts;
  if (!counted) {
    for (int i = 1; i < kRuns; ++i) {
      std::string error;
      const double worst = WorstFrameInAChild(error);
      if (!error.empty()) {
        state.SkipWithError(("a repeat run: " + error).c_str());
        return;
      }
      worsts.push_back(worst);
    }
  }
  run_bench::ReplayedRun run;
  for (auto _ : state) run = run_bench::ReplayWorld(kHeaviestWorld);
  if (!run.error.empty()) {
    state.SkipWithError(run.error.c_str());
    return;
  }
  state.counters["world"] = kHeaviestWorld;
  state.counters["end_row"] = run.summary.row;
  state.counters["end_frame_us"] = run.endFrameMicros;
  const run_bench::FrameTargets targets;
  if (!run.instructions.empty()) {
    state.counters["worst_kinstr"] =
        static_cast<double>(*std::max_element(run.instructions.begin(), run.instructions.end())) / 1000.0;
  } else if (!run.micros.empty()) {
    worsts.push_back(*std::max_element(run.micros.begin(), run.micros.end()));
    bench_support::HoldTo(state, "worst_best3_us", *std::min_element(worsts.begin(), worsts.end()), targets.worst,
                          "us");
  }
  run_bench::ReportFrames(state, std::move(run.micros), targets);
}

// One iteration, one benchmark per process (--benchmark_filter), as in run_frame_bench.cpp.
BENCHMARK(BM_RunFrame_HeaviestWorldReplayed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
