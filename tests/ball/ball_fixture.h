#pragma once
// A ball rolling on a fixture board (the track tests' board of one level segment and a short End
// segment) on a fixed frame time, with the run's services standing in: kills and falls are recorded and
// carried out as the run's kill and fall routines do, the camera's placements are recorded, and each
// Step() is one frame of the run: the ball's step, the tile under it, its kill test, its trigger and its
// fall test.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/device/device_quality_checker.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "ball/course_effects.h"
#include "ball/particle_manager.h"
#include "engine/time/time.h"
#include "run/camera_control.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/track_run_services.h"
#include "support/log_capture.h"
#include "track/ball_tile_hooks.h"
#include "track/board_fixture.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_val.h"
#include "track/track_run_services.h"
#include "support/fake_ball_run.h"
#include "support/process_reset.h"

namespace ball_test {

using track_test::CodeRow;
using track_test::Rows;
using S = Ball::State;
using J = Ball::JumpState;
using D = Tile::DangerType;
using V = TileVal;
constexpr int G = 1;  // plain ground
constexpr int E = 0;  // no tile
constexpr int code(V v) { return static_cast<int>(v); }

class BallTest : public track_test::BoardTest {
 protected:
  static constexpr float kDt = 0.02f;  // the fixed frame time, engine and run alike

  void SetUp() override {
    DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
    DeviceQualityChecker::ResetCache();
    BoardTest::SetUp();
    engine::Time::Reset();
    ProcessReset::Forget<Ball>();
    testing_support::FakeBallRun::Reset();
    TrackRunServices::Reset();
    GameManager::Record().archivingType = EArchivingType::None;
    testing_support::FakeBallRun& run = testing_support::FakeBallRun::Get();
    run.inGameSmoothDeltaTime = [] { return kDt; };
    run.gameOver = [this] { return gameOver; };
    run.killBall = [this](D danger, bool isClone) { Kill(danger, isClone); };
    run.fallToDeath = [this](bool isClone) { FallToDeath(isClone); };
    run.onWorldEnd = [this] { ++worldEnds; };
    run.startCentering = [this] { ++centerings; };
    run.shakeCamera = [](float force, bool post) { CameraControl::ShakeCamera(force, post); };
    run.placeCameraAtFloor = [this](float z) {
      cameraZ = z;
      floorPlacements.push_back(z);
    };
    run.cameraLocalZ = [this] { return cameraZ; };
    run.placeCamera = [this](const engine::Quaternion& q, const engine::Vector3& p) {
      cameraRotation = q;
      cameraPosition = p;
      ++cameraPlacements;
    };
    run.openOrCloseBallFlyTx = [this](bool closing) { overlay.push_back(closing); };
    run.ballFlyTxAlpha = [this](float a) { overlayAlpha = a; };
    run.setCloneCurrentTile = [this](Tile* t) { cloneTile = t; };
    run.setReverse = [](bool r) { GameInput::m_IsReverse = r; };
    // The trigger tiles under the ball reach the run camera and the steering through the run's own entries.
    TrackRunServices::Install(&RunSideForTrack());
    // The tile rules kill and drop the ball through the run's class-wide calls: the same routines.
    RunTileEntries::Install(&m_tileEntries);
    CameraControl::Shakes.clear();
    // The small package holds no burst templates, so every burst asked for at the ball is refused by
    // name; the refusals are how a test sees the bursts.
    ParticleManager::Initialize(m_ball->GetTransform());
    m_log = std::make_unique<testing_support::LogCapture>();
  }
  void TearDown() override {
    RunTileEntries::Reset();
    GameManager::Record().archivingType = EArchivingType::None;
    GameInput::m_IsReverse = GameInput::mInitiativeChangeX = false;
    CameraControl::Shakes.clear();
    CameraControl::SecondFloorPos = engine::Vector3(0.0f);
    m_log.reset();
    ProcessReset::Forget<ParticleManager>();
    ArchivingInSituData::stateList.clear();
    testing_support::FakeBallRun::Reset();
    ProcessReset::Forget<Ball>();
    BoardTest::TearDown();
  }

