/*
 * Feeds small map texts to the bucket parser and then checks which segment is chosen from them.
 * The LevelFileParsing tests build a Group directly from text and look at its buckets, where each
 * layer is one difficulty. The LevelLoaderTest cases use the static LevelLoader in its required
 * order: store the text, load the bucket, usually Reset, then call ChooseSegment and read the
 * Chosen values. Segments are numbered from the top of the file, while rows and segments are
 * played from the bottom, so the two orders run against each other throughout.
 */
#include "track/level_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_text.h"
#include "run/game_manager.h"
#include "support/log_capture.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using Group = LevelLoader::BucketGroup;

std::string Repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line + "\n";
  return out;
}

// A file of one layer whose data lines (top first) are given.
std::string OneLayer(const std::string& dataLines) {
  // The header's width of 5 is what each row is checked against. The final newline leaves a blank
  // line after the rows, which closes the layer.
  return "[header]\nwidth=5\n[tilesets]\ntileset=t\n[layer]\ntype=Tile Layer 1\ndata=\n" + dataLines + "\n";
}

// Copies one row into a vector so that a whole row can be compared, and printed on failure, in one
// expectation.
std::vector<int> RowOf(const LevelLoader::Segment& s, int row) {
  std::vector<int> out;
  for (int c = 0; c < s.Columns(); ++c) out.push_back(s.Tile(row, c));
  return out;
}

class LevelLoaderTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    LevelDesigner::InitWorldRhythms();
  }
  // The debug values steer the choice of segments, so they are removed here together with the
  // loaded buckets; otherwise the next test would start from them.
  void TearDown() override {
    LevelLoader::Clear();
    GameManager::Record().debugSegmentNum.reset();
    GameManager::Record().debugStart.reset();
    TrackTest::TearDown();
  }
};

TEST(LevelFileParsing, FortyRowsWithStartMarkersAt10_25And40MakeThreeSegments) {
  std::string lines;
  for (int row = 1; row <= 40; ++row) lines += (row == 10 || row == 25 || row == 40) ? "1,1,182,1,1,\n" : "1,1,1,1,1,\n";
  Group group(SegmentType::Level, OneLayer(lines));
  const auto result = group.Load();
  // The first number is the count of segments read.
  EXPECT_EQ(result[0], 3);
  EXPECT_EQ(result[1], -1);
  EXPECT_EQ(result[2], 0);
  ASSERT_EQ(group.BucketCount(), 1);
  const auto& segments = group.segmentBuckets[0]->Segments;
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[0].Rows(), 10);
  EXPECT_EQ(segments[1].Rows(), 15);
  EXPECT_EQ(segments[2].Rows(), 15);
  // Row 9 is the one with the marker: 182 has opened the segment and is kept only as 1.
  EXPECT_EQ(RowOf(segments[0], 9), (std::vector<int>{1, 1, 1, 1, 1})) << "the marker is stored as ground";
  EXPECT_TRUE(group.Loaded);
}

