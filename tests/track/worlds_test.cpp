// The 53 shipped worlds, each read and streamed the way a run builds it: the files read without a message,
// their segments add up to the goal, the portal lands on safe ground, segments join by short jumps, every
// checkpoint stands on safe ground, and the automatic player's planner finds a way from the start and from
// every checkpoint to the finish on the built board.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/core/singleton.h"
#include "ball/archiving_manager.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/resources/resources.h"
#include "render/pools/buffer_manager.h"
#include "track/route_planner.h"
#include "track/route_cells.h"
#include "support/log_capture.h"
#include "track/geometry_pools.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile_code_table.h"
#include "track_fixture.h"
#include "support/process_reset.h"
#include "support/shipped_pools.h"

namespace track_test {
namespace {

using autoplay::Cell;

class WorldsTest : public TrackTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    LevelDesigner::InitWorldRhythms();
    auto& resources = engine::Resources::Instance();
    m_previousFolder = resources.Folder(engine::ResourceRoot::Package);
    resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    m_previousLoader = data::SetTableBytesLoader(nullptr);
    ProcessReset::Forget<LocalModelManager>();
  }
  void TearDown() override {
    GameManager::Record().board = nullptr;
    GameManager::Record().ballRowNum = 0;
    GameManager::Record().ballTilePosition = {};
    GeometryPools::Install(nullptr);
    ProcessReset::Forget<BufferManager>();
    ArchivingManager::UnLoadArchivingDatas();
    LevelLoader::Clear();
    ProcessReset::Forget<LocalModelManager>();
    data::SetTableBytesLoader(m_previousLoader);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousFolder);
    TrackTest::TearDown();
  }

  // The Level file's codes in play order (row 0 first).
  static std::vector<LevelLoader::Segment::Row> PlayRows(int* segmentRows) {
    std::vector<LevelLoader::Segment::Row> rows;
    *segmentRows = 0;
    LevelLoader::BucketGroup* group = LevelLoader::Group(SegmentType::Level);
    if (!group || group->BucketCount() == 0) return rows;
    const auto& segments = (*group)[0]->Segments;
    for (auto s = segments.rbegin(); s != segments.rend(); ++s) {
      *segmentRows += s->Rows();
      for (int r = s->Rows() - 1; r >= 0; --r) {
        LevelLoader::Segment::Row row{};
        for (int c = 0; c < LevelLoader::RowWidth; ++c) row[static_cast<size_t>(c)] = s->Tile(r, c);
        rows.push_back(row);
      }
    }
    return rows;
  }

  // Streams the world's board as a run does and reads every row into planner cells.
  autoplay::Track Stream(int world, testing_support::LogCapture& log) {
    testing_support::StartShippedPools(world - 1);
    EXPECT_FALSE(log.Contains("BFMN:")) << "world " << world << ": the shipped lists make their pools";
    m_board = std::make_unique<SmartBoard>();
    SmartBoard& board = *m_board;
    GameManager::Record().board = &board;
    board.Reset();
    autoplay::Track track;
    auto capture = [&](int upTo) {
      while (static_cast<int>(track.rows.size()) <= upTo) {
        track.rows.push_back(autoplay::RowOf(board, static_cast<int>(track.rows.size())));
      }
    };
    int ball = 0;
    for (; board.RowIsWithinWorld(ball + BufferManager::RowsToBufferAhead) && ball < 3000; ++ball) {
      GameManager::Record().ballRowNum = ball;
      GameManager::Record().ballTilePosition.y = static_cast<float>(ball);
      BufferManager::DisplayRow();
      board.UpdateCurrentSegment(ball);
      SegmentTracker::OnMoveForward();
      // Rows displayed a while ago, with the marks their animations spread, and not yet dropped.
      capture(std::min(ball + 15, board.Length - 1));
    }
    capture(board.FinalRow);
    EXPECT_TRUE(board.WorldIsFinished) << "world " << world;
    // Every row was displayed through the world's own pools, and they were large enough.
    EXPECT_FALSE(log.Contains("BC not get")) << "world " << world;
    EXPECT_FALSE(log.Contains("Unable to find a geoBuffer")) << "world " << world;
    for (const auto& [name, pool] : BufferManager::geoBuffers().Entries()) {
      EXPECT_EQ(pool->ReuseTrips(), 0) << "world " << world << ": " << pool->Name();
      EXPECT_EQ(pool->RootsInUseSkipped(), 0) << "world " << world << ": " << pool->Name();
    }
    return track;
  }

  std::filesystem::path m_previousFolder;
  data::TableBytesLoader m_previousLoader;
  std::unique_ptr<SmartBoard> m_board;
};

