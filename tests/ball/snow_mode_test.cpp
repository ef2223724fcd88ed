// The snowman form: taken in the snow worlds only, absorbing fatal hits within its window and not after,
// with exactly one of the two models shown, and surviving the ball's rebuilds.

#include "ball/snow_mode.h"

#include <gtest/gtest.h>

#include "ball/skins/plain_skins.h"
#include "engine/platform/vibration.h"
#include "skin_fixture.h"
#include "track/level_designer.h"
#include "support/fake_ball_run.h"

namespace {

using BallType = BallManager::BallType;

class SnowModeTest : public skin_test::SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    // The run hands each prop state to the current skin.
    testing_support::FakeBallRun::Get().handleProp = [this](const std::string& name, PropState state) {
      if (skin) skin->HandleProp(name, state);
    };
  }
  void TearDown() override {
    GameManager::Record().worldNumStored.reset();
    LevelDesigner::Reset();
    SkinTest::TearDown();
  }
  // Plays a world whose first theme is (or is not) a snow theme.
  void PlayWorld(bool snow) {
    for (int world = 1; world <= 53; ++world) {
      GameManager::Record().worldNumStored = world;
      LevelDesigner::Reset();
      const int theme = LevelDesigner::CurrentWorldThemeNumber();
      if ((theme == 52 || theme == 53) == snow) return;
    }
    FAIL() << "no such world";
  }
  // The run's kill path as far as the snowman and the skin's shield go: true when the hit is absorbed.
  bool Hit() {
    auto& props = Singleton<PropManager>::GetSingleton();
    SnowMode& snow = *SnowMode::Of(ball);
    if (!props.IsUsing(PropNames::PropSnowManShield) && snow.IsSnowMan()) {
      snow.HitBall();
      props.SwitchPropState(PropNames::PropSnowManShield, PropState::Using);
    }
    if (props.IsUsing(PropNames::PropSnowManShield)) {
      if (!props.IsTrigger(PropNames::PropSnowManShield)) {
        props.SwitchPropState(PropNames::PropSnowManShield, PropState::TriggerEnter);
      }
      return true;
    }
    if (!props.IsUsing(PropNames::PropPassiveShield) && skin->IsCanKillBall()) {
      props.SwitchPropState(PropNames::PropPassiveShield, PropState::Using);
    }
    if (props.IsUsing(PropNames::PropPassiveShield)) {
      if (!props.IsTrigger(PropNames::PropPassiveShield)) {
        props.SwitchPropState(PropNames::PropPassiveShield, PropState::TriggerEnter);
      }
      return true;
    }
    return false;
  }
  void LiveFrame(float dt) {
    Frame(dt);
    Singleton<PropManager>::GetSingleton().OnUpdate();
  }
  // The ball's build: skin first, then its snowman form.
  void BuildBall(BallType type) {
    Build(type);
    SnowMode::Of(ball)->Destory();
    SnowMode::Of(ball)->init(skin.get());
  }
  bool SnowmanShown() {
    engine::GameObject* man = SnowMode::Of(ball)->m_ChildBall.Get();
    return man && man->ActiveSelf();
  }
  bool SkinShown() { return skin->Poly() && skin->Poly()->ActiveSelf(); }
};

TEST_F(SnowModeTest, TheSnowmanAbsorbsHitsWithinItsWindowAndNotAfter) {
  PlayWorld(true);
  BuildBall(BallType::EyeBall);
  SnowMode& snow = *SnowMode::Of(ball);
  ASSERT_NE(snow.m_ChangeModeObj.Get(), nullptr);
  EXPECT_FALSE(SnowmanShown());
  EXPECT_TRUE(SkinShown());

  snow.GetSnowMode();
  EXPECT_TRUE(snow.IsSnowMan());
  EXPECT_TRUE(SnowmanShown());
  EXPECT_FALSE(SkinShown());
  ASSERT_NE(snow.m_PropPassiveShield, nullptr);
  EXPECT_EQ(snow.m_PropPassiveShield->State(), PropState::Reste);
  EXPECT_FLOAT_EQ(snow.m_PropPassiveShield->m_duration, 0.7f);
  // The eye ball's trail hides while the ball is a snowman.
  skin->OnRollingUpdate(Ball::Position, BallState::Rolling, nullptr);
  engine::GameObject* trail = static_cast<EyeBall&>(*skin).mTailing.Get();
  ASSERT_NE(trail, nullptr);
  EXPECT_FALSE(trail->ActiveSelf());

  const int vibrations = engine::Vibration::Count();
  EXPECT_TRUE(Hit());
  EXPECT_FALSE(snow.IsSnowMan());
  EXPECT_FALSE(SnowmanShown());
  EXPECT_TRUE(SkinShown());
  EXPECT_EQ(engine::Vibration::Count(), vibrations + 1);
  skin->OnRollingUpdate(Ball::Position, BallState::Rolling, nullptr);
  EXPECT_TRUE(trail->ActiveSelf());
  LiveFrame(0.2f);
  EXPECT_TRUE(Hit()) << "a second hit inside the window";
  LiveFrame(0.2f);
  LiveFrame(0.2f);
  EXPECT_TRUE(Hit()) << "still inside at 0.6 s";
  LiveFrame(0.2f);  // 0.8 s: the window has closed
  EXPECT_FALSE(Hit()) << "after the window the eye ball, which has no shield, dies";
}

