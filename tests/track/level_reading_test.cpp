// Reading a world's level files from the package, the read and load gates, and the checkpoint rewrite.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "level_text.h"
#include "run/game_manager.h"
#include "save/system_safety.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "track/grid_data.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track_fixture.h"

namespace track_test {
namespace {

// Level and End files of the worlds a test writes, served as the package.
class LevelReadingTest : public TrackTest {
 protected:
  // The folder served so far is saved before SetFolder replaces it, because TearDown has to put it
  // back.
  void SetUp() override {
    TrackTest::SetUp();
    LevelDesigner::InitWorldRhythms();
    m_previousPackage = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package.Path());
  }
  void TearDown() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousPackage);
    // The loader's groups outlive the test. A run start whose world and start row match the last
    // read does not read again, so a group left here could hide the next test's files.
    LevelLoader::Clear();
    TrackTest::TearDown();
  }

  // Files carry the .txt ending on disk, while the loader's messages name them without it, as in
  // Buckets/Level7. The Level text is enciphered because the loader deciphers it; WriteEnd stores
  // its text as it stands.
  void WriteLevel(int world, const std::string& plain) {
    m_package.Write("Buckets/Level" + std::to_string(world) + ".txt", *SystemSafety::StringEncryptByDES(plain));
  }
  void WriteEnd(int world, const std::string& plain) {
    m_package.Write("Buckets/End" + std::to_string(world) + ".txt", plain);
  }
  // Gives the read and the load the same restart flag and row. The groups outlast the Reset, so a
  // test can inspect them afterwards.
  void StartRun(bool restart, int row) {
    LevelLoader::ReadLevelBuckets(restart, row);
    LevelLoader::LoadLevelBuckets(restart, row);
    LevelLoader::Reset();
  }
  // Looks at the first bucket of the Level group, so that group must have been stored. Lengths
  // come in the reverse of play order: segments of 10 and then 15 rows give {15, 10}.
  std::vector<int> LevelSegmentLengths() {
    std::vector<int> out;
    for (const auto& s : LevelLoader::Group(SegmentType::Level)->segmentBuckets.at(0)->Segments) out.push_back(s.Rows());
    return out;
  }

  testing_support::TempFolder m_package{"tr-levels"};
  std::filesystem::path m_previousPackage;
};

// Segments starting (in play order) at rows 0, 40, 90, 150 and 230 of a 300-row level.
Rows ThreeHundredRows() {
  return Join({SegmentOf(40), SegmentOf(50), SegmentOf(60), SegmentOf(80), SegmentOf(70)});
}

TEST_F(LevelReadingTest, ARunStartReadsTheWorldsEncipheredLevelAndPlainEndFile) {
  Play(7);
  WriteLevel(7, MapText({Join({SegmentOf(10), SegmentOf(15)})}));
  WriteEnd(7, MapText({SegmentOf(6)}));
  StartRun(false, 0);
  ASSERT_NE(LevelLoader::Group(SegmentType::Level), nullptr);
  EXPECT_EQ(LevelSegmentLengths(), (std::vector<int>{15, 10}));
  EXPECT_TRUE(LevelLoader::CanBuildWorld());
  EXPECT_FALSE(engine::Resources::Instance().IsCached("Buckets/Level7")) << "the resource is released after reading";
}

TEST_F(LevelReadingTest, AMissingFileIsReportedAndTheWorldRefused) {
  Play(3);
  // The Level file is good here, so the refusal comes from the absent End file alone: a world
  // needs both.
  WriteLevel(3, MapText({SegmentOf(10)}));
  testing_support::LogCapture log;
  StartRun(false, 0);
  EXPECT_TRUE(log.Contains("LVLD: WARNING: Found NO buckets of type End\n  Directory searched: Buckets/\n  First name "
                           "tried: Buckets/End3"));
  EXPECT_FALSE(LevelLoader::CanBuildWorld());
  EXPECT_TRUE(log.Contains("World 3 cannot be played: its End file (Buckets/End3) was not found or not read"));
}

TEST_F(LevelReadingTest, AnUndecipherableLevelFileIsNotStored) {
  Play(4);
  m_package.Write("Buckets/Level4.txt", "not base64 at all");
  WriteEnd(4, MapText({SegmentOf(6)}));
  testing_support::LogCapture log;
  StartRun(false, 0);
  EXPECT_EQ(LevelLoader::Group(SegmentType::Level), nullptr);
  EXPECT_TRUE(log.Contains("Buckets/Level4 could not be deciphered"));
  EXPECT_FALSE(LevelLoader::CanBuildWorld());
}

