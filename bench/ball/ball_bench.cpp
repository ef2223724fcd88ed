// The ball's step with its fall test, rolling over world 1's built board with the default skin on a fixed
// frame time: one frame of the ball as the run drives it. Building and displaying the rows ahead is not
// timed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_animation_registry.h"
#include "tests/support/process_reset.h"
#include "tests/support/real_track_sides.h"

namespace {

// Used both for the engine's clock and for the run's smoothed delta, so the two agree on every
// step.
constexpr float kFrame = 1.0f / 60.0f;

// The run as the ball sees it here: a steady frame time, and the interface's own answers otherwise.
class FixedFrameRun final : public BallRunServices {
 public:
  float InGameSmoothDeltaTime() const override { return kFrame; }
};

// One iteration is a whole roll from the start of the track, but its reported time is only the sum
// of the ball's own steps, measured around each step and handed over by hand.
void BM_BallStepWithFallTest(benchmark::State& state) {
  DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
  RegisterGameComponents();
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  auto& resources = engine::Resources::Instance();
  // Saved so the package folder can be put back at the end; the same is done with the table loader
  // below.
  const std::filesystem::path previousFolder = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  // Clears the loader and returns the one that was installed, in a single call.
  const data::TableBytesLoader previousLoader = data::SetTableBytesLoader(nullptr);
  ProcessReset::Forget<LocalModelManager>();
  GameManager::Record().worldNumStored = 1;
  LevelDesigner::InitWorldRhythms();
  LevelDesigner::Reset();
  testing_support::InstallAnimationSides();
  testing_support::InstallCourseSide();
  LevelLoader::ReadLevelBuckets(false, 0);
  LevelLoader::LoadLevelBuckets(false, 0);
  ProcessReset::Forget<BufferManager>();
  BufferManager::LoadPrefabPathsOnLoad();
  BufferManager::LoadPrefabByLevel(0);
  BufferManager::Initialize();
  BufferManager::mergeBuffers();
  BufferManager::Initialize();
  SmartBoard board;
  GeometryPools::Install(&BufferManager::Pools());
  GameManager::Record().board = &board;
  // Static because it is installed by address; it outlives this call, and the services are reset
  // at the end.
  static const FixedFrameRun fixedFrames;
  BallRunServices::Install(&fixedFrames);
  engine::Time::Reset();

  // The run's ball: the pooled ball template, dressed by the stored skin (the default one) at Initialize.
  engine::Transform* pooled = BufferManager::GetGeo(PrefabType::General, PrefabName::Ball);
  Ball* ball = pooled ? pooled->GetGameObject()->GetComponent<Ball>() : nullptr;
  if (!ball) {
    state.SkipWithError("the pools hold no ball template");
    return;
  }
  GameManager::Record().ball = ball;
  int64_t steps = 0;
  double timed = 0.0;
  for (auto _ : state) {
    // Loader, designer, row number and board all go back to the start before the ball is
    // initialized, so every iteration rolls the same way from the beginning.
    LevelLoader::Reset();
    LevelDesigner::Reset();
    GameManager::Record().ballRowNum = 0;
    board.Reset();
    ball->Initialize(2.5f, 2.0f, 0.0f);
    ball->StartRolling();
    // Set after StartRolling, so this is the speed the roll begins with.
    Ball::SetVelocity(LevelDesigner::VelocityMin());
    // No row has this number, so the first pass through the loop counts as entering a new row.
    int lastRow = -1;
    double seconds = 0.0;
    // Stops once the row that would have to be buffered ahead lies outside the world, or at row
    // 3000 at the latest.
    while (board.RowIsWithinWorld(Ball::RowNum() + BufferManager::RowsToBufferAhead) && Ball::RowNum() < 3000) {
      // The ball spends several frames in a row, and the display and steering work is done only
      // when the row number changes. None of it falls inside the timed span.
      if (Ball::RowNum() != lastRow) {
        lastRow = Ball::RowNum();
        GameManager::Record().ballRowNum = lastRow;
        BufferManager::DisplayRow();
        board.UpdateCurrentSegment(lastRow);
        SegmentTracker::OnMoveForward();
        // Steer toward the next row's first solid column, as a player would.
        for (int column : {2, 1, 3, 0, 4}) {
          // Columns are tried from the centre outwards, two rows past the ball. At row 10 this
          // tests row 12; if column 2 is not solid and column 1 is, the target becomes 1.5, the
          // middle of that column. With no solid column the previous target stays.
          if (BallRunServices::DefaultTileIsSolid(lastRow + 2, column)) {
            ball->SetTargetHorizontalWorldXPos(static_cast<float>(column) + 0.5f);
            break;
          }
        }
      }
      engine::Time::BeginFrame(kFrame);
      // Looked up before the clock starts, from the position before the step. It is null when the
      // ball is off the board, and CanFall is given that null.
      Tile* tile = board.IsValid(Ball::RowNum(), Ball::TileNum()) ? board.Get(Ball::RowNum(), Ball::TileNum()) : nullptr;
      const auto start = std::chrono::steady_clock::now();
      ball->UpdateBall();
      const bool falls = ball->CanFall(tile);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // Keeps the compiler from dropping the fall test, whose result is not used otherwise.
      benchmark::DoNotOptimize(falls);
      ++steps;
    }
    state.SetIterationTime(seconds);
    timed += seconds;
    BufferManager::Reclaim(false);
  }
  // Steps are divided by the iterations, while the time per step divides the total by the total.
  // Two rolls with 4000 steps and 0.008 s in all give 2000 steps and 2 us per step.
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
  state.counters["us_per_step"] = steps > 0 ? timed * 1e6 / static_cast<double>(steps) : 0.0;

  GameManager::Record().ball = nullptr;
  // The board and scene are locals, so the global pointers to them are cleared before they go out
  // of scope.
  GameManager::Record().board = nullptr;
  GameManager::Record().ballRowNum = 0;
  BallRunServices::Reset();
  GeometryPools::Install(nullptr);
  ProcessReset::Forget<BufferManager>();
  TileAnimationRegistry::Install(nullptr);
  LevelLoader::Clear();
  ProcessReset::Forget<LocalModelManager>();
  data::SetTableBytesLoader(previousLoader);
  resources.SetFolder(engine::ResourceRoot::Package, previousFolder);
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_BallStepWithFallTest)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