TEST_F(SnowModeTest, OutsideTheSnowWorldsThePickupChangesNothing) {
  PlayWorld(false);
  BuildBall(BallType::ShieldBall);
  SnowMode& snow = *SnowMode::Of(ball);
  EXPECT_EQ(snow.m_ChangeModeObj.Get(), nullptr);
  snow.GetSnowMode();
  EXPECT_FALSE(snow.IsSnowMan());
  EXPECT_EQ(Singleton<PropManager>::GetSingleton().GetProp(PropNames::PropSnowManShield), nullptr);
  EXPECT_TRUE(SkinShown());
  // The hit goes to the skin's shield instead.
  EXPECT_TRUE(Hit());
  EXPECT_TRUE(Singleton<PropManager>::GetSingleton().IsTrigger(PropNames::PropPassiveShield));
  EXPECT_FALSE(skin->IsCanKillBall());
}

TEST_F(SnowModeTest, JumpClipsFollowTheJumpKindAndRollingReturnsToTheLoop) {
  PlayWorld(true);
  BuildBall(BallType::DefaultBall);
  SnowMode& snow = *SnowMode::Of(ball);
  snow.jump(BallJumpState::SuperJump);  // not a snowman yet: nothing
  EXPECT_EQ(snow.m_AnimationNumber, 0);
  snow.GetSnowMode();
  engine::Animation* anim = snow.m_SnowManAnim.Get();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->IsPlaying("SnowMan01"));
  struct Case {
    BallJumpState jump;
    int number;
    const char* clip;
  };
  for (const Case& c : {Case{BallJumpState::Normal, 2, "SnowMan02"}, Case{BallJumpState::TripleJump, 2, "SnowMan02"},
                        Case{BallJumpState::SuperJump, 3, "SnowMan03"}, Case{BallJumpState::FLY, 3, "SnowMan03"}}) {
    snow.jump(c.jump);
    EXPECT_EQ(snow.m_AnimationNumber, c.number) << static_cast<int>(c.jump);
    EXPECT_TRUE(anim->IsPlaying(c.clip)) << static_cast<int>(c.jump);
  }
  snow.Update(BallState::Jumping);
  EXPECT_EQ(snow.m_AnimationNumber, 3);
  snow.Update(BallState::Rolling);
  EXPECT_EQ(snow.m_AnimationNumber, 1);
  EXPECT_TRUE(anim->IsPlaying("SnowMan01"));
}

TEST_F(SnowModeTest, ARebuildDropsTheOldSnowmanAndEndsAtTheWorldsEndOncePerRun) {
  PlayWorld(true);
  BuildBall(BallType::DefaultBall);
  SnowMode& snow = *SnowMode::Of(ball);
  snow.GetSnowMode();
  snow.Update(BallState::Ended);
  EXPECT_TRUE(snow.mIsEnd);
  EXPECT_FALSE(snow.m_ChangeModeObj->ActiveSelf());
  // The next run: the old skin (and the snowman under it) goes first, then the form is built again.
  skin->DestroyLocal();
  skin.reset();
  Frame();
  BuildBall(BallType::SnowBall);
  EXPECT_FALSE(snow.mIsEnd);
  EXPECT_FALSE(snow.IsSnowMan());
  ASSERT_NE(snow.m_ChangeModeObj.Get(), nullptr);
  EXPECT_TRUE(snow.m_ChangeModeObj->ActiveSelf());
  EXPECT_TRUE(SkinShown());
  snow.GetSnowMode();
  EXPECT_TRUE(SnowmanShown());
  EXPECT_FALSE(SkinShown());
}

}  // namespace
