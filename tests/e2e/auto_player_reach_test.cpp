// The table of what each tile code reaches beyond its own cell, which the level generator composes its walls
// around (tools/levels/reach.txt), is the game's own: the marks its bound rig makes, a laser's shot and the
// cells a spreading danger marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "support/auto_player_reach.h"
#include "track/tile_val.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ReachTable : public ::testing::Test {
 protected:
  void SetUp() override {
    m_scene = std::make_unique<engine::Scene>("Reach");
    engine::Scene::SetActive(m_scene.get());
  }
  void TearDown() override {
    engine::Scene::SetActive(nullptr);
    m_scene.reset();
  }
  std::unique_ptr<engine::Scene> m_scene;
};

TEST_F(ReachTable, TheGeneratorsTableIsTheOneTheGameMakes) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/tools/levels/reach.txt");
  ASSERT_TRUE(in) << "tools/levels/reach.txt is missing; autoplay --reach writes it";
  std::stringstream committed;
  committed << in.rdbuf();
  const std::vector<std::string> kept = Lines(committed.str());
  const std::vector<std::string> made = Lines(autoplay::ReachTable());
  for (size_t i = 0; i < std::max(kept.size(), made.size()); ++i) {
    const std::string a = i < kept.size() ? kept[i] : "(none)";
    const std::string b = i < made.size() ? made[i] : "(none)";
    ASSERT_EQ(a, b) << "line " << i + 1 << " of tools/levels/reach.txt differs from the game's rules; write it anew "
                    << "with autoplay --reach tools/levels/reach.txt and rerun tools/levels/make_levels.py";
  }
}

TEST_F(ReachTable, FollowsTheTilesDirectionAndItsShot) {
  const auto code = [](std::string_view name) {
    for (int c = 0; c <= tile_vals::MaxCode; ++c) {
      if (tile_vals::Name(c) == name) return c;
    }
    return -1;
  };
  using Cells = std::vector<std::pair<int, int>>;
  // A gyroscope marks the side it turns to, then the row behind it.
  EXPECT_EQ(autoplay::ReachOf(code("EnemyLv25GyroscopeLeft")), (Cells{{0, 1}, {-1, 0}}));
  EXPECT_EQ(autoplay::ReachOf(code("EnemyLv25GyroscopeRight")), (Cells{{0, -1}, {-1, 0}}));
  // A laser heats the six rows before it in its own column; a crusher reaches nothing.
  EXPECT_EQ(autoplay::ReachOf(code("EnemyLaser")), (Cells{{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}, {-5, 0}, {-6, 0}}));
  EXPECT_TRUE(autoplay::ReachOf(code("EnemyCrusher")).empty());
  EXPECT_TRUE(autoplay::ReachOf(code("Ground")).empty());
}

TEST_F(ReachTable, HoldsTheCellsASpreadingDangerMarks) {
  const auto code = [](std::string_view name) {
    for (int c = 0; c <= tile_vals::MaxCode; ++c) {
      if (tile_vals::Name(c) == name) return c;
    }
    return -1;
  };
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    const char* name;
    Cells cells;  // rows first, in the order the spreading pass scans them
  };
  const Case cases[] = {
      // Both sides, a cross of length 1, two rows behind and both sides, and a beam to the track's edge.
      {"EnemyShinto", {{0, -1}, {0, 1}}},
      {"EnemyRadioTower", {{-1, 0}, {0, -1}, {0, 1}, {1, 0}}},
      {"EnemyCube6", {{-2, 0}, {-1, 0}, {0, -1}, {0, 1}}},
      {"EnemyTurretLeft", {{0, -4}, {0, -3}, {0, -2}, {0, -1}}},
      // One side only, by the tile's direction.
      {"EnemyPoker2Left", {{0, -1}}},
      {"EnemyPoker2Right", {{0, 1}}},
      // A spreader whose length is 0 marks nothing.
      {"BlockDownOneLine05", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(autoplay::ReachOf(code(c.name)), c.cells) << c.name;
  }
}

}  // namespace
