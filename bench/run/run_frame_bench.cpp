// What a live run's frame logic costs: the whole game booted headless (no drawing), world 1 entered from
// the home page's road and played on the fixed 60 Hz clock; each frame after the first press is timed, the
// engine's whole step (input, the run controller's frame and late steps, the ball, the tile animations, the
// pools, the camera and every other component). Two runs: world 1 steered by the automatic player to the
// finish, and world 1 with an immortal ball that rolls straight through every danger and pickup, so the
// kill tests, the animations and the rows it passes are all as busy as the track makes them. A third run
// plays a dense stretch: world 1 from a copy of the package whose level rows are packed with world 1's own
// dangers and gems (two dangers and a gem on every row past each segment's opening), rolled straight
// through by an immortal ball.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_backend.h"
#include "run_bench_game.h"
#include "save/system_safety.h"
#include "support/run_driver.h"

namespace {

// Rows of one level file ("a,b,c,d,e," lines after "data="), each segment ending with its start row
// (code 182): past the first twelve rows of a segment in play order, every row made only of ground,
// dangers and gems gets two dangers (a crusher, a riser or a tall tree in turn) and a gem, in columns
// that move along from row to row; holes and jump rows stay as they are.
std::string PackedLevel(const std::string& text) {
  const size_t data = text.find("data=\n");
  if (data == std::string::npos) return text;
  std::vector<std::string> lines;
  std::istringstream in(text.substr(data + 6));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const auto plain = [](const std::string& line) {
    std::istringstream cells(line);
    int count = 0;
    for (std::string cell; std::getline(cells, cell, ',');) {
      if (cell.empty()) continue;
      const int code = std::stoi(cell);
      if (code != 1 && code != 81 && code != 9 && code != 21 && code != 29) return false;
      ++count;
    }
    return count == 5;
  };
  static constexpr int kDangers[] = {9, 21, 29};
  int fromStart = -1;  // play-order row within the segment, counted from its start row upward
  for (size_t i = lines.size(); i-- > 0;) {
    if (lines[i].find("182") != std::string::npos) {
      fromStart = 0;
      continue;
    }
    if (fromStart < 0) continue;
    ++fromStart;
    if (fromStart < 12 || !plain(lines[i])) continue;
    int row[5] = {1, 1, 1, 1, 1};
    row[fromStart % 5] = kDangers[fromStart % 3];
    row[(fromStart + 2) % 5] = kDangers[(fromStart + 1) % 3];
    row[(fromStart + 4) % 5] = 81;
    lines[i].clear();
    for (int code : row) lines[i] += std::to_string(code) + ",";
  }
  std::string out = text.substr(0, data + 6);
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// A copy of the package with world 1's level rows packed; removed again by the caller.
std::filesystem::path DensePackage() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("run_bench_dense_" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::remove_all(dir);
  std::filesystem::copy(TR_PACKAGE_DIR, dir, std::filesystem::copy_options::recursive);
  const std::filesystem::path level = dir / "Buckets" / "Level1.txt";
  std::stringstream text;
  text << std::ifstream(level).rdbuf();
  // The package holds the level files enciphered, as the loader reads them.
  const std::optional<std::string> plain = SystemSafety::StringDecryptByDES(text.str());
  const std::optional<std::string> packed = plain ? SystemSafety::StringEncryptByDES(PackedLevel(*plain)) : std::nullopt;
  if (packed) std::ofstream(level, std::ios::trunc) << *packed;
  return dir;
}

void PlayWorldOne(benchmark::State& state, bool steered, const std::string& package = TR_PACKAGE_DIR) {
  if (!run_bench::FirstPlayOfProcess(state)) return;
  run_bench::PrepareProcess(package);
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
      for (int i = 0; i < 60 && !RunView::GameStarted(); ++i) backend.Step();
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
void BM_RunFrame_DenseStretchImmortalStraight(benchmark::State& state) {
  const std::filesystem::path package = DensePackage();
  PlayWorldOne(state, false, package.string());
  std::filesystem::remove_all(package);
}
// One iteration each, and one benchmark per process (--benchmark_filter): a run is played once per process,
// as the game's singletons live for the process.
BENCHMARK(BM_RunFrame_WorldOneSteered)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunFrame_WorldOneImmortalStraight)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunFrame_DenseStretchImmortalStraight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