TEST_P(WorldsTest, IsBuiltToTheRulesAndCanBeFinishedFromEveryStart) {
  const int world = GetParam();
  Play(world);
  testing_support::LogCapture log;
  LevelLoader::ReadLevelBuckets(false, 0);
  LevelLoader::LoadLevelBuckets(false, 0);
  LevelLoader::Reset();
  ASSERT_TRUE(LevelLoader::CanBuildWorld()) << "world " << world;
  EXPECT_FALSE(log.Contains("LVLD:")) << "world " << world << ": the files read without a message";

  // The file's rules: segments add up to the goal, the portal's rows are plain ground, joins are short jumps.
  int segmentRows = 0;
  const std::vector<LevelLoader::Segment::Row> codes = PlayRows(&segmentRows);
  EXPECT_EQ(segmentRows, LevelDesigner::WorldLength()) << "world " << world;
  for (int row = 2; row <= 7; ++row) {
    ASSERT_LT(row, static_cast<int>(codes.size()));
    EXPECT_EQ(codes[static_cast<size_t>(row)][2], static_cast<int>(TileVal::Ground))
        << "world " << world << ": the portal lands on row " << row << " of the middle column";
  }
  for (size_t row = 0; row < codes.size();) {
    const auto empty = [&](size_t r) {
      for (int code : codes[r]) if (code != 0) return false;
      return true;
    };
    if (!empty(row)) {
      ++row;
      continue;
    }
    size_t end = row;
    while (end < codes.size() && empty(end)) ++end;
    EXPECT_LE(end - row, 3u) << "world " << world << ": " << end - row << " empty rows from row " << row;
    ASSERT_GT(row, 0u) << "world " << world << ": it opens on empty rows";
    for (int code : codes[row - 1]) {
      EXPECT_EQ(code, static_cast<int>(TileVal::Jump)) << "world " << world << ": the gap at row " << row
                                                         << " is not jumped from a full row of jumps";
    }
    row = end;
  }

  // The built board, as the planner sees it.
  const autoplay::Track track = Stream(world, log);
  EXPECT_FALSE(log.Contains("DTY_UFK")) << "world " << world << ": every code builds its tile";
  const int last = m_board->FinalRow;
  for (int row = 2; row <= 7; ++row) EXPECT_EQ(track.At(row, 2), Cell::Ground) << "world " << world << " row " << row;

  // Checkpoints: on plain ground with plain ground around them, and a way on from each.
  const auto checkpoints = ArchivingManager::GetArchivingDatasByLevelNumber(world);
  ASSERT_TRUE(checkpoints) << "world " << world << " has checkpoints";
  EXPECT_FALSE(checkpoints->empty()) << "world " << world;
  std::vector<std::pair<int, int>> starts = {{0, 2}};
  int previous = 0;
  for (const ArchivingData& c : *checkpoints) {
    const int row = static_cast<int>(std::floor(c.m_position.y));
    const int column = static_cast<int>(std::floor(c.m_position.x));
    EXPECT_GT(row, previous) << "world " << world << ": checkpoints in the order the ball meets them";
    EXPECT_LE(row - previous, LevelDesigner::WorldLength() / 10 + 12) << "world " << world << ": checkpoint at "
                                                                       << row << " follows " << previous;
    previous = row;
    for (int r = row - 2; r <= row + 6; ++r) {
      EXPECT_EQ(track.At(r, column), Cell::Ground)
          << "world " << world << ": checkpoint at row " << row << ", column " << column << ": row " << r;
    }
    starts.emplace_back(row, column);
  }
  for (const auto& [row, column] : starts) {
    const autoplay::Plan plan = autoplay::PlanRun(track, row, column, last);
    EXPECT_TRUE(plan.finished) << fmt::format("world {0}: from row {1} the ball is stopped at row {2} by {3}\n{4}",
                                              world, row, plan.stuckRow, plan.blocker,
                                              autoplay::Picture(track, plan.stuckRow - 8, plan.stuckRow + 6));
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, WorldsTest, ::testing::Range(1, 54),
                         [](const ::testing::TestParamInfo<int>& param) { return "World" + std::to_string(param.param); });

}  // namespace
}  // namespace track_test
