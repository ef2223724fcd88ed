// The track board streaming a world's segments through the geometry pools.

#include "track/smart_board.h"

#include <gtest/gtest.h>

#include <vector>

#include "level_text.h"
#include "render/pools/buffer_manager.h"
#include "track/geometry_pools.h"
#include "support/log_capture.h"
#include "support/pools_package.h"
#include "support/world_lengths.h"
#include "track/level_constructor.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "run/track_run_services.h"
#include "track/track_run_services.h"
#include "track_fixture.h"

namespace track_test {
namespace {

// Segments are built from map text, so each test picks their lengths and can count rows by hand.
// The board and the finish are reached through globals that point into this fixture.
class SmartBoardTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    LevelDesigner::InitWorldRhythms();
    m_package.Use();
    GameManager::Record().board = &m_board;
    GameManager::Record().ballRowNum = 0;
    BoardFinish::Install(&m_finish);
    // The board tells the run where the world ends through the run's own side.
    TrackRunServices::Install(&RunSideForTrack());
  }
  // GoogleTest makes a new fixture for each test, so the record's board pointer and the installed
  // finish would dangle if they outlived this method.
  void TearDown() override {
    TrackRunServices::Reset();
    BoardFinish::Reset();
    GameManager::Record().board = nullptr;
    GameManager::Record().ballRowNum = 0;
    GameManager::Record().ballTilePosition = {};
    GeometryPools::Install(nullptr);
    LevelLoader::Clear();
    m_lengths.Restore();
    TrackTest::TearDown();
  }

  // Level segments in play order and one End segment; the world's length in rows.
  void World(const std::vector<int>& levelRows, int endRows, int worldLength) {
    // A world length well above the rows a test builds keeps the End segment away; a shorter one,
    // such as 100 for {60, 45}, brings it in.
    m_lengths.Set(worldLength);
    std::vector<Rows> segments;
    for (int rows : levelRows) segments.push_back(SegmentOf(rows));
    LevelLoader::StoreBucketText(SegmentType::Level, MapText({Join(segments)}));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::StoreBucketText(SegmentType::End, MapText({SegmentOf(endRows)}));
    LevelLoader::LoadBucketByType(SegmentType::End, 1);
    LevelLoader::Reset();
  }

  // The root pool of the package.
  BufferManager::GeoBuffer& Roots() { return *BufferManager::geoBuffers().Find(PrefabName::Root); }

  testing_support::PoolsPackage m_package;
  SmartBoard m_board;
  // Stays -1 until the board shows its finish, so a missing call can be told from row 0.
  int m_finishRow = -1;
  // The finish wall as the board reaches it: the row it is shown at.
  struct Finish final : BoardFinish {
    explicit Finish(int& row) : row(row) {}
    void ShowFinishAt(int tileDistance) const override { row = tileDistance; }
    int& row;
  };
  Finish m_finish{m_finishRow};
  testing_support::WorldLengths m_lengths;
};

// Board rows run through all segments, while a slot counts from its segment's first row: with
// lengths 30, 20 and 40, row 45 is 45 - 30 = 15 in slot 1, and row 50 is row 0 of slot 2. Row 90
// is one past the end and sets the slot to -1.
TEST_F(SmartBoardTest, RowsAreAddressedAcrossSegments) {
  World({30, 20, 40}, 5, 1000);
  m_board.Reset();  // the pools display rows 0 to 25: the first segment
  ASSERT_EQ(m_board.Length, 30);
  m_board.AddSegment();
  m_board.AddSegment();
  EXPECT_EQ(m_board.Length, 90);
  int slot = 0;
  int row = 0;
  ASSERT_TRUE(m_board.CanGetRowNumFrom(45, slot, row));
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(row, 15);
  ASSERT_TRUE(m_board.CanGetRowNumFrom(50, slot, row));
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(m_board.CanGetRowNumFrom(90, slot, row));
  EXPECT_EQ(slot, -1);
  Tile* tile = m_board.Get(45, 3);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->Index, MathUtils::IntTrio(1, 15, 3));
  EXPECT_EQ(m_board.Get(1, 15, 3), tile);
  EXPECT_FLOAT_EQ(tile->position.y, 45.5f);
  int ahead = 0;
  int behind = 0;
  ASSERT_TRUE(m_board.CanCountTotalRowsAround(45, ahead, behind));
  // Ahead counts to the end of the board, 90 - 1 - 45 = 44, but behind counts from the start of
  // the row's own segment, 45 - 30 = 15.
  EXPECT_EQ(ahead, 44);
  EXPECT_EQ(behind, 15);
  EXPECT_FLOAT_EQ(SegmentTracker::GetSegmentOffset(2), 50.0f);
}

