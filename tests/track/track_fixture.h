#pragma once
// A fresh scene per test for the tiles' root objects, with the run state the track reads put back to an
// ordinary run afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ball/crown_random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "run/game_manager.h"
#include "track/level_constructor.h"
#include "track/level_designer.h"
#include "track/tile.h"
#include "util/math/randomizer.h"
#include "support/fake_crown_levels.h"
#include "track/crown_lottery.h"
#include "support/real_track_sides.h"

namespace track_test {

class TrackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_scene = std::make_unique<engine::Scene>("Track");
    engine::Scene::SetActive(m_scene.get());
    testing_support::InstallCrownSides();
    // The tile rules ask the ball's subsystem for the run's ball, its modes and its bursts.
    testing_support::InstallCourseSide();
    Play(1);
  }
  void TearDown() override {
    CourseServices::Reset();
    Randomizer::SetDrawSource({});
    testing_support::FakeCrownLevels::Clear();
    CrownRandom::RunPool = CrownRandom();
    CrownLottery::Install(nullptr);
    LevelConstructor::mOutTileDanger.Clear();
    GameManager::Record().worldNumStored.reset();
    GameManager::Record().startOffset = 0;
    LevelDesigner::Reset();
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
  }

  // Plays a world from its first row.
  void Play(int worldNum) {
    GameManager::Record().worldNumStored = worldNum;
    LevelDesigner::Reset();
  }
  // Moves the current world's look and its generating switches to the theme in force at a row.
  void AtRow(int row) {
    LevelDesigner::ShouldRecolorWorld(row);
    LevelDesigner::TryChangeGeneratingTheme(row);
  }
  // Every coin lands on heads (true) or tails (false), and counts the draws.
  void Coins(bool heads) {
    m_draws = 0;
    Randomizer::SetDrawSource([this, heads] {
      ++m_draws;
      return heads ? 0.25f : 0.75f;
    });
  }

  Tile* NewTile(const char* name = "Root") {
    engine::GameObject* object = engine::GameObject::Create(name);
    return object->AddComponent<Tile>();
  }
  // Configures a fresh tile with the given attributes at row 3, column 2 of segment 0.
  Tile* Configure(Tile::Type type, Tile::DangerType danger = Tile::DangerType::Null, int code = 1,
                  Direction direction = Direction::Null, Tile::Edge edge = Tile::Edge::Null, bool flipped = false,
                  Tile::PickupType pickup = Tile::PickupType::Null,
                  Tile::GroundType ground = Tile::GroundType::Standard,
                  Tile::AnimType anim = Tile::AnimType::Null) {
    Tile* t = NewTile();
    t->SetAttributes(t->GetGameObject(), 0.0f, 0, 3, 2, 2.5f, 3.5f, 0.0f, code, flipped, type, ground, pickup, danger,
                     anim, direction, edge, std::nullopt);
    return t;
  }
  Tile* Enemy(Tile::DangerType danger, int code = 9, Direction direction = Direction::Null) {
    return Configure(Tile::Type::Enemy, danger, code, direction);
  }

  int m_draws = 0;
  std::unique_ptr<engine::Scene> m_scene;
};

}  // namespace track_test
