// Entering a world whose level file is of the longest size the loader accepts: 20 segments of 1,000 rows
// (20,000 rows, the bounds on a file's rows and a segment's rows at once), all ground, so the first segment
// alone asks for five times the roots the tile pool holds. The whole game booted headless; timed is the
// main thread's work from the home page's entry into world 1 until the run waits for its first press:
// reading and parsing the file and building the board, and every frame between (the headless frames do
// not wait for the clock). Its worst frame is reported too.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/level/game_tools.h"
#include "support/targets.h"
#include "engine/backend/headless/headless_backend.h"
#include "run_bench_game.h"
#include "save/system_safety.h"
#include "track/level_loader.h"

namespace {

std::string LongestAcceptedLevel() {
  constexpr int kSegments = LevelLoader::MaxFileRows / LevelLoader::MaxSegmentRows;
  std::string text = "[header]\nwidth=5\nheight=" + std::to_string(LevelLoader::MaxFileRows) +
                     "\ntilewidth=64\ntileheight=64\norientation=orthogonal\n[tilesets]\ntileset=t\n[layer]\n"
                     "type=Tile Layer 1\ndata=\n";
  for (int s = 0; s < kSegments; ++s) {
    // A segment from its last row in play order (top line) to its start row (bottom line).
    for (int r = LevelLoader::MaxSegmentRows - 1; r >= 0; --r) text += r == 0 ? "1,1,182,1,1,\n" : "1,1,1,1,1,\n";
  }
  return text + "\n";
}

std::filesystem::path PackageWithLongestLevel() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("level_entry_bench_" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::remove_all(dir);
  std::filesystem::copy(TR_PACKAGE_DIR, dir, std::filesystem::copy_options::recursive);
  std::ofstream(dir / "Buckets" / "Level1.txt", std::ios::trunc) << *SystemSafety::StringEncryptByDES(LongestAcceptedLevel());
  return dir;
}

void BM_EnterLongestAcceptedLevel(benchmark::State& state) {
  const std::filesystem::path package = PackageWithLongestLevel();
  bench_support::QuietLog();  // the booted game's chatter; its errors still fail the benchmark
  run_bench::PrepareProcess(package.string());
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Scene& scene = *engine::Scene::Active();
  {
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    engine::HeadlessBackend backend(scene, settings);
    engine::UseTemplateScenes();
    scene.Load(engine::kBootSceneName);
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (int i = 0; i < 3000 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend.Step();
    double worst = 0.0;
    double total = 0.0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      GameTools::EnterLevelInMenuByState(1);
      for (int i = 0; i < 600 && !(GameManager::isInitialized && GameInput::m_isListen); ++i) {
        const auto frameStart = std::chrono::steady_clock::now();
        backend.Step();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
      }
      total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!GameManager::isInitialized) state.SkipWithError("world 1 did not start");
    bench_support::HoldTo(state, "entering the longest accepted level", total, 500.0, "ms");
    state.counters["worst_frame_ms"] = worst;
    state.counters["level_rows"] = LevelLoader::MaxFileRows;
  }
  scene.Clear();
  engine::SetPrefs(std::move(previous));
  std::filesystem::remove_all(package);
}
// One iteration, in a program of its own: the game is booted once per process.
BENCHMARK(BM_EnterLongestAcceptedLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