TEST_F(LevelReadingTest, AFileBeyondTheBoundsIsRefusedWholeWithALogLineInEveryBuild) {
  struct Row {
    const char* name;
    std::vector<Rows> layers;
    const char* holds;
  };
  // The first case breaks the total of 20000 rows as well, yet the message names the segment
  // limit. The others break one limit apiece: 21 segments of 1000 rows make 21000 rows, while 1001
  // segments of 2 rows make just 2002.
  const Row rows[] = {
      {"one segment of 200,000 rows", {SegmentOf(200000)}, "a segment of more than 1000 rows"},
      {"one segment just over the bound", {SegmentOf(LevelLoader::MaxSegmentRows + 1)}, "a segment of more than 1000 rows"},
      {"more rows than a file holds", {Join(std::vector<Rows>(21, SegmentOf(1000)))}, "more than 20000 rows"},
      {"more segments than a file holds", {Join(std::vector<Rows>(1001, SegmentOf(2)))}, "more than 1000 segments"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The cases share world 5 and row 0, so without this the loader could take the start as
    // unchanged and skip the read.
    LevelLoader::Clear();
    Play(5);
    WriteLevel(5, MapText(row.layers));
    WriteEnd(5, MapText({SegmentOf(6)}));
    testing_support::LogCapture log(false);  // the gate as a release build sets it
    StartRun(false, 0);
    EXPECT_EQ(LevelLoader::Group(SegmentType::Level), nullptr);
    EXPECT_TRUE(log.Contains(std::string("LVLD: ERROR: Buckets/Level5 is refused: it holds ") + row.holds +
                             " (a level file holds at most 20000 rows, 1000 segments and 1000 rows in one segment)"))
        << (log.Lines().empty() ? "nothing logged" : log.Lines().front().text);
    EXPECT_FALSE(LevelLoader::CanBuildWorld());
    EXPECT_TRUE(log.Contains("LVLD: ERROR: World 5 cannot be played: its Level file (Buckets/Level5) was not found or not read"));
  }
}

TEST_F(LevelReadingTest, TheLargestFileWithinTheBoundsIsRead) {
  Play(5);
  // 20 segments of 1000 rows land exactly on the 20000-row limit, so both row limits are
  // inclusive.
  WriteLevel(5, MapText({Join(std::vector<Rows>(20, SegmentOf(LevelLoader::MaxSegmentRows)))}));
  WriteEnd(5, MapText({SegmentOf(6)}));
  StartRun(false, 0);
  ASSERT_NE(LevelLoader::Group(SegmentType::Level), nullptr);
  EXPECT_EQ(LevelSegmentLengths().size(), 20u);
  EXPECT_TRUE(LevelLoader::CanBuildWorld());
}

TEST_F(LevelReadingTest, ALevelWithUnreadableCellsSaysOnceInEveryBuildThatItIsPlayedInPart) {
  Play(6);
  // Three segments in play order; a code that names no tile in the first one's fifth row, which the file
  // lists last.
  Rows level = Join({SegmentOf(10), SegmentOf(10), SegmentOf(10)});
  // Play row 4 of 30 is printed on the 26th line. Reading from the top, the loader has passed play
  // rows 29 to 10, two whole segments, before it meets this cell.
  level[4][1] = 48;
  WriteLevel(6, MapText({level}));
  WriteEnd(6, MapText({SegmentOf(6)}));
  testing_support::LogCapture log(false);  // the gate as a release build sets it
  StartRun(false, 0);
  ASSERT_TRUE(LevelLoader::CanBuildWorld());
  EXPECT_EQ(LevelSegmentLengths().front(), 10) << "the segments read before the bad cell stay";
  EXPECT_EQ(log.Count("LVLD: WARNING: World 6's Level file was read in part: 1 of its 1 layers stop at a cell or row "
                      "that cannot be read, and only the segments before it are played"),
            1u)
      << (log.Lines().empty() ? "nothing logged" : log.Lines().front().text);
  EXPECT_TRUE(log.Contains("contains an INVALID tile value of 48"))
      << (log.Lines().empty() ? "nothing logged" : log.Lines().front().text);
}

TEST_F(LevelReadingTest, ReadsHappenOnlyWhenTheWorldOrTheStartRowChanges) {
  WriteLevel(1, MapText({ThreeHundredRows()}));
  WriteEnd(1, MapText({SegmentOf(6)}));
  WriteLevel(2, MapText({SegmentOf(20)}));
  WriteEnd(2, MapText({SegmentOf(6)}));
  struct Step {
    int world;
    bool restart;
    int row;
    bool reads;
  };
  // The first step reads because nothing is stored, and repeating the same world and row does not.
  // Going from row 0 to 57 or back reads again, and so does a change of world: the last step
  // differs from the one before in its world alone.
  const Step steps[] = {
      {1, false, 0, true},  {1, false, 0, false}, {1, true, 57, true}, {1, true, 57, false},
      {1, false, 0, true},  {2, false, 0, true},  {2, true, 57, true}, {1, true, 57, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.world) + (s.restart ? " restart at " : " start at ") + std::to_string(s.row));
    Play(s.world);
    // A group read afresh carries the layer's own type again.
    if (auto* group = LevelLoader::Group(SegmentType::Level)) group->segmentBuckets.at(0)->type = "kept";
    StartRun(s.restart, s.row);
    ASSERT_NE(LevelLoader::Group(SegmentType::Level), nullptr);
    // The mark set before the start survives when the stored group is reused and is lost when a
    // read replaces it.
    EXPECT_EQ(LevelLoader::Group(SegmentType::Level)->segmentBuckets.at(0)->type != "kept", s.reads);
    EXPECT_TRUE(LevelLoader::Group(SegmentType::Level)->Loaded);
  }
}

