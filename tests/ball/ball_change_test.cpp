// Switching skins while a run's ball exists: the data module stores the choice and the ball built from its
// shipped template is dressed again with the new skin, on its start, with only that skin's look showing.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/core/event_object.h"
#include "engine/templates/instantiate.h"
#include "save/encode_config.h"
#include "skin_fixture.h"
#include "support/fake_ball_run.h"

namespace {

using BallType = BallManager::BallType;
using Key = EncodeConfig::Key;

// Holds a second ball, made from the shipped template, next to whatever SkinTest sets up. It is
// entered as the run's ball and the module is subscribed to the events, so a dispatched message
// goes the whole way from the module to the rebuilt skin.
class BallChangeTest : public skin_test::SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    engine::GameObject* made = engine::InstantiatePath("Base/World/Core/Ball");
    ASSERT_NE(made, nullptr);
    templateBall = made->GetComponent<Ball>();
    ASSERT_NE(templateBall, nullptr);
    GameManager::Record().ball = templateBall;
    module.SubscribeEvents(Singleton<EventSystem>::GetSingleton());
  }
  void TearDown() override {
    // The event system was given a pointer to module, a fixture member, so the subscription has to
    // end before the fixture is destroyed.
    Singleton<EventSystem>::GetSingleton().UnSubscribeAll(&module);
    ProcessReset::Forget<Ball>();
    SkinTest::TearDown();
  }
  // The payload travels as std::any, so its exact type matters to the receiver. The tests send
  // both the enum and a plain int, and both must be understood.
  void Send(std::any payload) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_CHANGE_BALL, std::move(payload));
  }
  // The active children of the ball's DisplayGroup.
  std::vector<engine::GameObject*> ShownLooks() const {
    std::vector<engine::GameObject*> shown;
    engine::GameObject* group = templateBall->DisplayGroup;
    for (int i = 0, n = group->ChildCount(); i < n; ++i) {
      if (group->ChildAt(i)->ActiveSelf()) shown.push_back(group->ChildAt(i));
    }
    return shown;
  }

  Ball* templateBall = nullptr;
  BallManager module;
};

// Goes through three skins in a row on one ball, so each rebuild also has to clear away the skin
// of the one before.
TEST_F(BallChangeTest, ASwitchedSkinRebuildsTheRunsBallOnItsStartWithOnlyThatSkinShowing) {
  templateBall->Initialize(1.5f, 4.0f, 0.0f);
  ASSERT_NE(templateBall->GetBallBase(), nullptr);
  EXPECT_EQ(ShownLooks(), std::vector<engine::GameObject*>{templateBall->GetBallBase()->m_ballObject.Get()})
      << "the template's own look hides under the skin";
  templateBall->StartRolling();
  // Moves the ball well away from its start at (1.5, 4), so that standing there again after a
  // switch can come from nothing but the rebuild.
  templateBall->SetPositionTo(2.5f, 30.0f, -0.5f);

  for (BallType type : {BallType::FootBall, BallType::SnowBall, BallType::DefaultBall}) {
    SCOPED_TRACE(static_cast<int>(type));
    Send(type);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, ""), std::to_string(static_cast<int>(type)));
    BallBase* skin = templateBall->GetBallBase();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->m_data.m_type, type);
    EXPECT_EQ(ShownLooks(), std::vector<engine::GameObject*>{skin->m_ballObject.Get()}) << "one ball shows";
    // Two children remain: the template's own look, now hidden, and the current skin's object. A
    // third would be a leftover from an earlier switch.
    EXPECT_EQ(templateBall->DisplayGroup->ChildCount(), 2) << "the old skin's object is gone";
    EXPECT_EQ(templateBall->state, Ball::State::Waiting);
    // The start was given as (1.5, 4, 0); the ball rests at z -0.5, because up is negative z in
    // this world.
    EXPECT_EQ(Ball::Position, engine::Vector3(1.5f, 4.0f, -0.5f)) << "back on the start it was built on";
  }
}

TEST_F(BallChangeTest, APortalStartShowsTheRebuiltDefaultBall) {
  // Whether the ball's geometry (its quality level's entry) shows.
  const auto anyGeometryShows = [this] { return templateBall->ballGeo && templateBall->ballGeo->IsShown(); };
  templateBall->Initialize(2.5f, 0.0f, 0.0f);
  Send(BallType::ShieldBall);
  EXPECT_TRUE(anyGeometryShows());

  testing_support::FakeBallRun::Get().portalStart = [] { return true; };
  // Sent as an int, where the earlier switches sent the enum.
  Send(static_cast<int>(BallType::DefaultBall));
  EXPECT_EQ(templateBall->GetBallBase()->m_data.m_type, BallType::DefaultBall);
  EXPECT_TRUE(anyGeometryShows()) << "the ball waits in the portal where the player sees it";
}

TEST_F(BallChangeTest, WithoutAPayloadOrARunsBallOnlyWhatIsGivenIsStored) {
  templateBall->Initialize(2.5f, 0.0f, 0.0f);
  BallBase* before = templateBall->GetBallBase();
  // A known value is stored first, so that an unwanted write by the empty message would show.
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "3");
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_CHANGE_BALL);
  EXPECT_EQ(templateBall->GetBallBase(), before) << "no payload, nothing happens";
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, ""), "3");

  // With no ball in the run the choice must still be saved, so the next ball can use it. EyeBall
  // is stored as its number, "5", and the ball left out of the run keeps its skin.
  GameManager::Record().ball = nullptr;
  Send(BallType::EyeBall);
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, ""), "5");
  EXPECT_EQ(templateBall->GetBallBase(), before) << "no run, no rebuild";
}

}  // namespace
