/*
 * Pins the numbers of the world table and the velocity, time and row calculations built on it,
 * along with the resets and fallbacks around them. Most tests select a world through GameManager's
 * record, because the LevelDesigner functions answer for the current world. The velocity queries
 * are not pure: passing the top row sets a flag that lasts until Reset, so the order of calls
 * within a test matters. The WorldData tests build their own records and touch no shared state.
 */
#include "track/level_designer.h"

#include <gtest/gtest.h>

#include <memory>

#include "run/game_manager.h"
#include "support/log_capture.h"
#include "track/world_rhythm.h"

namespace {

// Plays a world for the duration of a test and puts every world's run state back afterwards.
class WorldTest : public ::testing::Test {
 protected:
  // Selects the world and then resets, so a flag set by an earlier Play in the same test does not
  // carry over.
  void Play(int worldNum) {
    GameManager::Record().worldNumStored = worldNum;
    LevelDesigner::Reset();
  }
  void TearDown() override {
    GameManager::Record().worldNumStored.reset();
    GameManager::Record().startOffset = 0;
    LevelDesigner::Reset();
  }
};

TEST_F(WorldTest, CatalogueNumbersFollowFromTheWorldTable) {
  struct Case {
    int world;
    int length;
    float velocityMin;
    float velocityMax;
    int rowOfMaxVelocity;
    bool isStatic;
    float beat;
  };
  // RowOfMaxVelocity need not be the last row: world 5 reaches its top at 585, half of 1170. A
  // world is static when both velocities are equal, even if that row lies before its end, as in
  // world 25.
  const Case cases[] = {
      {1, 500, 5.98125f, 5.98125f, 500, true, 6},   {3, 805, 6.83125f, 7.15f, 805, false, 5},
      {5, 1170, 7.3625f, 8.0f, 585, false, 6},      {8, 914, 7.55375f, 7.575f, 776, false, 6},
      {25, 1150, 7.3625f, 7.3625f, 977, true, 6},   {45, 511, 6.83125f, 7.15f, 459, false, 6},
      {50, 1108, 7.575f, 8.425f, 1108, false, 7},   {53, 840, 6.83125f, 7.15f, 840, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    // Worlds are numbered from 1 but the table is indexed from 0.
    const LevelDesigner::WorldData& w = LevelDesigner::GetWorldData(c.world - 1);
    EXPECT_EQ(w.Length, c.length);
    EXPECT_NEAR(w.VelocityMin(), c.velocityMin, 1e-4);
    EXPECT_NEAR(w.VelocityMax(), c.velocityMax, 1e-4);
    EXPECT_EQ(w.RowOfMaxVelocity, c.rowOfMaxVelocity);
    EXPECT_EQ(w.VelocityIsStatic, c.isStatic);
    EXPECT_FLOAT_EQ(w.BeatLength, c.beat);
    EXPECT_TRUE(w.FixedDifficulty);
    EXPECT_FALSE(w.HasRandomStart);
    EXPECT_EQ(w.Name, std::to_string(c.world));
  }
  EXPECT_EQ(LevelDesigner::GetName(53), "53");
  EXPECT_EQ(LevelDesigner::MaxDifficultyAsChar(), "MAX");
  // Letters cover 0 to 25 only; numbers below and above give MIN and MAX.
  EXPECT_EQ(GameManager::IntToChar(-1), "MIN");
  EXPECT_EQ(GameManager::IntToChar(0), "A");
  EXPECT_EQ(GameManager::IntToChar(25), "Z");
  EXPECT_EQ(GameManager::IntToChar(26), "MAX");
}

TEST_F(WorldTest, WorldThreeVelocityTimeAndRow) {
  Play(3);
  // Velocity rises linearly: 6.83125 plus 400/805 of the range 0.31875 gives 6.98964.
  EXPECT_NEAR(LevelDesigner::GetVelocity(400), 6.98964f, 1e-4);
  // Time is the row divided by the mean of the first and the reached velocity: 400 / 6.91045 is
  // 57.883.
  EXPECT_NEAR(LevelDesigner::TimeOf(400), 57.883f, 1e-2);
  EXPECT_NEAR(LevelDesigner::TimeOf(805), 115.154f, 1e-2);
  EXPECT_TRUE(LevelDesigner::VelocityIsNotMaxed()) << "exactly the top row gives the top without setting the flag";
  // RowOf is not the exact inverse of TimeOf: it adds three rows and cuts the fraction, so time 0
  // gives row 3.
  EXPECT_EQ(LevelDesigner::RowOf(60), 417);
  EXPECT_EQ(LevelDesigner::RowOf(0), 3);
  // Rows below 0 are clamped. This also shows that the RowOf calls left the flag clear, since a
  // maxed world would answer 7.15.
  EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(-10), LevelDesigner::VelocityMin());
}

TEST_F(WorldTest, StaticWorldNeverMaxes) {
  Play(1);
  EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(0), 5.98125f);
  EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(10000), 5.98125f);
  EXPECT_NEAR(LevelDesigner::TimeOf(500), 83.595f, 1e-2);
  // 60 times 5.98125 is 358.875; three more rows give 361.875, cut to 361.
  EXPECT_EQ(LevelDesigner::RowOf(60), 361);
  EXPECT_FALSE(LevelDesigner::VelocityIsMaxed());
}

