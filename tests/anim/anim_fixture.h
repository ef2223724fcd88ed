#pragma once
// A board of plain ground tiles (segment 0, rows 0 to 29) for the animation engine, with the registry and
// the run state it reads put back afterwards.

#include <gtest/gtest.h>

#include <memory>

#include "anim/tile_animator.h"
#include "app/device/device_quality_checker.h"
#include "ball/ball.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "run/camera_control.h"
#include "run/game_manager.h"
#include "run/track_run_services.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_pool.h"
#include "track/track_run_services.h"
#include "track/level_text.h"
#include "support/fake_tile_acts.h"
#include "support/process_reset.h"
#include "support/real_track_sides.h"

namespace anim_test {

using A = Tile::AnimType;
using Trio = MathUtils::IntTrio;

class AnimTest : public ::testing::Test {
 protected:
  static constexpr int kRows = 30;

  void SetUp() override {
    m_scene = std::make_unique<engine::Scene>("Anim");
    engine::Scene::SetActive(m_scene.get());
    GameManager::Record().worldNumStored = 1;
    LevelDesigner::Reset();
    LevelDesigner::InitWorldRhythms();
    m_savedLength = LevelDesigner::CurrentWorldData().Length;
    LevelDesigner::CurrentWorldData().Length = 1000;
    LevelLoader::StoreBucketText(SegmentType::Level, track_test::MapText({track_test::SegmentOf(kRows)}));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::StoreBucketText(SegmentType::End, track_test::MapText({track_test::SegmentOf(5)}));
    LevelLoader::LoadBucketByType(SegmentType::End, 1);
    LevelLoader::Reset();
    GameManager::Record().board = &m_board;
    m_board.Reset();
    m_board.AddSegment(SegmentType::Level);
    ProcessReset::Forget<TileAnimator>();
    engine::Time::Reset();
    DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
    DeviceQualityChecker::ResetCache();
    // The animations shake the run camera and aim at its rig through the run's own entries.
    TrackRunServices::Install(&RunSideForTrack());
    // The routines and the combination rules ask the ball's subsystem for the run's ball.
    testing_support::InstallCourseSide();
  }
  void TearDown() override {
    CourseServices::Reset();
    TrackRunServices::Reset();
    ProcessReset::Forget<TileAnimator>();
    testing_support::FakeTileActs::Reset();
    CameraControl::Shakes.clear();
    GameManager::Record().board = nullptr;
    GameManager::Record().ball = nullptr;
    DeviceQualityChecker::DebugQuality.reset();
    DeviceQualityChecker::ResetCache();
    TileAnimator::restoreAnimInSitu = false;
    TilePool::additionDic.clear();
    Ball::TilePosition = MathUtils::IntPair();
    Ball::breakEnable = false;
    LevelLoader::Clear();
    LevelDesigner::CurrentWorldData().Length = m_savedLength;
    GameManager::Record().worldNumStored.reset();
    LevelDesigner::Reset();
    engine::Time::Reset();
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
  }

  Tile* Cell(int row, int column) { return m_board.Get(0, row, column); }
  // The ball stands `d` rows before row `row`, so that row's distance is d.
  void BallAt(float y) { TileAnimator::BallPos = engine::Vector3(2.5f, y, -0.5f); }
  void DistanceTo(int row, float d) { BallAt(static_cast<float>(row) - d); }
  // One frame of the given length in seconds (the smoothed frame time settles toward it).
  void Frame(float seconds = 1.0f / 60.0f) {
    engine::Time::BeginFrame(seconds);
    TileAnimator::UpdateAnimation();
  }
  TileAnimator::AnimatedRow& RowOf(int slot) { return TileAnimator::animatedRows.at(static_cast<size_t>(slot)); }
  // The registered kinds of a row slot, in slot order.
  std::vector<A> Kinds(int slot) {
    std::vector<A> out;
    for (const auto& t : RowOf(slot).animatedTiles) out.push_back(t.animType);
    return out;
  }
  engine::Transform* Child(Tile* tile, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent(tile->GetTransform(), false);
    return object->GetTransform();
  }

  SmartBoard m_board;
  std::unique_ptr<engine::Scene> m_scene;
  int m_savedLength = 0;
};

}  // namespace anim_test