TEST_F(LevelReadingTest, ACheckpointRestartMergesEverySegmentBeforeTheStartRow) {
  WriteLevel(1, MapText({ThreeHundredRows()}));
  WriteEnd(1, MapText({SegmentOf(6)}));
  // Row 100 lies in the segment covering rows 90 to 149. That segment and the two before it become
  // one of 40 + 50 + 60 = 150 rows; the segments of 80 and 70 rows stay apart.
  StartRun(true, 100);
  // Bottom of the file first: the merged segment holds rows 0 to 149.
  EXPECT_EQ(LevelSegmentLengths(), (std::vector<int>{70, 80, 150}));
  LevelLoader::ChooseSegment(0, 0.0f, std::nullopt);
  const LevelLoader::Segment* merged = LevelLoader::ChosenSegment();
  ASSERT_NE(merged, nullptr);
  ASSERT_EQ(merged->Rows(), 150);
  // File order: row 149 of the grid is play row 0.
  for (int playRow : {0, 50, 99}) {
    // Rows before the start row come back as 0 in all five columns. Row 0 held a start marker in
    // column 2, which is cleared with the ground.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(merged->Tile(149 - playRow, c), 0) << playRow;
  }
  EXPECT_EQ(merged->Tile(149 - 100, 0), 1);

  // The tracker then counts from the ball's row inside the merged segment, not from its row 2.
  SegmentTracker::Reset();
  SegmentTracker::AddSegment(0, SegmentType::Level, 0, 2, 150, 0.0f, 3, false);
  // Counted from row 2, the segment would have 150 - 2 = 148 rows left; from row 103 it has 150 -
  // 103 = 47.
  SegmentTracker::StartAtRow(103);
  EXPECT_EQ(SegmentTracker::RowsLeftThisSegment(), 47);
}

TEST(GridDataTest, ParsesAndPrintsBackTheSameGrid) {
  const std::string text = MapText({Join({SegmentOf(3), Rows{{0, 2, 0, 2, 0}}, SegmentOf(2)})});
  GridData grid(text);
  EXPECT_EQ(grid.m_width, 5);
  // MapText writes height=0 in the header, so the 6 comes from the data lines: 3 + 1 + 2.
  EXPECT_EQ(grid.m_height, 6);
  EXPECT_EQ(grid.m_tilewidth, 64);
  EXPECT_EQ(grid.m_orientation, "orthogonal");
  EXPECT_EQ(grid.m_type, "Tile Layer 1");
  EXPECT_EQ(grid.At(0, 2), 182) << "row 0 is the bottom line";
  EXPECT_EQ(grid.At(3, 1), 2);
  std::string printed;
  grid.Save(printed);
  GridData again(printed);
  EXPECT_EQ(again.m_data, grid.m_data);
  EXPECT_EQ(again.m_height, 6);
}