// Slot 1 starts at row 30, so row 33 is three rows in and drops nothing, while row 34 is four rows
// in and sets the drop off.
TEST_F(SmartBoardTest, TheOldestSegmentIsDroppedFourRowsIntoALaterOne) {
  World({30, 20, 40}, 5, 1000);
  m_board.Reset();
  m_board.AddSegment();
  m_board.AddSegment();
  Tile* first = m_board.Get(10, 0);
  Tile* kept = m_board.Get(34, 2);
  m_board.UpdateCurrentSegment(10);
  EXPECT_EQ(m_board.SegmentsShifted(), 0) << "ten rows into slot 0 drops nothing";
  m_board.UpdateCurrentSegment(33);
  EXPECT_EQ(m_board.SegmentsShifted(), 0);
  EXPECT_EQ(m_board.CurrentSegmentIndex, 1);
  m_board.UpdateCurrentSegment(34);
  EXPECT_EQ(m_board.SegmentsShifted(), 1);
  // Row numbers do not move with the slots: the 30 dropped rows are remembered, so row 34 is still
  // found although its segment now sits in slot 0. The three-part address keeps the segment number
  // 1 for the same tile.
  EXPECT_EQ(m_board.RowsShifted(), 30);
  EXPECT_EQ(m_board.CurrentSegmentIndex, 0);
  EXPECT_TRUE(first->IsReset()) << "the dropped tiles are free again";
  EXPECT_FALSE(m_board.IsRowValid(29));
  EXPECT_EQ(m_board.Get(29, 0), nullptr);
  EXPECT_EQ(m_board.Get(1, 4, 2), kept) << "segment addresses survive the shift";
  EXPECT_EQ(m_board.Get(34, 2), kept);
}

// The first 60 rows cover the starting display, and the next 45 bring the board to 105, past the
// length of 100. The same AddSegment call therefore also appends the 12 End rows: 105 + 12 = 117,
// with 116 as the last row.
TEST_F(SmartBoardTest, TheEndSegmentFollowsTheSegmentReachingTheWorldsLength) {
  World({60, 45}, 12, 100);
  m_board.Reset();
  m_board.AddSegment();
  EXPECT_TRUE(m_board.WorldIsFinished);
  // The End segment's first row is 105; the finish is shown one row further.
  EXPECT_EQ(m_finishRow, 106);
  EXPECT_EQ(m_board.Length, 117);
  EXPECT_EQ(m_board.FinalRow, 116);
  EXPECT_EQ(GameManager::WorldEndLength, 12);
  EXPECT_EQ(GameManager::ExitPortalRow, 116);
  EXPECT_EQ(SegmentTracker::LatestSegmentID.Type, SegmentType::End);
  EXPECT_TRUE(m_board.RowIsWithinWorld(116));
  EXPECT_TRUE(m_board.RowIsNotWithinWorld(117));
  m_board.AddSegment();
  EXPECT_EQ(m_board.Length, 117) << "a finished world grows no more";
  BufferManager::DisplayRow(117);
  EXPECT_EQ(m_board.Length, 117);
}

// A length of 2000 keeps the End segment out of these 300 steps. The ball's row is recorded before
// each display, as DisplayRow is given no row here.
TEST_F(SmartBoardTest, TheBoardStreamsAheadOfTheBallAndReusesDroppedTiles) {
  World({30, 20, 40}, 5, 2000);
  m_board.Reset();
  for (int ball = 0; ball < 300; ++ball) {
    GameManager::Record().ballRowNum = ball;
    GameManager::Record().ballTilePosition.y = ball;
    BufferManager::DisplayRow();
    m_board.UpdateCurrentSegment(ball);
    SegmentTracker::OnMoveForward();
    ASSERT_TRUE(m_board.IsRowValid(ball + BufferManager::RowsToBufferAhead)) << ball;
  }
  // Three are enough: the segment just left, kept until the ball is four rows into the next, the
  // one under the ball, and the one holding the rows ahead.
  EXPECT_LE(m_board.SegmentsInUse(), 3);
  EXPECT_EQ(Roots().RootsInUseSkipped(), 0) << "roots of dropped segments are free again when their turn comes";
  EXPECT_EQ(Roots().ReuseTrips(), 0);
  EXPECT_GT(SegmentTracker::CurrentSegmentCount, 8);
}

