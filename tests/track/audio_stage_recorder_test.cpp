// The audio-stage recorder: off it touches nothing; the stage-point text and its bad forms; recording on
// the wall clock one stage point per call; and the three exported files.

#include "track/get_ball_current_tile_by_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "track_fixture.h"
#include "support/process_reset.h"

namespace track_test {
namespace {

// Binary mode keeps the \r\n endings as they stand on disk, which the expectations below compare
// exactly. A file that is empty or can't be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Cuts after each \r\n and leaves the ending on the piece, so comparing a line also checks its
// ending. The body's last line has to end in \r\n as well.
std::vector<std::string> BodyLines(const std::string& body) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < body.size()) {
    const size_t end = body.find("\r\n", start);
    lines.push_back(body.substr(start, end + 2 - start));
    start = end + 2;
  }
  return lines;
}

// The recorder keeps its switch, stage points and recorded rows in static members, so each test
// starts and ends by forgetting them. The clock and the package folder are process-wide too: SetUp
// saves the previous ones and TearDown puts them back. Time moves only through Advance.
class AudioStageRecorderTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    // No test turns m_IsEnable back off by itself; the check of the shipped state relies on this
    // reset when another test has run earlier in the process.
    ProcessReset::Forget<GetBallCurrentTileByAudio>();
    m_clock = std::make_shared<engine::ManualClock>();
    m_previousClock = engine::Clock::Install(m_clock);
    m_previousPackage = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package.Path());
    GetBallCurrentTileByAudio::OutputFolder = m_output.Path();
    m_tile = NewTile();
  }
  void TearDown() override {
    ProcessReset::Forget<GetBallCurrentTileByAudio>();
    // BallAt writes into the shared game record, so the row goes back to 0 for the tests that
    // follow.
    GameManager::Record().ballRowNum = 0;
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousPackage);
    engine::Clock::Install(m_previousClock);
    TrackTest::TearDown();
  }
  // Steps add up: Advance(999) and then Advance(1501) stand at 2500 ms.
  void Advance(int milliseconds) { m_clock->SetUtcNow(m_clock->UtcNow() + std::chrono::milliseconds(milliseconds)); }
  // The ball's position is set while it stands on this row.
  void BallAt(int row) {
    // The row must be set before the update. The tile is the same in every call, so a recorded row
    // comes from the game record and not from the tile.
    GameManager::Record().ballRowNum = row;
    GetBallCurrentTileByAudio::UpdateGetRowByTime(m_tile);
  }

  testing_support::TempFolder m_package{"tr-line"};
  testing_support::TempFolder m_output{"tr-rec"};
  std::shared_ptr<engine::ManualClock> m_clock;
  std::shared_ptr<engine::Clock> m_previousClock;
  std::filesystem::path m_previousPackage;
  Tile* m_tile = nullptr;
};

TEST_F(AudioStageRecorderTest, SwitchedOffItReadsRecordsAndWritesNothing) {
  // A well-formed resource is in place, so the empty m_audioStageData after LoadMap is the work of
  // the switch and not of a missing file.
  m_package.Write("line.txt", "max:8\r\naudiolength:2000\r\nindexscount:2\r\n4\r\n8\r\n");
  ASSERT_FALSE(GetBallCurrentTileByAudio::m_IsEnable);  // the shipped state
  GetBallCurrentTileByAudio::LoadMap();
  EXPECT_FALSE(GetBallCurrentTileByAudio::m_audioStageData.has_value());
  // Even with stage points in memory, the switch stops recording and export.
  GetBallCurrentTileByAudio::m_audioStageData = AudioStageData::ReadTxt("max:8\nabc:2000\nx:1\n0\n");
  GetBallCurrentTileByAudio::StartPlay();
  // Stage point 0 is due at 0 / 8 * 2000 = 0 ms, so with the switch on row 40 would be recorded
  // here.
  Advance(5000);
  BallAt(40);
  EXPECT_TRUE(GetBallCurrentTileByAudio::m_rowNumList.empty());
  GetBallCurrentTileByAudio::ExportTileNumTxt();
  EXPECT_TRUE(std::filesystem::is_empty(m_output.Path()));
}

