/*
 * Checks that connecting the record services lets the records read the run and lets announced
 * record events act on the ball. The fixture connects before a test starts; the tests then write
 * the run's static state and compare the services' answers, or announce a shield event and inspect
 * materials and scene objects. Much of what they change is process-wide, so it is put back by the
 * fixture or at the end of the test.
 */
#include "app/record_connection.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/data_module_manager.h"
#include "app/run_connection.h"
#include "ball/ball.h"
#include "engine/scene/game_object.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "save/records/debug_config.h"
#include "save/records/props_shield.h"
#include "save/records/record_events.h"
#include "save/records/record_services.h"
#include "util/scene/transform_utils.h"

namespace {

using record_events::Announce;

class RecordConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ConnectRecordServices(); }
  // Takes both installed sides away again and clears the run's static fields that the tests write,
  // since these outlive the fixture.
  void TearDown() override {
    RecordRunServices::Install(nullptr);
    RecordDeviceServices::Install(nullptr);
    GameManager::Record().ballRowNum = 0;
    GameManager::Not_Death = false;
    GameManager::Record().worldNumStored.reset();
  }
};

TEST_F(RecordConnectionTest, RecordsReadTheRunAndTheDebugSwitchReachesIt) {
  const RecordRunServices& records = RecordRunServices::Current();
  // Written after the connection was made, so matching answers show that the services read the run
  // when asked, not a copy taken at the install.
  GameManager::Record().worldNumStored = 12;
  GameManager::Record().ballRowNum = 340;
  EXPECT_EQ(records.WorldNum(), 12);
  EXPECT_EQ(records.BallRowNum(), 340);
  EXPECT_EQ(records.StartingLives(), GameManager::StartingLives);
  EXPECT_EQ(records.LastSegmentType(), 2);
  EXPECT_EQ(records.SegmentTypeName(0), "Start");
  EXPECT_TRUE(RecordDeviceServices::IsInstalled()) << "the device bridges answer the records too";

  DebugConfig::NotDeath(true);
  EXPECT_TRUE(GameManager::Not_Death);
  ConnectRecordServices();  // connected again: still one listener, and it still listens
  DebugConfig::NotDeath(false);
  EXPECT_FALSE(GameManager::Not_Death);
}

// The shield's blink colours the registered ball materials: by the blink's colour, or on the lowest device
// quality by texture index; its end puts the ball's own colour or texture back.
TEST_F(RecordConnectionTest, TheShieldsBlinkDrivesTheBallLook) {
  auto ball = std::make_shared<engine::Material>(nullptr, "Ball");
  auto quad = std::make_shared<engine::Material>(nullptr, "BallQuad");
  MaterialManager::Materials.Add(MaterialName::Ball, ball);
  MaterialManager::Materials.Add(MaterialName::BallQuad, quad);
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  // A blink index picks a texture set, and filling all 15 slots with one picture makes the result
  // independent of the slot that is read. Index 1 leads to pictures[1] only if WorldTextures is
  // empty before this loop.
  for (int i = 0; i < 6; ++i) {
    pictures.push_back(std::make_shared<engine::Texture>(1, 1));
    std::array<std::shared_ptr<engine::Texture>, 15> set;
    set.fill(pictures.back());
    MaterialManager::WorldTextures.emplace_back(set);
  }
  const int ownIndex = MaterialManager::currentBallIndex;
  const engine::Color ownColour = MaterialManager::currentBallColor;
  // The ball's own index 2 differs from the blink's 1 and from the starting picture 5, so the
  // checks can tell which one was applied.
  MaterialManager::currentBallIndex = 2;
  MaterialManager::currentBallColor = engine::Color(0.25f, 0.5f, 0.75f, 1.0f);

  const struct {
    DeviceQualityChecker::Quality quality;
    bool byTexture;
  } cases[] = {{DeviceQualityChecker::Quality::High, false}, {DeviceQualityChecker::Quality::Pour, true}};
  for (const auto& c : cases) {
    DeviceQualityChecker::DebugQuality = c.quality;
    // Reset after the forced quality changes, so an answer kept from the former case cannot decide
    // this one.
    DeviceQualityChecker::ResetCache();
    ball->SetColor("_ColorD", engine::Color(1.0f));
    quad->SetMainTexture(pictures[5]);
    Announce(RecordEvent::ShieldBlink, 1);
    if (c.byTexture) {
      EXPECT_EQ(quad->MainTexture(), pictures[1]);
      EXPECT_EQ(ball->GetColor("_ColorD"), engine::Color(1.0f)) << "the colour stays";
    } else {
      EXPECT_EQ(ball->GetColor("_ColorD"), PropsShield::colorSet[1]);
      EXPECT_EQ(quad->MainTexture(), pictures[5]) << "the texture stays";
    }
    Announce(RecordEvent::ShieldBlinkOver);
    if (c.byTexture) {
      EXPECT_EQ(quad->MainTexture(), pictures[2]) << "the ball's own texture";
    } else {
      EXPECT_EQ(ball->GetColor("_ColorD"), engine::Color(0.25f, 0.5f, 0.75f, 1.0f)) << "the ball's own colour";
    }
  }
  // The lowest quality is still forced, so the quad is the material to watch; 7 also lies past the
  // six texture sets added above.
  Announce(RecordEvent::ShieldBlink, 7);  // outside the blink colours: nothing
  EXPECT_EQ(quad->MainTexture(), pictures[2]);

  // Restored by hand, as the fixture's TearDown does not touch these statics.
  MaterialManager::currentBallIndex = ownIndex;
  MaterialManager::currentBallColor = ownColour;
  DeviceQualityChecker::DebugQuality.reset();
  DeviceQualityChecker::ResetCache();
  MaterialManager::Materials.Clear();
  MaterialManager::WorldTextures.clear();
}

// The shield shows, hides and sounds on the ball the run connected, and on nothing before or after.
TEST_F(RecordConnectionTest, TheShieldShowsAndHidesOnTheConnectedBall) {
  engine::GameObject* object = engine::GameObject::Create("ball");
  Ball* ball = object->AddComponent<Ball>();
  ball->ShieldQuad = engine::GameObject::Create("shield", object->GetTransform());
  // Hidden in both ways, inactive and through TransformUtils, so the checks below show that
  // showing undoes both and hiding brings both back.
  ball->ShieldQuad->SetActive(false);
  TransformUtils::Hide(ball->ShieldQuad->GetTransform());

  Announce(RecordEvent::ShieldShown);  // no ball connected yet: nothing happens
  EXPECT_FALSE(ball->ShieldQuad->ActiveSelf());

  Ball::ConnectShield(ball);
  Announce(RecordEvent::ShieldShown);
  EXPECT_TRUE(ball->ShieldQuad->ActiveSelf());
  EXPECT_FALSE(TransformUtils::IsHidden(ball->ShieldQuad->GetTransform()));
  Announce(RecordEvent::ShieldSounded);  // no sound source: nothing happens
  Announce(RecordEvent::ShieldHidden);
  EXPECT_FALSE(ball->ShieldQuad->ActiveSelf());
  EXPECT_TRUE(TransformUtils::IsHidden(ball->ShieldQuad->GetTransform()));

  engine::Object::DestroyImmediate(object);
  EXPECT_EQ(Ball::ShieldBall(), nullptr);  // a destroyed ball disconnects itself
  Announce(RecordEvent::ShieldShown);      // and the shield then shows on nothing
}

}  // namespace
