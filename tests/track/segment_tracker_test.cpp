/*
 * Adds segments to the static segment tracker, moves forward row by row, and reads back the
 * current, next and last segment, the rows left and the survivals credited to the play statistics.
 * The first segment is counted from row 2, later ones from their first row. A segment is left, and
 * credited, once its rows are used up and a later one has been added. Tracker state outlives a
 * test, so the fixture resets it before each one.
 */
#include "track/segment_tracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/list.h"
#include "engine/prefs/pref_store.h"
#include "save/persistant.h"
#include "save/records/player_profiler.h"

#include "support/log_capture.h"

namespace {

class SegmentTrackerTest : public ::testing::Test {
 protected:
  // The store is swapped before the restarts, so that they already run against the memory store.
  void SetUp() override {
    // The survivals go to the play statistics, here in a store of the test's own.
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    Persistant::SimulateRestart();
    PlayerProfiler::SimulateRestart();
    SegmentTracker::Reset();
  }
  void TearDown() override {
    PlayerProfiler::SimulateRestart();
    Persistant::SimulateRestart();
    engine::SetPrefs(std::move(m_prefs));
  }
  // The survived segments the play statistics hold, of one kind and of every kind.
  static int Survived(SegmentType type) { return PlayerProfiler::GetTimesSurvived(static_cast<int>(type)); }
  static int SurvivedAll() {
    return Survived(SegmentType::Start) + Survived(SegmentType::End) + Survived(SegmentType::Level);
  }
  // The fixed 3 is the id that CurrentSegmentIDAsString prints, whatever the segment's number.
  void Add(int number, SegmentType type, int rows, float offset) {
    SegmentTracker::AddSegment(number, type, 3, number + 10, rows, offset, 4, false);
  }
  void Move(int rows) {
    for (int i = 0; i < rows; ++i) SegmentTracker::OnMoveForward();
  }
  // Owns the store that was in place before the test, not the test's own; TearDown moves it back.
  std::unique_ptr<engine::PrefStore> m_prefs;
};

TEST_F(SegmentTrackerTest, TheFirstSegmentCountsFromTheStartingRow) {
  Add(0, SegmentType::Level, 12, 0.0f);
  Add(1, SegmentType::End, 8, 12.0f);
  // 12 rows counted from row 2 leave 10, so the ninth move stays in segment 0 and the tenth leaves
  // it.
  EXPECT_EQ(SegmentTracker::RowsLeftThisSegment(), 10);
  EXPECT_EQ(SegmentTracker::LastSegmentTypeAsInt(), -1);
  EXPECT_EQ(SegmentTracker::LastSegmentIDAsString(), "Null");
  Move(9);
  EXPECT_EQ(SurvivedAll(), 0);
  EXPECT_EQ(SegmentTracker::CurrentSegmentCount, 0);
  Move(1);
  EXPECT_EQ(Survived(SegmentType::Level), 1);
  EXPECT_EQ(SurvivedAll(), 1);
  EXPECT_EQ(SegmentTracker::CurrentSegmentID.Number, 1);
  EXPECT_EQ(SegmentTracker::CurrentSegmentType(), SegmentType::End);
  EXPECT_EQ(SegmentTracker::RowsLeftThisSegment(), 8);
  EXPECT_EQ(SegmentTracker::LastSegmentID.Number, 0);
  EXPECT_EQ(SegmentTracker::LastSegmentTypeAsInt(), static_cast<int>(SegmentType::Level));
  EXPECT_EQ(SegmentTracker::CurrentSegmentCount, 1);
  EXPECT_EQ(SegmentTracker::CurrentSegmentCountAsString(), "1");
  EXPECT_EQ(SegmentTracker::CurrentSegmentIDAsString(), "3");
}

TEST_F(SegmentTrackerTest, TheNextSegmentIsKnownWhileOneIsQueued) {
  Add(0, SegmentType::Level, 5, 0.0f);
  Add(1, SegmentType::Level, 4, 5.0f);
  Add(2, SegmentType::End, 6, 9.0f);
  Move(3);
  EXPECT_TRUE(SegmentTracker::HasNextSegment);
  EXPECT_EQ(SegmentTracker::NextSegmentID.Number, 2);
  EXPECT_EQ(SegmentTracker::NextSegmentTypeAsInt(), static_cast<int>(SegmentType::End));
  // Segment 1 has 4 rows, so this enters segment 2 with nothing queued behind it.
  Move(4);
  EXPECT_EQ(SegmentTracker::CurrentSegmentID.Number, 2);
  EXPECT_FALSE(SegmentTracker::HasNextSegment);
  EXPECT_EQ(SegmentTracker::NextSegmentIDAsString(), "Null");
  EXPECT_EQ(SegmentTracker::NextSegmentTypeAsInt(), -1);
  EXPECT_EQ(SurvivedAll(), 2);
}

TEST_F(SegmentTrackerTest, LeavingTheLastSegmentBuiltStaysInItAndLogsOnce) {
  Add(0, SegmentType::Level, 4, 0.0f);
  testing_support::LogCapture log;
  Move(2);
  EXPECT_EQ(SegmentTracker::CurrentSegmentID.Number, 0);
  // The 2 rows left are already used up, so these moves have nowhere to go. Segment 0 stays
  // current until segment 1 is added and one more move crosses into it.
  Move(5);
  EXPECT_EQ(log.Count("no later segment has been built"), 1u);
  EXPECT_EQ(SurvivedAll(), 0) << "the segment is not left, so it is not credited yet";
  Add(1, SegmentType::End, 6, 4.0f);
  Move(1);
  EXPECT_EQ(SegmentTracker::CurrentSegmentID.Number, 1);
  EXPECT_EQ(SurvivedAll(), 1);
}

TEST_F(SegmentTrackerTest, AFirstSegmentShorterThanTheStartingRowStillCountsARow) {
  struct Case {
    int rows;
    int left;
  };
  // Rows left is the length minus 2, but at least 1: a length of 1 would give -1 and 2 would give
  // 0, while 4 gives 2.
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 2}}) {
    SCOPED_TRACE(c.rows);
    SegmentTracker::Reset();
    Add(0, SegmentType::Level, c.rows, 0.0f);
    Add(1, SegmentType::Level, 7, static_cast<float>(c.rows));
    EXPECT_EQ(SegmentTracker::RowsLeftThisSegment(), c.left);
    Move(c.left);
    EXPECT_EQ(SegmentTracker::CurrentSegmentID.Number, 1);
  }
}

