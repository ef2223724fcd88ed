// What a live run's frame logic costs: the whole game booted headless (no drawing), world 1 entered from
// the home page's road and played on the fixed 60 Hz clock; each frame after the first press is timed, the
// engine's whole step (input, the run controller's frame and late steps, the ball, the tile animations, the
// pools, the camera and every other component). Two runs: world 1 steered by the automatic player to the
// finish, and world 1 with an immortal ball that rolls straight through every danger and pickup, so the
// kill tests, the animations and the rows it passes are all as busy as the track makes them.

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_backend.h"
#include "run_bench_game.h"
#include "support/run_driver.h"

namespace {

void PlayWorldOne(benchmark::State& state, bool steered) {
  run_bench::PrepareProcess();
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Scene& scene = *engine::Scene::Active();
  std::vector<double> micros;
  {
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    engine::HeadlessBackend backend(scene, settings);
    const char* why = "";
    if (!run_bench::EnterWorldOne([&] { backend.Step(); }, why)) {
      state.SkipWithError(why);
    } else {
      GameManager::Not_Death = !steered;
      run_driver::Driver driver(steered);
      for (int i = 0; i < 60 && !GameManager::GameStarted; ++i) backend.Step();
      for (auto _ : state) {
        while (!GameManager::GameOver && micros.size() < 60u * 300u) {
          const auto start = std::chrono::steady_clock::now();
          backend.Step();
          micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
      }
      state.counters["finished"] = GameHud::worldJustCompleted ? 1.0 : 0.0;
      state.counters["percent"] = FinishManager::ProgressPercentage;
      state.counters["end_row"] = GameManager::LastRun.row;
      state.counters["danger"] = GameManager::LastRun.danger;
      GameManager::Not_Death = false;
    }
  }
  // The frame that ends the run (the router opens the result screen in it) is reported on its own.
  if (!micros.empty() && GameManager::GameOver) {
    state.counters["end_frame_us"] = micros.back();
    micros.pop_back();
  }
  run_bench::ReportFrames(state, std::move(micros));
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}

void BM_RunFrame_WorldOneSteered(benchmark::State& state) { PlayWorldOne(state, true); }
void BM_RunFrame_WorldOneImmortalStraight(benchmark::State& state) { PlayWorldOne(state, false); }
// One iteration each, and one benchmark per process (--benchmark_filter): a run is played once per process,
// as the game's singletons live for the process.
BENCHMARK(BM_RunFrame_WorldOneSteered)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunFrame_WorldOneImmortalStraight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
