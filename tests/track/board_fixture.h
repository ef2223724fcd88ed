#pragma once
// A run's board built from a level segment given in play order (its first row gets the start marker in
// column 0) and a short End segment, with a ball, the geometry pools of a small package and an animation
// registry that records what the tile rules register.

#include <optional>
#include <vector>

#include "ball/ball.h"
#include "level_text.h"
#include "render/pools/buffer_manager.h"
#include "support/pools_package.h"
#include "support/world_lengths.h"
#include "track/ball_tile_hooks.h"
#include "track/geometry_pools.h"
#include "run/game_manager.h"
#include "run/track_run_services.h"
#include "track/track_run_services.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile_animation_registry.h"
#include "track/tile_val.h"
#include "track_fixture.h"

namespace track_test {

class RecordingAnimations : public TileAnimationRegistry {
 public:
  struct Added {
    MathUtils::IntTrio index;
    AnimType kind;
    bool alternate;
    Direction direction;
    std::optional<float> offset;
  };
  using TileAnimationRegistry::Add;
  using TileAnimationRegistry::TryRemove;
  void Add(MathUtils::IntTrio index, AnimType kind, MathUtils::Tri alternate, Direction direction,
           std::optional<float> offset) const override {
    added.push_back({index, kind, alternate.Value(), direction, offset});
  }
  void AddSpecial(AnimType kind) const override { specials.push_back(kind); }
  void Alter(MathUtils::IntTrio index, AnimType kind) const override { altered.push_back({index, kind}); }
  void Alter(MathUtils::IntTrio index, AnimType kind, MathUtils::Tri, Direction, std::optional<float>) const override {
    altered.push_back({index, kind});
  }
  void TryRemove(MathUtils::IntTrio, bool) const override {}
  void BindRig(Tile& tile) const override { bound.push_back(&tile); }

  mutable std::vector<Added> added;
  mutable std::vector<std::pair<MathUtils::IntTrio, AnimType>> altered;
  mutable std::vector<AnimType> specials;
  mutable std::vector<Tile*> bound;
};

class BoardTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    LevelDesigner::InitWorldRhythms();
    m_previousAnimations = TileAnimationRegistry::Install(&m_animations);
    m_package.Use();
    GameManager::Record().board = &m_board;
    GameManager::Record().ballRowNum = 0;
    m_ball = engine::GameObject::Create("Ball")->AddComponent<Ball>();
    m_ball->state = Ball::State::Rolling;
    GameManager::Record().ball = m_ball;
    Ball::Position = engine::Vector3(2.5f, 0.0f, -0.5f);
    GameManager::Kills.clear();
    GameManager::Falls.clear();
    GameManager::Scores.clear();
    // The tiles kill, drop and score through the run's own side, which logs each call.
    TrackRunServices::Install(&RunSideForTrack());
  }
  void TearDown() override {
    GameManager::Record().ball = nullptr;
    GameManager::Record().board = nullptr;
    BallTileHooks::GameNotDeath = false;
    Ball::Position = engine::Vector3(2.5f, 0.0f, -0.5f);
    Ball::breakEnable = Ball::IsLv4OHiddenMode = false;
    TrackRunServices::Reset();
    GeometryPools::Install(nullptr);
    TileAnimationRegistry::Install(m_previousAnimations);
    LevelLoader::Clear();
    m_lengths.Restore();
    TrackTest::TearDown();
  }

  // The board of one Level segment of these rows (play order) and a five-row End segment of endCode.
  void Track(Rows level, int endCode = 1) {
    if (level[0][0] == 1) level[0][0] = static_cast<int>(TileVal::StartGround);
    if (level[0][0] == 0) level[0][0] = static_cast<int>(TileVal::StartEmpty);
    m_lengths.Set(static_cast<int>(level.size()));
    LevelLoader::StoreBucketText(SegmentType::Level, MapText({level}));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::StoreBucketText(SegmentType::End, MapText({SegmentOf(5, endCode)}));
    LevelLoader::LoadBucketByType(SegmentType::End, 1);
    LevelLoader::Reset();
    m_board.Reset();
  }
  Tile* At(int row, int column) const { return m_board.Get(row, column); }

  RecordingAnimations m_animations;
  const TileAnimationRegistry* m_previousAnimations = nullptr;
  testing_support::PoolsPackage m_package;
  SmartBoard m_board;
  Ball* m_ball = nullptr;
  testing_support::WorldLengths m_lengths;
};

}  // namespace track_test