TEST_F(AudioStageRecorderTest, TheTextIsReadByPositionSkippingEmptyLinesAndWrittenBackInTheSameLayout) {
  // Without the empty lines and stray \r characters this leaves max:8, audiolength:2000,
  // whatever:2, 4 and 8. The third line is the count because of its place; its label is not looked
  // at.
  const AudioStageData data = AudioStageData::ReadTxt("max:8\n\r\naudiolength:2000\r\r\nwhatever:2\n\n4\r\n\n8");
  EXPECT_EQ(data.m_maxIndex, 8);
  EXPECT_EQ(data.m_audioLength, 2000);
  EXPECT_EQ(data.m_indexsCount, 2);
  EXPECT_EQ(data.m_indexs, (std::vector<int32_t>{4, 8}));
  // Writing uses the fixed labels, so "whatever" comes back as "indexscount", and the last line
  // gains its ending.
  EXPECT_EQ(AudioStageData::WriteTxt(data), "max:8\r\naudiolength:2000\r\nindexscount:2\r\n4\r\n8\r\n");
  // Lines past the announced count are not stage points.
  EXPECT_EQ(AudioStageData::ReadTxt("max:1\naudiolength:1\nindexscount:1\n5\n6\n").m_indexs, std::vector<int32_t>{5});
}

TEST_F(AudioStageRecorderTest, BadTextsAreLoggedAndKeepWhatReads) {
  struct Case {
    const char* text;
    int32_t max, length, count;
    std::vector<int32_t> points;
    const char* log;
  };
  // The count ends up as the number of points kept, not the number announced: 3 becomes 2 when the
  // text runs out. A bad point ends the reading, so the 9 after "x" is dropped too. A bad max
  // stays 0 and the lines after it are still read.
  const Case cases[] = {
      {"max:8\naudiolength:2000\nindexscount:3\n4\n8\n", 8, 2000, 2, {4, 8}, "stage point 3 is missing; 2 are kept"},
      {"max:8\naudiolength:2000\nindexscount:3\n4\nx\n9\n", 8, 2000, 1, {4}, "stage point 2 is not a whole number"},
      {"max:eight\naudiolength:2000\nindexscount:1\n4\n", 0, 2000, 1, {4}, "holds no max after ':'"},
      {"max 8\naudiolength:2000\n", 0, 2000, 0, {}, "has no stage-point count line"},
      {"", 0, 0, 0, {}, "has no max line"},
  };
  for (const Case& c : cases) {
    // A fresh capture per case keeps a message of an earlier case from satisfying this one.
    testing_support::LogCapture log;
    const AudioStageData data = AudioStageData::ReadTxt(c.text);
    EXPECT_EQ(data.m_maxIndex, c.max) << c.text;
    EXPECT_EQ(data.m_audioLength, c.length) << c.text;
    EXPECT_EQ(data.m_indexsCount, c.count) << c.text;
    EXPECT_EQ(data.m_indexs, c.points) << c.text;
    EXPECT_TRUE(log.Contains(c.log)) << c.text;
  }
}

TEST_F(AudioStageRecorderTest, SwitchedOnItRecordsOneStagePointPerCallOnTheWallClock) {
  GetBallCurrentTileByAudio::m_IsEnable = true;
  m_package.Write("line.txt", "max:8\naudiolength:2000\nindexscount:2\n4\n8\n");
  GetBallCurrentTileByAudio::LoadMap();
  ASSERT_TRUE(GetBallCurrentTileByAudio::m_audioStageData.has_value());
  EXPECT_EQ(GetBallCurrentTileByAudio::m_audioStageData->m_indexs, (std::vector<int32_t>{4, 8}));

  // A point is due at index / max * length after the start: 4 / 8 * 2000 = 1000 ms and 8 / 8 *
  // 2000 = 2000 ms.
  GetBallCurrentTileByAudio::StartPlay();
  Advance(999);
  BallAt(10);
  EXPECT_TRUE(GetBallCurrentTileByAudio::m_rowNumList.empty());  // stage point 4 is due at 1000 ms
  GetBallCurrentTileByAudio::UpdateGetRowByTime(nullptr);  // no tile: nothing
  Advance(1501);  // 2500 ms: both stage points have passed, one is recorded per call
  BallAt(31);
  EXPECT_EQ(GetBallCurrentTileByAudio::m_rowNumList, std::vector<int32_t>{31});
  // Row 31 went to stage point 4; this call gives row 32 to stage point 8, though the clock has
  // not moved in between.
  BallAt(32);
  BallAt(33);  // all recorded
  EXPECT_EQ(GetBallCurrentTileByAudio::m_rowNumList, (std::vector<int32_t>{31, 32}));

  // A new start records from its own start.
  GetBallCurrentTileByAudio::StartPlay();
  EXPECT_TRUE(GetBallCurrentTileByAudio::m_rowNumList.empty());
  // The clock already stood at 2500 ms when the second start was made, so 1000 ms more reaches
  // stage point 4 only if time is counted from that start.
  Advance(1000);
  BallAt(7);
  EXPECT_EQ(GetBallCurrentTileByAudio::m_rowNumList, std::vector<int32_t>{7});
}