TEST(GridDataTest, SavePrintsTheTopRowFirstEachCodeFollowedByAComma) {
  // These data lines end without a comma and the print adds one, so a rewrite keeps the cells but
  // not the exact text.
  GridData grid("[header]\nwidth=5\nheight=2\ntilewidth=1\ntileheight=1\norientation=o\n[tilesets]\ntileset=t\n"
                "[layer]\ntype=L\ndata=\n0,2,0,2,0\n1,1,1,1,1\n");
  std::string printed;
  grid.Save(printed);
  EXPECT_EQ(printed,
            "[header]\nwidth=5\nheight=2\ntilewidth=1\ntileheight=1\norientation=o\n[tilesets]\ntileset=t\n"
            "[layer]\ntype=L\ndata=\n0,2,0,2,0,\n1,1,1,1,1,\n");
}

TEST(GridDataTest, ShortAndNonNumericLinesDoNotStopTheRewrite) {
  testing_support::LogCapture log(false);
  // Rows count from the bottom: the short line on top is row 2, the line with the letter is row 1
  // and the full line is row 0. The second header supplies the width that the first could not.
  GridData grid("[header]\nwidth=x\n[header]\nwidth=5\n[layer]\ndata=\n1,1\n1,a,1,1,1\n1,1,1,1,1\n");
  ASSERT_EQ(grid.m_height, 3);
  EXPECT_EQ(grid.At(2, 0), 1);
  EXPECT_EQ(grid.At(2, 1), 1);
  EXPECT_EQ(grid.At(2, 2), 0) << "a missing cell reads as 0";
  EXPECT_EQ(grid.At(1, 1), 0) << "a non-numeric cell reads as 0";
  EXPECT_TRUE(log.Contains("数据错误!"));
  // Clears rows 0 and 1 and leaves row 2: the limit itself is excluded.
  grid.ClearRowsBelow(2);
  EXPECT_EQ(grid.At(1, 0), 0);
  EXPECT_EQ(grid.At(2, 0), 1);
  grid.ClearRowsBelow(50);  // more rows than the grid has
  EXPECT_EQ(grid.At(2, 0), 0);
  GridData none("no sections at all\n");
  EXPECT_EQ(none.m_height, 0);
}

struct HeaderCase {
  const char* name;
  const char* header;
  bool refused;
};

class GridDataHeaderTest : public testing::TestWithParam<HeaderCase> {};

// A header's numbers are bounded before anything is allocated from them.
TEST_P(GridDataHeaderTest, OutOfBoundsHeadersAreRefusedWhole) {
  const HeaderCase& c = GetParam();
  testing_support::LogCapture log(false);
  GridData grid(std::string("[header]\n") + c.header + "\n[layer]\ndata=\n1,1,1,1,1\n2,2,2,2,2\n");
  EXPECT_EQ(grid.Refused(), c.refused);
  if (c.refused) {
    EXPECT_TRUE(grid.m_data.empty());
    EXPECT_EQ(grid.m_width, 0);
    EXPECT_TRUE(log.Contains("GRID: ERROR: a map of")) << testing::PrintToString(log.Texts());
  } else {
    // An accepted header's height is not the row count: FiveColumns states 528 and still gets 2
    // rows, one per data line.
    EXPECT_EQ(grid.m_height, 2);
    EXPECT_EQ(grid.At(0, 0), 2);
  }
}

// Width 32 is the last one accepted, as 33 is refused, and a height of 100000 still passes. For
// HugeWidth and HugeHeight, width times height goes past a 32-bit int, so the numbers must be
// checked before such a product is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridDataHeaderTest,
    testing::Values(HeaderCase{"FiveColumns", "width=5\nheight=528", false},
                    HeaderCase{"WidestAllowed", "width=32\nheight=100000", false},
                    HeaderCase{"HugeWidth", "width=2000000000\nheight=2", true},
                    HeaderCase{"JustTooWide", "width=33\nheight=2", true},
                    HeaderCase{"HugeHeight", "width=5\nheight=2147483647", true},
                    HeaderCase{"NegativeHeight", "width=5\nheight=-1", true}),
    [](const testing::TestParamInfo<HeaderCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace track_test