TEST_F(SegmentTrackerTest, OffsetsAreKeptBySegmentNumber) {
  Add(0, SegmentType::Level, 5, 0.0f);
  Add(1, SegmentType::Level, 4, 5.0f);
  Add(2, SegmentType::Level, 6, 9.0f);
  EXPECT_FLOAT_EQ(SegmentTracker::GetSegmentOffset(2), 9.0f);
  testing_support::LogCapture log;
  // An unknown number yields 0, which is also segment 0's real offset, so the log line is what
  // tells them apart.
  EXPECT_FLOAT_EQ(SegmentTracker::GetSegmentOffset(3), 0.0f);
  EXPECT_TRUE(log.Contains(
      "SGTK: ERROR: Was unable to find segmentNumber 3 in segmentOffsets, whose indexes range from 0 to 2"));
  // Offsets go to the next free index: after three segments, number 5 lands under 3. Lookup by
  // number therefore relies on numbers running from 0 without gaps.
  Add(5, SegmentType::Level, 6, 15.0f);
  EXPECT_TRUE(log.Contains("BTTK: DEBUG: Problem adding Segment Offset - Segment 5's offset was stored under index 3"));
}

// A list of the tracker's own records names their type as the game does in its messages.
TEST(SegmentIdNames, AListOfSegmentIdsNamesTheirTypeInItsMessages) {
  ArrayUtils::List<SegmentTracker::SegmentID> segments{{1, SegmentType::Start, 2, 3, 4}};
  testing_support::LogCapture log;
  // The list has one entry, so index 3 is out of range and produces the message.
  segments.SetItem(3, SegmentTracker::SegmentID{});
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("Returning default SegmentTracker+SegmentID value of 0"), std::string::npos)
      << log.Lines()[0].text;
}

}  // namespace