// The bucket's single two-row segment is used again and again: rows 0 to 25 take 26 / 2 = 13, and
// twelve more fill the 25 slots. Another one needs the oldest shifted out, so the count stays at
// 25.
TEST_F(SmartBoardTest, ATwentySixthSegmentDropsTheOldestFirst) {
  World({2}, 2, 1000);
  m_board.Reset();  // 2-row segments up to row 25: 13 of them
  ASSERT_EQ(m_board.SegmentsInUse(), 13);
  for (int i = 0; i < 12; ++i) m_board.AddSegment();
  ASSERT_EQ(m_board.SegmentsInUse(), 25);
  testing_support::LogCapture log;
  m_board.AddSegment();
  EXPECT_TRUE(log.Contains("SMBD: WARNING: Ran out of Segment Space!  Shifting down segments to make room at end"));
  EXPECT_EQ(m_board.SegmentsInUse(), 25);
  EXPECT_EQ(m_board.SegmentsShifted(), 1);
  // The ball never left slot 0, so dropping that slot takes the current index from 0 to -1.
  EXPECT_EQ(m_board.CurrentSegmentIndex, -1);
  EXPECT_EQ(m_board.CurrentWidth(), 5) << "no current segment answers the track's width";
}

// The first checks run on a board that was never reset and has no segments, where the width falls
// back to 5. After the reset, ten-row segments fill slots 0 to 2, which makes slot 7 and row 12 of
// slot 0 bad addresses.
TEST_F(SmartBoardTest, BadAddressesAnswerNothing) {
  testing_support::LogCapture log;
  EXPECT_EQ(m_board.CurrentSegment(), nullptr);
  EXPECT_TRUE(log.Contains("SMBD: ERROR: Attempt to get CurrentBoard when allBoards is null"));
  EXPECT_EQ(m_board.Get(0, 0), nullptr);
  EXPECT_EQ(m_board.CurrentWidth(), 5);
  World({10}, 5, 1000);
  m_board.Reset();
  log.Clear();
  EXPECT_EQ(m_board.Get(3, 7), nullptr) << "a column past the width is silently empty";
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(m_board.Get(3, -1), nullptr);
  EXPECT_EQ(m_board.Get(7, 0, 0), nullptr);
  EXPECT_TRUE(log.Contains("SMBD: error trying to get tile 0, 0 from board 7 (based on indicdes (7: 0, 0)"));
  m_board.Set(0, 12, 0, nullptr);
  EXPECT_TRUE(log.Contains("SMBD: error trying to set tile 12, 0 from board 0"));
  EXPECT_TRUE(m_board.IsNull(0, 12, 0));
  EXPECT_FALSE(m_board.IsValid(MathUtils::IntTrio(0, 3, 5)));
  EXPECT_TRUE(m_board.IsNotNull(MathUtils::IntTrio(0, 3, 4)));
  m_board.UpdateCurrentSegment(5000);
  EXPECT_TRUE(log.Contains("SMBD: ERROR: Attempt to update Board to board number to an invalid number"));
  m_board.CurrentSegmentIndex = 30;
  EXPECT_EQ(m_board.CurrentSegment(), nullptr);
  EXPECT_TRUE(log.Contains("(value was 30, which was outside range of boards 0 to 24"));
}

TEST_F(SmartBoardTest, ANewRunLeavesNoObjectsOfThePreviousOne) {
  World({30}, 5, 1000);
  m_board.Reset();
  engine::Transform* firstWorld = LevelConstructor::worldParent.Get();
  ASSERT_NE(firstWorld, nullptr);
  EXPECT_EQ(firstWorld->GetGameObject()->Name(), "_World");
  BufferManager::Reclaim(false);
  LevelLoader::Reset();
  m_board.Reset();
  EXPECT_NE(LevelConstructor::worldParent.Get(), firstWorld);
  EXPECT_EQ(Roots().RootsInUseSkipped(), 0) << "the finish's reclaim freed every root of the first run";
  // The lookup follows the end of frame, so an object whose destruction is put off until then
  // counts as gone.
  m_scene->RunEndOfFrame();
  EXPECT_EQ(engine::GameObject::Find("_WorldOLD"), nullptr);
}

// One 150-row segment covers the starting display. Rows left are counted from the recorded ball
// row, 150 - 103 = 47, and not from the argument, which would give 50.
TEST_F(SmartBoardTest, ACheckpointRestartCountsFromTheBallsRow) {
  World({150, 80}, 5, 1000);
  GameManager::Record().ballRowNum = 103;  // the checkpoint row; the board displays from three rows behind it
  m_board.ArchivingReset(100);
  EXPECT_EQ(m_board.Length, 150);
  EXPECT_EQ(SegmentTracker::RowsLeftThisSegment(), 47);
}

