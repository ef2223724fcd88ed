// Whether a skin's ability is ready in an attempt, across rebuilds and restarts, and the shield ball's own
// count of its trial deaths.

#include <gtest/gtest.h>

#include <string>

#include "ball/skins/ability_roll.h"
#include "ball/skins/shield_skins.h"
#include "save/encode_config.h"
#include "skin_fixture.h"

namespace {

using BallType = BallManager::BallType;
using Key = EncodeConfig::Key;

std::string Stored(Key key) { return EncodeConfig::GetConfigUnecode(key, "absent"); }

class AbilityDecisionTest : public skin_test::SkinTest {};

TEST_F(AbilityDecisionTest, FirstAttemptIsReadyWithoutARollAndLeavesTheDecisionAlone) {
  for (BallType type : {BallType::MummyBall, BallType::SoundBall, BallType::ClownBall, BallType::SongBall}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto& s = static_cast<SkinBase&>(Build(type));
    EXPECT_TRUE(s.mIsUseSheild);
    EXPECT_EQ(s.m_rangeNumber, -1);
  }
  EXPECT_EQ(Stored(Key::KEY_MUMMYBALL_PROBABILITY), "absent");
  EXPECT_EQ(Stored(Key::KEY_SONGBALL_PROBABILITY), "absent");
  auto& floating = static_cast<SkinBase&>(Build(BallType::FloatBall));
  EXPECT_TRUE(floating.IsCanFallBall());
  EXPECT_EQ(Stored(Key::KEY_FLOATBALL_PROBABILITY), "absent");
}

TEST_F(AbilityDecisionTest, ADecisionHoldsUntilTheBallRollsAcrossRebuildsAndRestarts) {
  EncodeConfig::SetConfigUnecode("ball_trial_runs_4", "1");  // one death counted with the mummy
  struct Case {
    const char* stored;  // the decision key before the build
    bool rolls;          // the build rolls (and stores its outcome)
    bool ready;          // the outcome when it does not roll
  };
  // "3" is no decision this game writes: not ready, kept as it is; a text that is no whole number reads as
  // 0 (not decided).
  for (const Case& c : {Case{"2", false, true}, Case{"1", false, false}, Case{"3", false, false},
                        Case{"0", true, false}, Case{"abc", true, false}}) {
    SCOPED_TRACE(c.stored);
    EncodeConfig::SetConfigUnecode(Key::KEY_MUMMYBALL_PROBABILITY, c.stored);
    auto& first = static_cast<SkinBase&>(Build(BallType::MummyBall));
    bool ready = c.ready;
    if (c.rolls) {
      ASSERT_GE(first.m_rangeNumber, 0);
      ASSERT_LE(first.m_rangeNumber, 100);
      ready = first.m_rangeNumber <= first.m_probability;
      EXPECT_EQ(Stored(Key::KEY_MUMMYBALL_PROBABILITY), ready ? "2" : "1");
    } else {
      EXPECT_EQ(first.m_rangeNumber, -1);
      EXPECT_EQ(Stored(Key::KEY_MUMMYBALL_PROBABILITY), c.stored);
    }
    EXPECT_EQ(first.mIsUseSheild, ready);
    // A rebuild before the ball rolls (after a restart of the app too) keeps the outcome without a roll.
    PropUtil::SimulateRestart();
    auto& again = static_cast<SkinBase&>(Build(BallType::MummyBall));
    EXPECT_EQ(again.mIsUseSheild, ready);
    EXPECT_EQ(again.m_rangeNumber, -1);
    // Rolling clears the decision: the next build rolls anew.
    again.OnRollingEnter();
    EXPECT_EQ(Stored(Key::KEY_MUMMYBALL_PROBABILITY), "0");
  }
}

TEST_F(AbilityDecisionTest, RollsComeUpWithTheTablesPercentage) {
  struct Case {
    int probability;
    int low, high;  // ready outcomes expected in 1010 rolls: (p + 1) in 101
  };
  for (const Case& c : {Case{0, 1, 40}, Case{30, 240, 380}, Case{100, 1010, 1010}}) {
    SCOPED_TRACE(c.probability);
    TestSeeds::AbilityRolls(11u);
    AbilityRoll roll;
    EncodeConfig::SetConfigUnecode("counter", "2");
    int ready = 0;
    for (int i = 0; i < 1010; ++i) {
      EncodeConfig::SetConfigUnecode(Key::KEY_CLOWNBALL_PROBABILITY, "0");
      int range = -1;
      if (roll.Decide("counter", Key::KEY_CLOWNBALL_PROBABILITY, c.probability, range)) ++ready;
      ASSERT_GE(range, 0);
      ASSERT_LE(range, 100);
      EXPECT_EQ(Stored(Key::KEY_CLOWNBALL_PROBABILITY), range <= c.probability ? "2" : "1");
    }
    EXPECT_GE(ready, c.low);
    EXPECT_LE(ready, c.high);
  }
}

TEST_F(AbilityDecisionTest, ANotOwnedShieldBallGivesThePlayerTheDefaultBallAfterItsThirdDeath) {
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned" : "on trial");
    EncodeConfig::SetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE, "0");
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "2");
    if (owned) {
      ASSERT_TRUE(PropUtil::AddBall(BallManager::PropIdOf(BallType::ShieldBall)));
    }
    for (int death = 1; death <= 3; ++death) {
      auto& s = static_cast<ShieldBall&>(Build(BallType::ShieldBall));
      EXPECT_EQ(s.IsCanKillBall(), death == 1 ? true : s.mIsUseSheild);
      s.OnDeathEnter(death == 2 ? BallBase::DeathType::FALLING : BallBase::DeathType::COLLIDE);
      EXPECT_FALSE(s.IsCanKillBall());
      EXPECT_EQ(Stored(Key::KEY_SHEILD_BALL_TEST_THREE), death < 3 ? std::to_string(death) : "4");
      EXPECT_EQ(Stored(Key::KEY_CURRENT_USER_BALL), death < 3 || owned ? "2" : "1");
    }
    // The factory reads the same counter: used up for a player on trial.
    EXPECT_EQ(BallManager::IsCanTestBall(BallType::ShieldBall),
              owned ? BallManager::BallTestType::OWN : BallManager::BallTestType::NOT_TEST);
    EXPECT_EQ(BallManager::StoredBallType(), owned ? BallType::ShieldBall : BallType::DefaultBall);
    EXPECT_TRUE(deaths.types.empty()) << "the shield ball counts its own trials";
  }
}

}  // namespace