TEST_F(WorldTest, FirstRowBeyondTheTopSetsMaxedUntilReset) {
  Play(3);
  LevelDesigner::TimeOf(806);  // a row generated ahead of the ball sets it too
  EXPECT_TRUE(LevelDesigner::VelocityIsMaxed());
  // Once the flag is set it overrides the row, so even row 0 gets the top velocity.
  EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(0), 7.15f);
  LevelDesigner::Reset();
  EXPECT_FALSE(LevelDesigner::VelocityIsMaxed());
  EXPECT_NEAR(LevelDesigner::GetVelocity(0), 6.83125f, 1e-5);
}

// Play has just reset the world, so the flag comes from RowOf alone: asking for a row can change
// later velocities.
TEST_F(WorldTest, RowOfSetsMaxedWhenTheTopComesBeforeTheGoal) {
  Play(5);
  LevelDesigner::RowOf(10);
  EXPECT_TRUE(LevelDesigner::VelocityIsMaxed());
}

// Covers a world with rising velocity and a static one, since a plain division would give a
// negative time for row -4.
TEST_F(WorldTest, TimeAtOrBelowRowZeroIsZero) {
  Play(3);
  EXPECT_FLOAT_EQ(LevelDesigner::TimeOf(0), 0.0f);
  EXPECT_FLOAT_EQ(LevelDesigner::TimeOf(-4), 0.0f);
  Play(1);
  EXPECT_FLOAT_EQ(LevelDesigner::TimeOf(-4), 0.0f);
}

// Code that scales a velocity by the global range must cope with results above its maximum.
TEST_F(WorldTest, WorldFiftyTopSpeedIsAboveTheGlobalRange) {
  Play(50);
  EXPECT_NEAR(LevelDesigner::VelocityMax(), 8.425f, 1e-5);
  EXPECT_GT(LevelDesigner::VelocityMax(), LevelDesigner::GlobalVelocityRange().Max());
}

// A length of -1 marks an endless world; it has no top row either, and each row has the same
// velocity.
TEST(WorldDataTest, NameOnlyRecordIsEndless) {
  LevelDesigner::WorldData w("x");
  EXPECT_EQ(w.Length, -1);
  EXPECT_EQ(w.RowOfMaxVelocity, -1);
  EXPECT_TRUE(w.IsEndless);
  EXPECT_TRUE(w.HasRandomStart);
  EXPECT_TRUE(w.VelocityIsStatic);
  EXPECT_FLOAT_EQ(w.GetVelocity(12), 8.0f);
  EXPECT_FLOAT_EQ(w.BeatLength, 6.0f);
  EXPECT_TRUE(w.FixedDifficulty);
}

