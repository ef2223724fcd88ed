#include "app/record_connection.h"

#include <gtest/gtest.h>

#include "app/run_connection.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "save/records/record_services.h"

namespace {

class RecordConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ConnectRecordServices(); }
  void TearDown() override {
    RecordRunServices::Install(nullptr);
    RecordDeviceServices::Install(nullptr);
    GameManager::Record().ballRowNum = 0;
    GameManager::Not_Death = false;
    GameManager::Record().worldNumStored.reset();
  }
};

TEST_F(RecordConnectionTest, RecordsReadTheRunAndDriveTheBallLook) {
  const RecordRunServices& records = RecordRunServices::Current();
  GameManager::Record().worldNumStored = 12;
  GameManager::Record().ballRowNum = 340;
  EXPECT_EQ(records.WorldNum(), 12);
  EXPECT_EQ(records.BallRowNum(), 340);
  EXPECT_EQ(records.StartingLives(), GameManager::StartingLives);
  records.SetNotDeath(true);
  EXPECT_TRUE(GameManager::Not_Death);

  // The ball's look goes to the registered ball materials.
  auto ball = std::make_shared<engine::Material>(nullptr, "Ball");
  auto quad = std::make_shared<engine::Material>(nullptr, "BallQuad");
  MaterialManager::Materials.Add(MaterialName::Ball, ball);
  MaterialManager::Materials.Add(MaterialName::BallQuad, quad);
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (int i = 0; i < 6; ++i) {
    pictures.push_back(std::make_shared<engine::Texture>(1, 1));
    std::array<std::shared_ptr<engine::Texture>, 15> set;
    set.fill(pictures.back());
    MaterialManager::WorldTextures.emplace_back(set);
  }
  records.SetBallColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(ball->GetColor("_ColorD"), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  records.SetBallIndex(4);
  EXPECT_EQ(quad->MainTexture(), pictures[4]);
  EXPECT_EQ(records.CurrentBallIndex(), MaterialManager::currentBallIndex);
  MaterialManager::Materials.Clear();
  MaterialManager::WorldTextures.clear();

  EXPECT_EQ(records.LastSegmentType(), 2);
  EXPECT_EQ(records.SegmentTypeName(0), "Start");
  EXPECT_TRUE(RecordDeviceServices::IsInstalled()) << "the device bridges answer the records too";
}

}  // namespace
