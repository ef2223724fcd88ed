#include "app/record_connection.h"

#include <gtest/gtest.h>

#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "save/records/record_services.h"

namespace {

class RecordConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ConnectRecordServices(); }
  void TearDown() override {
    RecordServices::Current() = RecordServices{};
    GameManager::BallRowNum = 0;
    GameManager::Not_Death = false;
    GameManager::m_WorldNum.reset();
  }
};

TEST_F(RecordConnectionTest, RecordsReadTheRunAndDriveTheBallLook) {
  const RecordServices& records = RecordServices::Current();
  GameManager::m_WorldNum = 12;
  GameManager::BallRowNum = 340;
  EXPECT_EQ(records.WorldNum(), 12);
  EXPECT_EQ(records.BallRowNum(), 340);
  EXPECT_EQ(records.StartingLives(), GameManager::StartingLives);
  records.setNotDeath(true);
  EXPECT_TRUE(GameManager::Not_Death);

  records.setBallColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(MaterialManager::m_ballColor, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  records.setBallIndex(4);
  EXPECT_EQ(MaterialManager::m_ballIndex, 4);
  EXPECT_EQ(records.CurrentBallIndex(), MaterialManager::currentBallIndex);

  EXPECT_EQ(records.LastSegmentType(), 2);
  EXPECT_EQ(records.SegmentTypeName(0), "Start");
  EXPECT_TRUE(records.shakePhone);
  EXPECT_TRUE(records.sendPrize);
}

}  // namespace
