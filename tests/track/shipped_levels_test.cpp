// The level files that ship in the package, read the game's way, and the crown question answered by the
// level table.

#include <gtest/gtest.h>

#include "app/core/singleton.h"
#include "ball/crown_random.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/resources/resources.h"
#include "render/pools/track_pools.h"
#include "support/log_capture.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track_fixture.h"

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
    Singleton<LocalModelManager>::GetSingleton().ResetForTests();
  }
  void TearDown() override {
    GameManager::TileBoard = nullptr;
    GeometryPools::Install(nullptr);
    LevelLoader::Clear();
    Singleton<LocalModelManager>::GetSingleton().ResetForTests();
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

  TrackPools pools;
  SmartBoard board;
  GeometryPools::Install(&pools);
  GameManager::TileBoard = &board;
  board.Reset();
  for (int ball = 0; board.RowIsWithinWorld(ball + TrackPools::RowsToBufferAhead) && ball < 2000; ++ball) {
    GameManager::BallRowNum = ball;
    pools.DisplayRow();
    board.UpdateCurrentSegment(ball);
    SegmentTracker::OnMoveForward();
  }
  EXPECT_TRUE(board.WorldIsFinished);
  EXPECT_GE(board.FinalRow, LevelDesigner::WorldLength());
  EXPECT_EQ(SegmentTracker::LatestSegmentID.Type, SegmentType::End);
  EXPECT_FALSE(log.Contains("DTY_UFK")) << "every code of the files builds its tile";
  GameManager::BallRowNum = 0;
}

TEST_F(ShippedLevelsTest, TheCrownPoolAsksTheLevelTable) {
  LevelLoader::ReadLevelBuckets(false, 0);  // a run start connects the question to the table
  ASSERT_TRUE(CrownRandom::LevelCrownsType);
  EXPECT_EQ(CrownRandom::LevelCrownsType(1), std::optional<int>(1));
  EXPECT_EQ(CrownRandom::LevelCrownsType(8), std::optional<int>(2));
  EXPECT_EQ(CrownRandom::LevelCrownsType(99), std::nullopt);
  Play(8);
  EXPECT_TRUE(CrownRandom::getCrownRandomEanble());
  Play(1);
  EXPECT_FALSE(CrownRandom::getCrownRandomEanble());
}

}  // namespace
}  // namespace track_test
