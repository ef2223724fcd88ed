// The 13 skins on their shipped templates: what each hook does, as one table over skins and hooks, and the
// checklist of every skin's template (no part a skin looks for is missing, on the run's ball or its clone).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ball/prop_manager.h"
#include "ball/skins/plain_skins.h"
#include "ball/skins/shield_skins.h"
#include "save/encode_config.h"
#include "skin_fixture.h"
#include "support/log_capture.h"

namespace {

using BallType = BallManager::BallType;
using DeathType = BallBase::DeathType;

struct SkinRow {
  BallType type;
  bool rolls;                  // the model turns with the ball's rolling (after Initialize)
  float speed;                 // rolling factor (the row's rotationspeed where the skin takes it)
  const char* prop;            // the passive prop Initialize registers, or null
  float window;                // that prop's window
  bool canKill;                // IsCanKillBall on a first attempt (ability ready without a roll)
  bool canFall;                // IsCanFallBall on a first attempt
  bool deadToNotDrop;          // DeadToNotDrop
  bool reportsDeath;           // OnDeathEnter sends CC_RECORD_TEST_BALL with the type, both death kinds
  bool shieldBreakSpendsIt;    // the shield prop's TriggerEnter spends the ability (IsCanKillBall false)
};

// clang-format off
const SkinRow kSkins[] = {
    //  type                   rolls  speed prop                  window canKill canFall notDrop report spends
    {BallType::DefaultBall,    true,  1.0f, nullptr,              0.0f,  false,  false,  false,  false, false},
    {BallType::ShieldBall,     false, 1.0f, "PropPassiveShield",  5.0f,  true,   false,  true,   false, true},
    {BallType::Basketball,     true,  2.0f, nullptr,              0.0f,  false,  false,  true,   true,  false},
    {BallType::MummyBall,      true,  0.9f, "PropPassiveShield",  1.5f,  true,   false,  true,   true,  true},
    {BallType::EyeBall,        true,  2.0f, nullptr,              0.0f,  false,  false,  true,   true,  false},
    {BallType::MechanicsBall,  false, 1.0f, nullptr,              0.0f,  false,  false,  true,   true,  false},
    {BallType::SnowBall,       true,  2.0f, nullptr,              0.0f,  false,  false,  true,   true,  false},
    {BallType::SoundBall,      false, 1.0f, "PropPassiveShield",  0.7f,  true,   false,  true,   true,  true},
    {BallType::FloatBall,      false, 0.7f, "PropPassiveFloating", 5.0f, false,  true,   true,   true,  false},
    {BallType::ClownBall,      true,  1.0f, "PropPassiveShield",  1.5f,  true,   false,  true,   true,  true},
    {BallType::FootBall,       true,  2.0f, nullptr,              0.0f,  false,  false,  true,   true,  false},
    {BallType::SongBall,       false, 1.0f, "PropPassiveShield",  1.5f,  true,   false,  true,   true,  true},
    {BallType::NanguaBall,     true,  1.5f, "PropPassiveShield",  3.0f,  true,   false,  true,   true,  true},
};
// clang-format on

class SkinHooksTest : public skin_test::SkinTest {};

TEST_F(SkinHooksTest, EverySkinsHooksOnAFirstAttempt) {
  for (const SkinRow& row : kSkins) {
    const int type = static_cast<int>(row.type);
    SCOPED_TRACE(testing::Message() << "ball type " << type);
    auto& props = Singleton<PropManager>::GetSingleton();
    props.RemoveProps();
    BallBase& s = Build(row.type);
    EXPECT_EQ(s.m_data.m_type, row.type);

    // Initialize
    EXPECT_EQ(s.m_isCanRotation, row.rolls);
    EXPECT_FLOAT_EQ(s.m_rotationSpeed, row.speed);
    for (const char* name : {"PropPassiveShield", "PropPassiveFloating"}) {
      PropBase* prop = props.GetProp(name);
      if (row.prop && std::string(row.prop) == name) {
        ASSERT_NE(prop, nullptr) << name;
        EXPECT_FLOAT_EQ(prop->m_duration, row.window);
        EXPECT_EQ(prop->State(), PropState::Reste);
      } else {
        EXPECT_EQ(prop, nullptr) << name;
      }
    }
    // The three questions
    EXPECT_EQ(s.IsCanKillBall(), row.canKill);
    EXPECT_EQ(s.IsCanFallBall(), row.canFall);
    EXPECT_EQ(s.DeadToNotDrop(), row.deadToNotDrop);

    // HandleProp: the shield prop's entry spends a shield; every other report leaves the answers alone.
    s.HandleProp("PropPassiveShield", PropState::Using);
    s.HandleProp("PropSnowManShield", PropState::TriggerEnter);
    EXPECT_EQ(s.IsCanKillBall(), row.canKill);
    s.HandleProp("PropPassiveShield", PropState::TriggerEnter);
    EXPECT_EQ(s.IsCanKillBall(), row.canKill && !row.shieldBreakSpendsIt);

    // OnDeathEnter, both kinds
    deaths.types.clear();
    s.OnDeathEnter(DeathType::COLLIDE);
    s.OnDeathEnter(DeathType::FALLING);
    const std::vector<int> expected = row.reportsDeath ? std::vector<int>{type, type} : std::vector<int>();
    EXPECT_EQ(deaths.types, expected);
  }
}

// Every hook the ball and the run call, in the order of a run with a clone and a pause, on every skin and
// every quality: the skins find all their parts (no part is reported missing) and nothing breaks.
TEST_F(SkinHooksTest, EveryTemplateCarriesThePartsItsSkinLooksFor) {
  using Q = DeviceQualityChecker::Quality;
  for (const SkinRow& row : kSkins) {
    for (Q quality : {Q::Pour, Q::Low, Q::High}) {
      SCOPED_TRACE(testing::Message() << "ball type " << static_cast<int>(row.type) << ", quality "
                                      << static_cast<int>(quality));
      testing_support::LogCapture log;
      BallBase& s = Build(row.type, quality);
      ASSERT_NE(s.Poly(), nullptr);
      for (int i = 0; i < 90; ++i) {
        Frame(1.0f / 30.0f);
        s.OnRollingWating();
      }
      s.OnRollingEnter();
      s.CloneBall(nullptr, nullptr);
      for (BallState state : {BallState::Rolling, BallState::TeleportingStart, BallState::StartFlyBall,
                              BallState::SecondFloorRolling}) {
        Frame(1.0f / 30.0f);
        s.OnRollingUpdate(Ball::Position, state, nullptr);
        s.OnBallRotationUpdate(Ball::Position, engine::Vector3(0.0f, 0.2f, 0.0f));
      }
      s.OnJumpEnter(nullptr, false);
      s.OnJumpEnter(nullptr, true);
      s.OnJumpExit(nullptr);
      s.PauseGame();
      s.UnPauseGame();
      s.HandleProp("PropPassiveShield", PropState::TriggerEnter);
      s.HandleProp("PropPassiveFloating", PropState::TriggerEnter);
      s.HandleProp("PropPassiveFloating", PropState::TriggerExit);
      s.OnDeathEnter(DeathType::COLLIDE);
      for (int i = 0; i < 5; ++i) {
        Frame(1.0f / 30.0f);
        s.OnDeathUpdate(DeathType::COLLIDE);
      }
      s.DestoryCloneBall();
      EXPECT_EQ(log.Count("the template has no part"), 0u) << testing::PrintToString(log.Texts());
      EXPECT_EQ(log.Count("no ball template"), 0u);
    }
  }
}

TEST_F(SkinHooksTest, AMissingPartIsReportedOnceWhenTheSkinIsBuiltAndItsStepsAreSkipped) {
  testing_support::LogCapture log;
  BallBase& s = Build(BallType::ShieldBall);
  engine::GameObject* poly = s.Poly();
  ASSERT_NE(poly, nullptr);
  engine::Transform* dome = poly->GetTransform()->Find("GameObject/HuDunBall");
  ASSERT_NE(dome, nullptr);
  engine::Object::DestroyImmediate(dome->GetGameObject());
  log.Clear();
  s.Initialize();  // a rebuild over the template without its shield
  EXPECT_EQ(log.Count("\"HuDunBall\""), 1u) << testing::PrintToString(log.Texts());
  for (int i = 0; i < 60; ++i) {
    Frame(1.0f / 30.0f);
    s.OnRollingWating();
  }
  s.OnRollingEnter();
  s.HandleProp("PropPassiveShield", PropState::TriggerEnter);
  s.OnRollingUpdate(Ball::Position, BallState::Rolling, nullptr);
  EXPECT_EQ(log.Count("\"HuDunBall\""), 1u);
  EXPECT_FALSE(s.IsCanKillBall());
}

}  // namespace

