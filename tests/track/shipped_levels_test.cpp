// The level files that ship in the package, read the game's way, and the crown question answered by the
// level table.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/core/singleton.h"
#include "ball/archiving_manager.h"
#include "ball/crown_random.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/resources/resources.h"
#include "render/pools/buffer_manager.h"
#include "track/geometry_pools.h"
#include "support/log_capture.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track_fixture.h"
#include "track/crown_lottery.h"
#include "support/process_reset.h"
#include "support/shipped_pools.h"

namespace track_test {
namespace {

class ShippedLevelsTest : public TrackTest {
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
    GeometryPools::Install(nullptr);
    LevelLoader::Clear();
    ProcessReset::Forget<LocalModelManager>();
    data::SetTableBytesLoader(m_previousLoader);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousFolder);
    TrackTest::TearDown();
  }
  std::filesystem::path m_previousFolder;
  data::TableBytesLoader m_previousLoader;
};

TEST_F(ShippedLevelsTest, WorldOneIsPlayedFromItsFirstRowToItsEndSegment) {
  Play(1);
  testing_support::LogCapture log;
  LevelLoader::ReadLevelBuckets(false, 0);
  LevelLoader::LoadLevelBuckets(false, 0);
  LevelLoader::Reset();
  ASSERT_TRUE(LevelLoader::CanBuildWorld());
  EXPECT_FALSE(log.Contains("LVLD:")) << "the shipped files read without a message";

  // The shipped pools of the core set and world 1, filled as a run fills them.
  testing_support::StartShippedPools();
  EXPECT_FALSE(log.Contains("BFMN:")) << "the shipped lists make their pools without a message";
  SmartBoard board;
  GameManager::Record().board = &board;
  board.Reset();
  for (int ball = 0; board.RowIsWithinWorld(ball + BufferManager::RowsToBufferAhead) && ball < 2000; ++ball) {
    GameManager::Record().ballRowNum = ball;
    GameManager::Record().ballTilePosition.y = ball;
    BufferManager::DisplayRow();
    board.UpdateCurrentSegment(ball);
    SegmentTracker::OnMoveForward();
  }
  EXPECT_TRUE(board.WorldIsFinished);
  EXPECT_GE(board.FinalRow, LevelDesigner::WorldLength());
  EXPECT_EQ(SegmentTracker::LatestSegmentID.Type, SegmentType::End);
  EXPECT_FALSE(log.Contains("DTY_UFK")) << "every code of the files builds its tile";
  // Every row was displayed through the pools: each key the tiles borrowed had a pool of its type.
  EXPECT_FALSE(log.Contains("BC not get"));
  EXPECT_FALSE(log.Contains("Unable to find a geoBuffer"));
  EXPECT_FALSE(log.Contains("TILE: ERROR: Recieved null addition"));
  EXPECT_FALSE(log.Contains("Tile.Display==>"));
  // The lists are large enough: no copy was taken off the track while seen, no root lent while in use.
  for (const auto& [name, pool] : BufferManager::geoBuffers().Entries()) {
    EXPECT_EQ(pool->ReuseTrips(), 0) << pool->Name();
    EXPECT_EQ(pool->RootsInUseSkipped(), 0) << pool->Name();
  }
  GameManager::Record().ballRowNum = 0;
  GameManager::Record().ballTilePosition = {};
  ProcessReset::Forget<BufferManager>();
}

// World 1's checkpoints, built on the board as a run builds it: the ball revives on each and rolls on from
// it, so the checkpoint's cell and the rows around it are ground that cannot kill.
TEST_F(ShippedLevelsTest, WorldOnesCheckpointsStandOnSafeGround) {
  Play(1);
  LevelLoader::ReadLevelBuckets(false, 0);
  LevelLoader::LoadLevelBuckets(false, 0);
  LevelLoader::Reset();
  testing_support::StartShippedPools();
  SmartBoard board;
  GameManager::Record().board = &board;
  board.Reset();
  const auto checkpoints = ArchivingManager::GetArchivingDatasByLevelNumber(1);
  ASSERT_TRUE(checkpoints);
  ASSERT_GE(checkpoints->size(), 2u);
  std::vector<int> rows;
  for (const ArchivingData& c : *checkpoints) rows.push_back(static_cast<int>(std::floor(c.m_position.y)));
  std::string unsafe;
  for (int ball = 0; board.RowIsWithinWorld(ball + BufferManager::RowsToBufferAhead) && ball < 2000; ++ball) {
    GameManager::Record().ballRowNum = ball;
    GameManager::Record().ballTilePosition.y = ball;
    BufferManager::DisplayRow();
    board.UpdateCurrentSegment(ball);
    SegmentTracker::OnMoveForward();
    // The rows ahead of the ball are built: judge each checkpoint a few rows before the ball reaches it.
    for (size_t i = 0; i < rows.size(); ++i) {
      if (ball != rows[i] - 5) continue;
      const int column = static_cast<int>(std::floor((*checkpoints)[i].m_position.x));
      for (int row = rows[i] - 2; row <= rows[i] + 2; ++row) {
        const Tile* tile = board.Get(row, column);
        if (!tile || tile->CanKillBall()) unsafe += fmt::format(" checkpoint {0}: row {1} column {2};", i, row, column);
      }
    }
  }
  EXPECT_TRUE(unsafe.empty()) << unsafe;
  ArchivingManager::UnLoadArchivingDatas();
  GameManager::Record().ballRowNum = 0;
  GameManager::Record().ballTilePosition = {};
  ProcessReset::Forget<BufferManager>();
}

TEST_F(ShippedLevelsTest, TheCrownPoolAsksTheLevelTable) {
  LevelLoader::ReadLevelBuckets(false, 0);  // a run start connects the question to the table
  ASSERT_TRUE(CrownLevels::IsInstalled());
  EXPECT_EQ(CrownLevels::Current().LevelCrownsType(1), std::optional<int>(1));
  EXPECT_EQ(CrownLevels::Current().LevelCrownsType(8), std::optional<int>(2));
  EXPECT_EQ(CrownLevels::Current().LevelCrownsType(99), std::nullopt);
  Play(8);
  EXPECT_TRUE(CrownRandom::getCrownRandomEanble());
  Play(1);
  EXPECT_FALSE(CrownRandom::getCrownRandomEanble());
}

}  // namespace
}  // namespace track_test