TEST_F(AudioStageRecorderTest, ARecordWithoutUsableStagePointsRecordsNothing) {
  GetBallCurrentTileByAudio::m_IsEnable = true;
  for (const char* text : {"max:0\naudiolength:2000\nindexscount:1\n4\n",  // due at infinity
                           "max:8\naudiolength:2000\nindexscount:0\n"}) {
    GetBallCurrentTileByAudio::m_audioStageData = AudioStageData::ReadTxt(text);
    GetBallCurrentTileByAudio::StartPlay();
    Advance(1'000'000);
    BallAt(3);
    EXPECT_TRUE(GetBallCurrentTileByAudio::m_rowNumList.empty()) << text;
  }
  // No resource: logged, nothing loaded, and the run's calls stay harmless.
  testing_support::LogCapture log;
  // The loop above left stage points in memory; they are cleared so that the check after LoadMap
  // shows what the failed load itself leaves.
  GetBallCurrentTileByAudio::m_audioStageData.reset();
  GetBallCurrentTileByAudio::LoadMap();
  EXPECT_TRUE(log.Contains("GBTA: ERROR: no text resource \"line\""));
  EXPECT_FALSE(GetBallCurrentTileByAudio::m_audioStageData.has_value());
  GetBallCurrentTileByAudio::StartPlay();
  BallAt(3);
  EXPECT_TRUE(GetBallCurrentTileByAudio::m_rowNumList.empty());
}

TEST_F(AudioStageRecorderTest, TheExportWritesBothRowListsAndAMarkedLevelBodyForTheWorld) {
  GetBallCurrentTileByAudio::m_IsEnable = true;
  Play(12);
  // Covers both ends of the valid range (0 and 1699), a plain row, a duplicate and a row past the
  // end.
  GetBallCurrentTileByAudio::m_rowNumList = {0, 1699, 1685, 0, 5000};
  testing_support::LogCapture log;
  GetBallCurrentTileByAudio::ExportTileNumTxt();
  EXPECT_TRUE(log.Contains("rowNum\r\n0\r\n1699\r\n"));
  EXPECT_TRUE(log.Contains("recorded row 5000 lies outside"));
  EXPECT_EQ(ReadFile(m_output.Path() / "rowNum.txt"), "0\r\n1699\r\n1685\r\n0\r\n5000\r\n");
  // The second list holds 1699 - row: 1685 gives 14 and 5000 gives -3301. The row outside the
  // level stays in both lists; only the level body leaves it out.
  EXPECT_EQ(ReadFile(m_output.Path() / "rowNum2.txt"), "1699\r\n0\r\n14\r\n1699\r\n-3301\r\n");
  const std::vector<std::string> lines = BodyLines(ReadFile(m_output.Path() / "level12.txt"));
  ASSERT_EQ(lines.size(), 1700u);
  EXPECT_EQ(lines[0], "182,182,2,182,182,\r\n");  // row 1699 on a start line
  EXPECT_EQ(lines[14], "0,0,2,0,0,\r\n");          // row 1685 on a plain line
  EXPECT_EQ(lines[1699], "0,0,2,0,0,\r\n");        // row 0, recorded twice, marked once
  EXPECT_EQ(lines[15], "182,182,182,182,182,\r\n");
  EXPECT_EQ(lines[1698], "0,0,1,0,0,\r\n");
  int marked = 0;
  // The commas in the pattern keep the 2 inside 182 from counting. Five recorded rows give three
  // marks: one is a repeat and one is out of range.
  for (const auto& line : lines) marked += line.find(",2,") != std::string::npos;
  EXPECT_EQ(marked, 3);

  // Nothing recorded: empty row files and a body of pure templates, replacing the earlier ones.
  GetBallCurrentTileByAudio::m_rowNumList.clear();
  GetBallCurrentTileByAudio::ExportTileNumTxt();
  EXPECT_EQ(ReadFile(m_output.Path() / "rowNum.txt"), "");
  EXPECT_EQ(ReadFile(m_output.Path() / "level12.txt"), GetBallCurrentTileByAudio::BuildLevelBody({}));
  // The comparison above uses BuildLevelBody on both sides, so this checks separately that a body
  // without rows carries no mark.
  EXPECT_EQ(ReadFile(m_output.Path() / "level12.txt").find(",2,"), std::string::npos);
}

}  // namespace
}  // namespace track_test