TEST(LevelFileParsing, LeadingEmptyRowsAreDroppedLaterOnesKept) {
  // Five lines shrink to three rows because the two empty ones come before any tile. The empty
  // line further down is a real gap and must stay.
  Group group(SegmentType::Level, OneLayer("0,0,0,0,0,\n0,0,0,0,0,\n1,1,1,1,1,\n0,0,0,0,0,\n1,1,182,1,1,\n"));
  group.Load();
  const auto& s = group.segmentBuckets[0]->Segments.at(0);
  ASSERT_EQ(s.Rows(), 3);
  EXPECT_EQ(RowOf(s, 1), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(LevelFileParsing, MarkersAreStoredAsTheirPlainCodes) {
  struct Case {
    int code;
    int stored;
    bool opensSegment;
  };
  // 181 to 184 and 185 to 188 are stored as the same plain codes 0, 1, 3 and 2, but only the first
  // four, and 589, open a segment.
  const Case cases[] = {{181, 0, true}, {182, 1, true},   {183, 3, true},  {184, 2, true}, {589, 586, true},
                        {185, 0, false}, {186, 1, false}, {187, 3, false}, {188, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string marked = "1," + std::to_string(c.code) + ",1,1,1,\n";
    // The marked line is the middle one of three. If it opens a segment, the first has two rows
    // and the line below it forms a second segment with one row; otherwise all three stay
    // together.
    Group group(SegmentType::Level, OneLayer("1,1,1,1,1,\n" + marked + "1,1,1,1,1,\n"));
    group.Load();
    const auto& segments = group.segmentBuckets[0]->Segments;
    ASSERT_EQ(segments.size(), c.opensSegment ? 2u : 1u);
    EXPECT_EQ(segments[0].Tile(1, 1), c.stored);
    if (c.opensSegment) {
      EXPECT_EQ(segments[1].Rows(), 1);
    }
  }
}

// Each segment has one weight per world slot, starting at 1. Stamps are read from left to right
// and change these weights, so their order matters.
TEST(LevelFileParsing, StampsSetTheWorldWeightsAndReadAsEmpty) {
  struct Case {
    const char* name;
    std::vector<int> stamps;
    std::vector<std::pair<int, int>> slots;  // slot, weight; every other slot has `others`
    int others;
  };
  // In the fifth case StampPlus1 raises slot 0 to 2 and Stamp1 clears the slots that are still 1.
  // Stamp2 then finds slot 1 already at 0 and does not raise it, so only slot 0 keeps a weight.
  const Case cases[] = {
      {"Stamp2 alone", {223}, {{1, 1}}, 0},
      {"StampNot3 alone", {230}, {{2, 0}}, 1},
      {"StampPlus1 twice", {202, 202}, {{0, 3}}, 1},
      {"StampEndless", {221}, {{52, 1}}, 0},
      {"StampPlus1, Stamp1 then Stamp2: only weights of exactly 1 are cleared", {202, 222, 223}, {{0, 2}}, 0},
      {"StampPlus2 then Stamp2", {203, 223}, {{1, 2}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string row;
    // The stamps take the first cells of the row and plain ground fills the rest up to the width
    // of 5.
    for (size_t i = 0; i < 5; ++i) row += (i < c.stamps.size() ? std::to_string(c.stamps[i]) : "1") + ",";
    Group group(SegmentType::Level, OneLayer(row + "\n1,1,182,1,1,\n"));
    group.Load();
    const auto& s = group.segmentBuckets[0]->Segments.at(0);
    ASSERT_TRUE(s.IsWeighted);
    // A stamp is an instruction and not a tile, so its cell is empty in the segment.
    for (size_t i = 0; i < c.stamps.size(); ++i) EXPECT_EQ(s.Tile(0, static_cast<int>(i)), 0);
    for (int slot = 0; slot < LevelLoader::WorldSlots; ++slot) {
      int expected = c.others;
      for (const auto& [k, w] : c.slots) {
        if (k == slot) expected = w;
      }
      EXPECT_EQ(s.Frequencies[static_cast<size_t>(slot)], expected) << "slot " << slot;
    }
  }
}

TEST(LevelFileParsing, AGapOfFourIsReportedOnceAndOnlyForEndBuckets) {
  // Five empty rows go one past the limit, so a report for each further row would show up as a
  // second one.
  const std::string gapOf = "1,1,1,1,1,\n" + Repeat("0,0,0,0,0,", 5) + "1,1,1,1,1,\n1,1,182,1,1,\n";
  {
    testing_support::LogCapture log;
    Group group(SegmentType::End, OneLayer(gapOf));
    group.Load();
    EXPECT_EQ(log.Count("is impossible"), 1u);
    EXPECT_TRUE(log.Contains("LVLD: ERROR: Bucket EndA0 is impossible: contained a gap of 4 or more tiles"));
  }
  {
    testing_support::LogCapture log;
    // The same text in a Level bucket passes without a report, so the check depends on the segment
    // type.
    Group group(SegmentType::Level, OneLayer(gapOf));
    group.Load();
    EXPECT_FALSE(log.Contains("is impossible"));
  }
  {
    // Three empty rows are no gap, and an empty first row of a segment does not count.
    testing_support::LogCapture log;
    Group group(SegmentType::End,
                OneLayer("1,1,182,1,1,\n0,0,0,0,0,\n0,0,0,0,0,\n0,0,0,0,0,\n2,1,1,1,1,\n1,1,182,1,1,\n"));
    group.Load();
    EXPECT_FALSE(log.Contains("is impossible"));
  }
}

// The check looks at segments that end in an empty row. The file's top row is played last, so the
// fourth row from the end is the fourth line of each case.
TEST(LevelFileParsing, FinalJumpIsCheckedOnlyOnSegmentsOfMoreThanThreeRows) {
  struct Case {
    const char* rows;  // the segment under test, below a one-row segment
    bool reported;
  };
  // Reported only when the segment is long enough, its top line is empty and its fourth line holds
  // no jump. Codes 2 and 86 both satisfy the check, and the last case is exempt because it ends on
  // ground.
  const Case cases[] = {
      {"0,0,0,0,0,\n1,1,1,1,1,\n1,1,1,1,1,\n1,1,182,1,1,\n", true},
      {"0,0,0,0,0,\n1,1,1,1,1,\n1,1,182,1,1,\n", false},
      {"0,0,0,0,0,\n1,1,1,1,1,\n1,1,1,1,1,\n2,1,182,1,1,\n", false},
      {"0,0,0,0,0,\n1,1,1,1,1,\n1,1,1,1,1,\n86,1,182,1,1,\n", false},
      {"1,1,1,1,1,\n1,1,1,1,1,\n1,1,1,1,1,\n1,1,182,1,1,\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    testing_support::LogCapture log;
    // The one-row segment on top takes number 0, so the segment under test appears as EndA1 in the
    // message.
    Group group(SegmentType::End, OneLayer(std::string("1,1,182,1,1,\n") + c.rows));
    group.Load();
    // The marker has already been replaced when the row is logged, so 182 is shown as 1.
    EXPECT_EQ(log.Contains("LVLD: ERROR: Bucket EndA1 is impossible: did not have a final jump tile in the 4th row "
                           "from the end\n  4th row tiles: 1, 1, 1, 1, 1"),
              c.reported);
  }
}

TEST(LevelFileParsing, ABadCellStopsItsBucketAndTheNextLayerIsRead) {
  testing_support::LogCapture log;
  // The third cell of layer a's second line cannot be read. Two good lines follow it, to show that
  // they are dropped, and layer b shows that reading resumes at the next layer.
  const std::string text = "[header]\nwidth=5\n[tilesets]\ntileset=t\n"
                           "[layer]\ntype=a\ndata=\n1,1,1,1,1,\n1,1,x,1,1,\n1,1,182,1,1,\n1,1,1,1,1,\n\n"
                           "[layer]\ntype=b\ndata=\n1,1,1,1,1,\n1,1,182,1,1,\n\n";
  Group group(SegmentType::Level, text);
  const auto result = group.Load();
  // The message gives the line and tile counted from 1, then the same cell as column and row
  // counted from 0.
  EXPECT_TRUE(log.Contains("LVLD: ERROR: problem reading buckets LevelA's textFile: level line number 2, tile 3 "
                           "(Tiled Index '2, 1') couldn't be converted to an integer(its value is 'x')"));
  ASSERT_EQ(group.BucketCount(), 2);
  const auto& first = *group.segmentBuckets[0];
  EXPECT_TRUE(first.IsAborted);
  ASSERT_EQ(first.Segments.size(), 1u);
  ASSERT_EQ(first.Segments[0].Rows(), 2) << "no row after the bad one is stored";
  // The two cells before the bad one were already stored; the rest of the row stays 0.
  EXPECT_EQ(RowOf(first.Segments[0], 1), (std::vector<int>{1, 1, 0, 0, 0}));
  EXPECT_FALSE(group.segmentBuckets[1]->IsAborted);
  EXPECT_EQ(group.segmentBuckets[1]->type, "b");
  EXPECT_EQ(result[1], 1);
}

TEST(LevelFileParsing, UnknownCodesAndShortRowsAbortTheBucket) {
  struct Case {
    const char* line;
    const char* message;
    int rowsKept;  // a bad cell keeps the cells before it in its row; a short row keeps nothing of it
  };
  // The comma at the end of "1,1,1," produces an empty fourth piece, hence 4 in the message. The
  // length is checked before the row is stored, which is why nothing of it remains, while a bad
  // cell is found only when the row has been begun. An empty cell is an error and is not read as
  // 0.
  const Case cases[] = {
      {"1,999,1,1,1,", "LVLD: ERROR: Bucket LevelA, segment 0 contains an INVALID tile value of 999", 2},
      {"1,1,1,", "level line number 2 has less tiles than its File Header describes(4 instead of expected 5)", 1},
      {"1,,1,1,1,", "couldn't be converted to an integer(its value is '')", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    testing_support::LogCapture log;
    Group group(SegmentType::Level, OneLayer(std::string("1,1,1,1,1,\n") + c.line + "\n1,1,182,1,1,\n"));
    group.Load();
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_TRUE(group.segmentBuckets[0]->IsAborted);
    EXPECT_EQ(group.segmentBuckets[0]->Segments.at(0).Rows(), c.rowsKept);
  }
}

TEST(LevelFileParsing, ALayerWithoutRowsLeavesAnEmptyBucket) {
  testing_support::LogCapture log;
  // Both lines count as leading empty rows and are dropped, so the layer ends with no rows at all.
  Group group(SegmentType::Level, OneLayer("0,0,0,0,0,\n0,0,0,0,0,\n"));
  const auto result = group.Load();
  EXPECT_EQ(result[0], 0);
  ASSERT_EQ(group.BucketCount(), 1);
  EXPECT_EQ(group.segmentBuckets[0]->SegmentsTotal, 0);
  EXPECT_TRUE(log.Contains("LVLD: ERROR: Found empty segment in Bucket LevelA, segment 0"));
  // Even index 0 gives null here, so a caller must check the result before using it.
  EXPECT_EQ((*group.segmentBuckets[0])[0], nullptr) << "an empty bucket answers no segment";
}

// The index is clamped at both ends: with three buckets, 11 gives bucket 2 and -3 gives bucket 0.
// The result is a plain pointer to a bucket that the group owns, so it must not outlive the group.
TEST(LevelFileParsing, DifficultiesBeyondTheLastBucketAnswerTheLastOne) {
  Group group(SegmentType::End, MapText({SegmentOf(3), SegmentOf(4), SegmentOf(5)}));
  group.Load();
  ASSERT_EQ(group.BucketCount(), 3);
  EXPECT_EQ(group[1]->SegmentsTotal, 1);
  EXPECT_EQ(group[2], group.segmentBuckets[2].get());
  EXPECT_EQ(group[11], group.segmentBuckets[2].get());
  EXPECT_EQ(group[-3], group.segmentBuckets[0].get());
}

TEST(LevelFileParsing, LayersPastTheTopDifficultyAreIgnored) {
  testing_support::LogCapture log;
  // Difficulties run from 0 to 53, so 54 of the 56 layers are kept and layer 54 is the first to be
  // refused.
  std::vector<Rows> layers(56, SegmentOf(2));
  Group group(SegmentType::End, MapText(layers));
  group.Load();
  EXPECT_EQ(group.BucketCount(), 54);
  EXPECT_TRUE(log.Contains("LVLD: ERROR: Encountered difficulty level 54 (MAX) segments in End's SegmentBucket "
                           "TextFile, which is above the maximum difficulty level specified in LevelDesigner of 53 (MAX)"));
}

// Load returns without reading the text, even though the text is valid; Loaded stays false, so
// this flag and not the presence of text tells whether buckets exist.
TEST(LevelFileParsing, AStartGroupIsNeverParsed) {
  Group group(SegmentType::Start, MapText({SegmentOf(3)}));
  const auto result = group.Load();
  EXPECT_FALSE(group.Loaded);
  EXPECT_EQ(group.BucketCount(), 0);
  EXPECT_EQ(result[0], 0);
}

TEST(LevelFileParsing, SegmentIdTextForms) {
  EXPECT_EQ(SegmentID(SegmentType::Level, 0).ToString(), "LevelA");
  EXPECT_EQ(SegmentID(SegmentType::End, 2).ToString(), "EndC");
  EXPECT_EQ(SegmentID(SegmentType::Level, 25).ToString(), "LevelZ");
  // Letters end at 25, so higher difficulties share one name. Log messages and texts built with
  // ToString cannot tell them apart, but DifficultyAsString gives the number.
  EXPECT_EQ(SegmentID(SegmentType::Level, 30).ToString(), "LevelMAX") << "never read past the alphabet";
  EXPECT_EQ(SegmentID(SegmentType::Start, 4).TypeAsInt(), 0);
  EXPECT_EQ(SegmentID(SegmentType::End, 12).DifficultyAsString(), "12");
}

// ---- Segment choice ----

TEST_F(LevelLoaderTest, LevelSegmentsArePlayedBackwardsAndCyclically) {
  // Four segments of different lengths, so that the length alone tells which one was picked. Join
  // takes them in play order: the first, with 3 rows, ends up at the bottom of the file as index
  // 3.
  LevelLoader::StoreBucketText(SegmentType::Level, MapText({Join({SegmentOf(3), SegmentOf(4), SegmentOf(5), SegmentOf(6)})}));
  LevelLoader::LoadBucketByType(SegmentType::Level, 1);
  LevelLoader::Reset();
  std::vector<int> picks;
  std::vector<int> lengths;
  for (int i = 0; i < 6; ++i) {
    LevelLoader::ChooseSegment(i, 0.0f, std::nullopt);
    picks.push_back(LevelLoader::ChosenSegmentIndex);
    lengths.push_back(LevelLoader::ChosenSegmentLength());
  }
  // The index counts down from the last segment and wraps from 0 to 3, so the fifth pick repeats
  // the first.
  EXPECT_EQ(picks, (std::vector<int>{3, 2, 1, 0, 3, 2}));
  EXPECT_EQ(lengths, (std::vector<int>{3, 4, 5, 6, 3, 4})) << "the file's bottom segment comes first";
  // Reset puts the countdown back to the bottom segment; without it the next pick would be index
  // 1.
  LevelLoader::Reset();
  LevelLoader::ChooseSegment(0, 0.0f, std::nullopt);
  EXPECT_EQ(LevelLoader::ChosenSegmentIndex, 3);
  EXPECT_EQ(LevelLoader::ChosenType, SegmentType::Level);
  EXPECT_FALSE(LevelLoader::ChosenSegmentCanFlip());
  EXPECT_EQ(LevelLoader::ChosenSegmentBucketLength(), 4);
}

// Counting down from the only index must wrap to 0 again and never leave the bucket.
TEST_F(LevelLoaderTest, AOneSegmentBucketAlwaysAnswersItsSegment) {
  LevelLoader::StoreBucketText(SegmentType::Level, MapText({SegmentOf(7)}));
  LevelLoader::LoadBucketByType(SegmentType::Level, 1);
  LevelLoader::Reset();
  for (int i = 0; i < 3; ++i) {
    LevelLoader::ChooseSegment(i, 0.0f, std::nullopt);
    EXPECT_EQ(LevelLoader::ChosenSegmentIndex, 0);
  }
}

TEST_F(LevelLoaderTest, TheEndSegmentComesFromTheWorldsLayerOrTheLastOne) {
  LevelLoader::StoreBucketText(SegmentType::Level, MapText({SegmentOf(7)}));
  LevelLoader::LoadBucketByType(SegmentType::Level, 12);
  // Three layers serve worlds 1 to 3 directly. The files are loaded once for world 12, and the
  // loop below changes only the world being played.
  LevelLoader::StoreBucketText(SegmentType::End, MapText({SegmentOf(3), SegmentOf(4), Join({SegmentOf(5), SegmentOf(9)})}));
  LevelLoader::LoadBucketByType(SegmentType::End, 12);
  struct Case {
    int world;
    int difficulty;
    int length;
  };
  // The third layer's first segment is its top one in the file, the 9-row segment.
  for (const Case& c : {Case{1, 0, 3}, Case{2, 1, 4}, Case{12, 11, 9}, Case{3, 2, 9}}) {
    SCOPED_TRACE(c.world);
    Play(c.world);
    LevelLoader::ChooseSegment(4, 0.0f, SegmentType::End);
    EXPECT_EQ(LevelLoader::ChosenType, SegmentType::End);
    EXPECT_EQ(LevelLoader::ChosenDifficulty, c.difficulty);
    EXPECT_EQ(LevelLoader::ChosenSegmentIndex, 0) << "the first segment of the layer";
    EXPECT_EQ(LevelLoader::ChosenSegmentLength(), c.length);
  }
  // A Level choice in world 12 asks for difficulty 11, which the single Level layer answers.
  Play(12);
  LevelLoader::ChooseSegment(1, 0.0f, std::nullopt);
  // ChosenDifficulty keeps the requested value and not that of the bucket that answered, so it
  // must not be used as a direct index into the buckets.
  EXPECT_EQ(LevelLoader::ChosenDifficulty, 11);
  EXPECT_EQ(LevelLoader::ChosenSegmentLength(), 7);
}

TEST_F(LevelLoaderTest, AStaleSegmentIndexIsLoggedAndReset) {
  LevelLoader::StoreBucketText(SegmentType::Level, MapText({Join({SegmentOf(3), SegmentOf(4)})}));
  LevelLoader::LoadBucketByType(SegmentType::Level, 1);
  // A forced index skips the usual countdown, so it can lie outside the bucket: only 0 and 1 exist
  // here.
  GameManager::Record().debugSegmentNum = 7;
  testing_support::LogCapture log;
  LevelLoader::ChooseSegment(1, 0.0f, std::nullopt);
  // The index itself is corrected and not just the lookup, so later reads through the Chosen
  // functions agree with each other.
  EXPECT_EQ(LevelLoader::ChosenSegmentIndex, 0);
  EXPECT_TRUE(log.Contains("Segment index 7 is outside Bucket LevelA's 2 segments"));
  ASSERT_NE(LevelLoader::ChosenSegment(), nullptr);
}

// Nothing is stored or loaded, so choosing must fail softly: the segment is null, its length is 0
// and the reason is logged.
TEST_F(LevelLoaderTest, ChoosingWithoutFilesLogsAndAnswersNoSegment) {
  testing_support::LogCapture log;
  LevelLoader::ChooseSegment(1, 0.0f, std::nullopt);
  EXPECT_EQ(LevelLoader::ChosenSegment(), nullptr);
  EXPECT_EQ(LevelLoader::ChosenSegmentLength(), 0);
  EXPECT_TRUE(log.Contains("No bucket of LevelA has been read"));
  // Asks before the run whether the world has its files, and names the missing file in the log, so
  // a caller need not wait for a null segment.
  EXPECT_FALSE(LevelLoader::CanBuildWorld());
  EXPECT_TRUE(log.Contains("World 1 cannot be played: its Level file (Buckets/Level1) was not found or not read"));
}

TEST_F(LevelLoaderTest, ADeveloperStartRowPicksTheSegmentHoldingIt) {
  // Set before Reset and ChooseSegment, since the start row replaces the usual first pick.
  GameManager::Record().debugStart = 12;  // segments in play order 5, 10, 8: row 12 lies 7 rows into the second
  LevelLoader::StoreBucketText(SegmentType::Level, MapText({Join({SegmentOf(5), SegmentOf(10), SegmentOf(8)})}));
  LevelLoader::LoadBucketByType(SegmentType::Level, 1);
  LevelLoader::Reset();
  LevelLoader::ChooseSegment(0, 0.0f, std::nullopt);
  // The three lengths differ, so 10 identifies the second segment. The five rows of the first are
  // subtracted from 12, and the remaining 7 is less than 10, so the search ends there.
  EXPECT_EQ(LevelLoader::ChosenSegmentLength(), 10);
  EXPECT_EQ(LevelLoader::ChosenSegmentStart(), 7);
}

}  // namespace
}  // namespace track_test