// A section spreads from its first tile to the neighbours but stops at the segment's edge. Three
// rows of five columns give 15 tiles, although another segment follows on the board.
TEST_F(SmartBoardTest, SectionsOnTheBoardStayInTheirSegment) {
  World({3, 3}, 5, 1000);
  m_board.Reset();
  ASSERT_GE(m_board.SegmentsInUse(), 2);
  LevelConstructor::Section section = LevelConstructor::GetTileSection(MathUtils::IntTrio(0, 1, 2));
  EXPECT_EQ(section.Length(), 15);
  for (int i = 0; i < section.Length(); ++i) EXPECT_EQ(section.ToArray()[static_cast<size_t>(i)].x, 0);
  EXPECT_EQ(section.Item(0), MathUtils::IntTrio(0, 1, 2));
  EXPECT_EQ(section.Item(1), MathUtils::IntTrio(0, 2, 2)) << "Top is searched first";
  std::vector<Tile*> row{m_board.Get(0, 1, 1), m_board.Get(0, 1, 2)};
  const LevelConstructor::Section around = LevelConstructor::GetSectionAdjacents(row);
  // Each tile adds the cells above, below, left and right of it: four for column 1 and four for
  // column 2, none shared, which makes 8.
  EXPECT_EQ(around.Length(), 8) << "the two tiles themselves are neighbours of each other";
  EXPECT_TRUE(around.Contains(MathUtils::IntTrio(0, 1, 3)));
  EXPECT_FALSE(around.Contains(MathUtils::IntTrio(0, 3, 1))) << "no row 3 in a 3-row segment";
}

// The first address names the tile to copy and the second the place of the copy, so column 2 gives
// x = 2 + 0.5.
TEST_F(SmartBoardTest, AFakeTileCopiesTheBoardTilesCodeAndKeys) {
  World({6}, 5, 1000);
  m_board.Reset();
  Tile* old = m_board.Get(0, 1, 1);
  Tile* fake = LevelConstructor::CreateFakeTile(MathUtils::IntTrio(0, 1, 1), MathUtils::IntTrio(0, 1, 2));
  ASSERT_NE(fake, nullptr);
  EXPECT_NE(fake, old);
  EXPECT_EQ(fake->TypeVal, old->TypeVal);
  EXPECT_EQ(fake->PrefabID, old->PrefabID);
  EXPECT_FLOAT_EQ(fake->geoRotations(), 0.0f);
  EXPECT_FLOAT_EQ(fake->position.x, 2.5f);
  Tile* ground = LevelConstructor::CreateFakeGroundTile(MathUtils::IntTrio(0, 1, 1), MathUtils::IntTrio(0, 2, 3));
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->PrefabID, PrefabID(PrefabType::Ground, PrefabName::TileX));
  testing_support::LogCapture log;
  EXPECT_EQ(LevelConstructor::CreateFakeTile(MathUtils::IntTrio(40, 1, 1), MathUtils::IntTrio(0, 1, 2)), nullptr);
}

// Both tiles get a piece from the pool by hand, so there is geometry to gather. ReceiveChild takes
// an address, finds that tile on the board and hangs its piece under the parent's.
TEST_F(SmartBoardTest, AParentTileGathersItsChildsGroundPiece) {
  World({6}, 5, 1000);
  m_board.Reset();
  Tile* parent = m_board.Get(0, 2, 2);
  Tile* child = m_board.Get(0, 2, 3);
  parent->m_GeoTransform = BufferManager::GetGeo(PrefabID(PrefabType::Ground, PrefabName::TileLv10));
  child->m_GeoTransform = BufferManager::GetGeo(PrefabID(PrefabType::Ground, PrefabName::TileLv10));
  parent->ReceiveChild(child->Index);
  EXPECT_EQ(child->m_GeoTransform->Parent(), parent->m_GeoTransform);
  EXPECT_EQ(parent->childrenTileGeos.Length(), 1);
  EXPECT_TRUE(parent->HasChildGeosDisplayed);
  testing_support::LogCapture log;
  parent->ReceiveChild(MathUtils::IntTrio(0, 40, 0));
  EXPECT_TRUE(log.Contains("the board holds no tile there"));
  EXPECT_EQ(parent->childrenTileGeos.Length(), 1);
}

}  // namespace
}  // namespace track_test
