// Displaying world 1's rows as the ball reaches them: each tile of the leading row borrows its ground and
// addition, sets its switches, binds its sounds and its animation rig. Only the display is timed; building
// the segments ahead is not.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "anim/tile_animator.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "render/pools/buffer_manager.h"
#include "track/geometry_pools.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_animation_registry.h"

namespace {

void BM_DisplayWorldOneRows(benchmark::State& state) {
  GameManager::DebugQuality = DeviceQualityChecker::Quality::High;
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  auto& resources = engine::Resources::Instance();
  const std::filesystem::path previousFolder = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  const data::TableBytesLoader previousLoader = data::SetTableBytesLoader(nullptr);
  Singleton<LocalModelManager>::GetSingleton().ResetForTests();
  GameManager::worldNumStored = 1;
  LevelDesigner::InitWorldRhythms();
  LevelDesigner::Reset();
  TileAnimator::InstallRegistry();
  LevelLoader::ReadLevelBuckets(false, 0);
  LevelLoader::LoadLevelBuckets(false, 0);
  BufferManager::ResetForTests();
  BufferManager::LoadPrefabPathsOnLoad();
  BufferManager::LoadPrefabByLevel(0);
  BufferManager::Initialize();
  BufferManager::mergeBuffers();
  BufferManager::Initialize();
  SmartBoard board;
  GeometryPools::Install(BufferManager::Pools());
  GameManager::TileBoard = &board;

  int64_t rowsShown = 0;
  for (auto _ : state) {
    LevelLoader::Reset();
    LevelDesigner::Reset();
    GameManager::BallRowNum = 0;
    board.Reset();
    double seconds = 0.0;
    for (int ball = 0; board.RowIsWithinWorld(ball + BufferManager::RowsToBufferAhead) && ball < 5000; ++ball) {
      GameManager::BallRowNum = ball;
      // The leading row's segment is built untimed, as the row display does it; then the row is shown.
      const int row = BufferManager::GetLeadingRow();
      if (board.IsRowInvalid(row)) {
        LevelDesigner::TryChangeGeneratingTheme(row);
        board.AddSegment();
      }
      if (board.RowIsNotWithinWorld(row) || board.IsRowInvalid(row)) break;
      const auto start = std::chrono::steady_clock::now();
      BufferManager::TryAffectRow(row, false);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++rowsShown;
      board.UpdateCurrentSegment(ball);
      SegmentTracker::OnMoveForward();
    }
    state.SetIterationTime(seconds);
    BufferManager::Reclaim(false);
  }
  state.SetItemsProcessed(rowsShown);
  state.counters["rows"] = benchmark::Counter(static_cast<double>(rowsShown), benchmark::Counter::kAvgIterations);
  state.counters["us_per_row"] =
      benchmark::Counter(static_cast<double>(rowsShown), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);

  GameManager::TileBoard = nullptr;
  GameManager::BallRowNum = 0;
  GeometryPools::Install(nullptr);
  BufferManager::ResetForTests();
  TileAnimationRegistry::Install(nullptr);
  LevelLoader::Clear();
  Singleton<LocalModelManager>::GetSingleton().ResetForTests();
  data::SetTableBytesLoader(previousLoader);
  resources.SetFolder(engine::ResourceRoot::Package, previousFolder);
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_DisplayWorldOneRows)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
