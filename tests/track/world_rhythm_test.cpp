/*
 * Checks how LevelDesigner chooses a segment's type and difficulty. Some tests ask
 * GetSegmentChoice about worlds of the catalogue, others drive hand-built WorldRhythm and
 * WorldData objects. Those objects remember how far they have got between calls, so the order of
 * calls matters until Reset.
 */
#include "track/world_rhythm.h"

#include <gtest/gtest.h>

#include "run/game_manager.h"
#include "track_fixture.h"

namespace track_test {
namespace {

class WorldRhythmTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    LevelDesigner::InitWorldRhythms();
  }
  void TearDown() override {
    // The record is shared, so an override left here would replace the rhythm in later tests.
    GameManager::Record().debugSegmentType.reset();
    TrackTest::TearDown();
  }
};

TEST_F(WorldRhythmTest, ShippedRhythmsGiveLevelSegmentsOfTheWorldIndex) {
  for (int world : {1, 12, 53}) {
    Play(world);
    for (int row : {0, 300, 5000}) {
      const SegmentID id = LevelDesigner::GetSegmentChoice(row == 0 ? 0 : 3, row);
      EXPECT_EQ(id.Type, SegmentType::Level);
      EXPECT_EQ(id.Difficulty, world - 1);
    }
  }
}

TEST_F(WorldRhythmTest, ADebugSegmentTypeReplacesTheRhythmButNotTheDifficulty) {
  Play(5);
  GameManager::Record().debugSegmentType = SegmentType::End;
  const SegmentID id = LevelDesigner::GetSegmentChoice(2, 40);
  EXPECT_EQ(id.Type, SegmentType::End);
  EXPECT_EQ(id.Difficulty, 4);
}

TEST_F(WorldRhythmTest, PeriodsEndAtTheirTimeAndTheLastNeverEnds) {
  std::vector<LevelDesigner::Period> periods;
  periods.emplace_back(30, std::vector<SegmentType>{SegmentType::Start});
  periods.emplace_back(60, std::vector<SegmentType>{SegmentType::End});
  periods.emplace_back(90, std::vector<SegmentType>{SegmentType::Level});
  LevelDesigner::WorldRhythm rhythm(std::move(periods));
  // Starts true so that the first call is seen to write false: the flag tells whether that call
  // moved to another period.
  bool next = true;
  EXPECT_EQ(rhythm.ChooseSegmentType(10.0f, next), SegmentType::Start);
  EXPECT_FALSE(next);
  EXPECT_EQ(rhythm.ChooseSegmentType(30.0f, next), SegmentType::End) << "a time equal to the end ends the period";
  EXPECT_TRUE(next);
  rhythm.Reset();
  EXPECT_EQ(rhythm.ChooseSegmentType(75.0f, next), SegmentType::Level) << "two periods passed in one call";
  EXPECT_TRUE(next);
  EXPECT_TRUE(rhythm.inLastPeriod);
  // A smaller time does not lead back to an earlier period; only Reset does.
  EXPECT_EQ(rhythm.ChooseSegmentType(1.0f, next), SegmentType::Level);
  EXPECT_FALSE(next);
  rhythm.Reset();
  EXPECT_EQ(rhythm.currentPeriod, 0);
  EXPECT_FALSE(rhythm.inLastPeriod);
}

TEST_F(WorldRhythmTest, AVariableDifficultyRisesToItsMaximumAndStaysThere) {
  LevelDesigner::WorldData world("test", 1000, 0.5f, 1.0f, 1.0f, 6.0f, 2, 10, 0.5f);
  // The values fit a straight rise from 2 to 10 between 0 and 500. At 100 that is 2 + 0.2 * 8 =
  // 3.6, and the fraction is dropped, giving 3.
  EXPECT_EQ(world.GetDifficulty(0), 2);
  EXPECT_EQ(world.GetDifficulty(250), 6);
  EXPECT_EQ(world.GetDifficulty(500), 10);
  EXPECT_EQ(world.GetDifficulty(100), 10) << "maxed until the reset";
  world.Reset();
  EXPECT_EQ(world.GetDifficulty(100), 3);
}

TEST_F(WorldRhythmTest, AWorldWithoutARhythmStillAnswersLevel) {
  Play(2);
  // Index 1 is world 2, the one being played.
  LevelDesigner::GetWorldRhythm(1).reset();
  EXPECT_EQ(LevelDesigner::GetSegmentChoice(4, 100).Type, SegmentType::Level);
}

}  // namespace
}  // namespace track_test