  // The bursts asked for since the last ClearBursts(), by name, in order.
  std::vector<std::string> Bursts() const {
    static constexpr std::string_view kRefusal = "attempt to detonate undefined explosion type: ";
    std::vector<std::string> names;
    for (const std::string& line : m_log->Texts()) {
      const size_t at = line.find(kRefusal);
      if (at == std::string::npos) continue;
      std::string name = line.substr(at + kRefusal.size());
      name = name.substr(0, name.find(' '));
      names.push_back(name);
    }
    return names;
  }
  void ClearBursts() { m_log->Clear(); }

  // The run's kill routine: no kill while the ball climbs to the second floor or deaths are suspended.
  void Kill(D danger, bool isClone) {
    kills.push_back(danger);
    if (BallTileHooks::GameNotDeath || m_ball->state == S::SecondFloorJumping) return;
    m_ball->Destroy(danger);
    gameOver = true;
  }
  void FallToDeath(bool isClone) {
    ++falls;
    if (BallTileHooks::GameNotDeath) return;
    m_ball->Fall();
    gameOver = true;
  }

  // Plays the first world whose look starts with this theme number; false when no world does.
  bool PlayTheme(int theme) {
    for (int world = 1; world <= 53; ++world) {
      Play(world);
      if (LevelDesigner::CurrentWorldThemeNumber() == theme) return true;
    }
    Play(1);
    return false;
  }

  // A board of these rows and a fresh ball waiting at (x, y) on it, then rolling.
  void Start(Rows rows, float x = 2.5f, float y = 0.5f, int endCode = 1) {
    Track(rows, endCode);
    m_ball->Initialize(x, y, 0.0f);
    m_ball->StartRolling();
    Ball::SetVelocity(speed);
  }

  // One frame of the run.
  void Step() {
    engine::Time::BeginFrame(kDt);
    m_ball->UpdateBall();
    GameManager::Record().ballRowNum = Ball::RowNum();
    if (gameOver) return;
    Tile* tile = m_board.IsValid(Ball::RowNum(), Ball::TileNum()) ? m_board.Get(Ball::RowNum(), Ball::TileNum()) : nullptr;
    const bool hidden = tile && tile->IsHidden;
    if (hidden) tile = nullptr;
    if (tile && tile->CanKillBall()) {
      D danger = D::Null;
      if (tile->ShouldKillBall(m_ball->IsJumping(), Ball::Position, danger)) Kill(danger, false);
    }
    if (tile && !gameOver) {
      if (tile->type == Tile::Type::Bean && !tile->isEat) {
        tile->EatBean();
      } else if (tile->type == Tile::Type::BackwardQuery && !tile->isQuery) {
        tile->QueryEnd();
      }
    }
    if (gameOver) return;
    if ((m_ball->CanFall(tile) || hidden) && !BallTileHooks::GameNotDeath && !GameManager::Not_Death) {
      FallToDeath(false);
    }
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // Steps until the condition holds (at most `limit` frames); answers whether it did.
  template <class Condition>
  bool StepUntil(Condition done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  float speed = 5.0f;  // rows per second
  bool gameOver = false;
  std::vector<D> kills;
  int falls = 0;
  int worldEnds = 0;
  int centerings = 0;
  float cameraZ = 0.0f;
  std::vector<float> floorPlacements;
  engine::Quaternion cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector3 cameraPosition{0.0f};
  int cameraPlacements = 0;
  std::vector<bool> overlay;
  float overlayAlpha = -1.0f;
  Tile* cloneTile = nullptr;

 private:
  // The run's kill and fall routines as the tile rules reach them: the fixture's own.
  struct TileEntries final : RunTileEntries {
    explicit TileEntries(BallTest& test) : test(test) {}
    void KillBall(DangerType danger, bool isClone) const override { test.Kill(danger, isClone); }
    void FallToDeath(bool isClone) const override { test.FallToDeath(isClone); }
    BallTest& test;
  };
  TileEntries m_tileEntries{*this};
  std::unique_ptr<testing_support::LogCapture> m_log;
};

}  // namespace ball_test
