// A live run's frame logic on the heaviest world: the one with the most dangers within 25 rows of its track
// (world 47: 32 of them in its busiest stretch, against world 1's much plainer track), played headless on the
// fixed 60 Hz clock with the track's animations bound, by the automatic player's kept touches for it
// (tests/e2e/traces/World47.txt, the ones the world replay test plays). Each frame after the first press is
// timed, the engine's whole step, as in run_frame_bench.cpp.

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_backend.h"
#include "engine/input/scripted_input.h"
#include "run/game_manager_shell.h"
#include "run_bench_game.h"
#include "support/auto_player_game.h"

namespace {

constexpr int kHeaviestWorld = 47;

std::string TraceOf(int world) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/tests/e2e/traces/World" + std::to_string(world) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_RunFrame_HeaviestWorldReplayed(benchmark::State& state) {
  run_bench::PrepareProcess();
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Scene& scene = *engine::Scene::Active();
  std::vector<double> micros;
  {
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    engine::HeadlessBackend backend(scene, settings);
    const char* why = "";
    const std::string trace = TraceOf(kHeaviestWorld);
    if (trace.empty()) {
      state.SkipWithError("no kept touches for the heaviest world");
    } else if (!run_bench::EnterWorldOne([&] { backend.Step(); }, why)) {
      state.SkipWithError(why);
    } else {
      GameManagerShell::EndGame(kHeaviestWorld);
      for (int i = 0; i < 600 && !autoplay::GameSession::RunWaiting(); ++i) backend.Step();
      autoplay::ScriptFromNow replay(engine::ScriptedInput::Parse(trace), backend.Loop().FramesRun());
      backend.SetInputSource(&replay);
      for (int i = 0; i < 60 && !GameManager::GameStarted; ++i) backend.Step();
      for (auto _ : state) {
        while (!GameManager::GameOver && micros.size() < 60u * 400u) {
          const auto start = std::chrono::steady_clock::now();
          backend.Step();
          micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
      }
      backend.SetInputSource(nullptr);
      state.counters["world"] = GameManager::WorldNum();
      state.counters["finished"] = GameHud::worldJustCompleted ? 1.0 : 0.0;
      state.counters["end_row"] = GameManager::LastRun.row;
    }
  }
  if (!micros.empty() && GameManager::GameOver) {
    state.counters["end_frame_us"] = micros.back();
    micros.pop_back();
  }
  run_bench::ReportFrames(state, std::move(micros));
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}

// One iteration, one benchmark per process (--benchmark_filter), as in run_frame_bench.cpp.
BENCHMARK(BM_RunFrame_HeaviestWorldReplayed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