TEST(WorldDataTest, DifficultyRangeMakesDifficultyVariable) {
  LevelDesigner::WorldData w("x", 1000, 0.5f, 1.0f, 1.0f, 6.0f, 2, 10, 0.5f);
  // With a fraction of 0.5 as last argument, difficulty peaks at row 500 of 1000. Without that
  // argument, the same range 2 to 10 makes difficulty random instead.
  EXPECT_FALSE(w.FixedDifficulty);
  EXPECT_TRUE(w.VariableDifficulty);
  EXPECT_EQ(w.RowOfMaxDifficulty, 500);
  EXPECT_FALSE(w.DifficultyIsMaxed);
  LevelDesigner::WorldData r("y", 1000, 0.5f, 1.0f, 1.0f, 6.0f, 2, 10);
  EXPECT_TRUE(r.RandomDifficulty);
}

TEST_F(WorldTest, WorldIndexOutsideTheCatalogueIsLoggedAndClamped) {
  testing_support::LogCapture log;
  // Stored directly, not through Play, so the first use of the bad number is the call under test.
  // 60 is answered by the last world, 53, and 0 by the first.
  GameManager::Record().worldNumStored = 60;
  EXPECT_EQ(LevelDesigner::WorldLength(), 840);
  EXPECT_TRUE(log.Contains("LVLD: ERROR:"));
  GameManager::Record().worldNumStored = 0;
  EXPECT_EQ(LevelDesigner::WorldLength(), 500);
}

TEST(ColourTableTest, KeysFallBackToTheDefaultEntry) {
  // Key -1 is the default entry, which keys without a colour of their own also receive. Components
  // are stored as fractions of 255.
  const engine::Color deflt = LevelDesigner::CrownBackColor(-1);
  EXPECT_NEAR(deflt.a, 56.0f / 255.0f, 1e-6);
  EXPECT_EQ(LevelDesigner::CrownBackColor(2), deflt);
  EXPECT_NEAR(LevelDesigner::CrownBackColor(34).r, 69.0f / 255.0f, 1e-6);
  EXPECT_NEAR(LevelDesigner::CrownBackColor(26).a, 100.0f / 255.0f, 1e-6);
  EXPECT_NEAR(LevelDesigner::ExtendTileColorFor(51).r, 130.0f / 255.0f, 1e-6);
  EXPECT_NEAR(LevelDesigner::ExtendTileColorFor(35).g, 246.0f / 255.0f, 1e-6);
  EXPECT_EQ(LevelDesigner::ExtendTileColorFor(12), LevelDesigner::ExtendTileColorFor(-1));
  EXPECT_NEAR(LevelDesigner::CrownFrontColor(40).g, 177.0f / 255.0f, 1e-6);
}

}  // namespace

namespace {

TEST_F(WorldTest, ResetRewindsFilledRhythmsAndSkipsEmptySlots) {
  // A reference into the shared table, so the assignment below fills the real slot. The local
  // pointer keeps the rhythm alive for the checks, and the slot is emptied again at the end for
  // later tests.
  auto& slot = LevelDesigner::GetWorldRhythm(4);
  auto rhythm = std::make_shared<LevelDesigner::WorldRhythm>();
  rhythm->lastPeriod = 2;
  rhythm->currentPeriod = 2;
  rhythm->inLastPeriod = true;
  slot = rhythm;
  LevelDesigner::Reset();  // every other slot is still empty
  EXPECT_EQ(rhythm->currentPeriod, 0);
  EXPECT_FALSE(rhythm->inLastPeriod);
  slot.reset();
}

TEST_F(WorldTest, AThemePositionOutsideTheListIsLoggedAndClamped) {
  Play(1);
  testing_support::LogCapture log;
  // The list has five positions, 0 to 4, so 99 is read as 4. It is set after Play because Play
  // resets the run state.
  LevelDesigner::CurrentWorldTheme().themeIndexCurrent = 99;
  EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 1) << "the last theme of world 1 is number 1";
  EXPECT_TRUE(log.Contains("LVLD: ERROR: theme position 99 is outside 0 to 4"));
  EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(1000));
}

}  // namespace