namespace {

// The clown's jump animation plays at every jump, not only the first: back on the ground the next jump
// animates again, as every other skin's role clips do.
TEST_F(SkinHooksTest, TheClownAnimatesEveryJumpAndItsBigJumpOnlyWithItsShield) {
  auto& clown = static_cast<ClownBall&>(Build(BallType::ClownBall));
  engine::Animation* role = clown.m_role.Get();
  ASSERT_NE(role, nullptr);
  struct Step {
    bool superJump;
    bool landFirst;  // the ball rolled on the ground before this jump
    const char* clip;
    int number;
  };
  clown.HandleProp("PropPassiveShield", PropState::Using);
  for (const Step& s : {Step{false, false, "ClownBall_Jump", 3}, Step{false, true, "ClownBall_Jump", 3},
                        Step{true, true, "ClownBall_BigJump", 2}}) {
    if (s.landFirst) clown.OnRollingUpdate(Ball::Position, BallState::Rolling, nullptr);
    role->Stop();
    clown.OnJumpEnter(nullptr, s.superJump);
    EXPECT_TRUE(role->IsPlaying(s.clip)) << s.clip;
    EXPECT_EQ(clown.mAnimationNumber, s.number);
  }
  EXPECT_FALSE(clown.m_isCanRotation) << "no rolling during the big jump";
  clown.OnRollingUpdate(Ball::Position, BallState::Rolling, nullptr);
  EXPECT_TRUE(clown.m_isCanRotation);
  EXPECT_TRUE(clown.mIsForwardRotation);
  // With the shield spent, a super jump is an ordinary jump.
  clown.HandleProp("PropPassiveShield", PropState::TriggerEnter);
  role->Stop();
  clown.OnJumpEnter(nullptr, true);
  EXPECT_TRUE(role->IsPlaying("ClownBall_Jump"));
  EXPECT_EQ(clown.mAnimationNumber, 3);
}

}  // namespace
