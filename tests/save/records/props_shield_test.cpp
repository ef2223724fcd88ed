/*
 * Follows a shield through a run: UseShield or UseShieldFree puts it on, TriggerShield fires it,
 * UpdateProps blinks the ball frame by frame until the shield is over, and resetShield prepares
 * the next run. PropsShield keeps its state in statics, so the fixture resets it before each test.
 * The stock itself lives in PropUtil, which the tests read to see what a shield cost.
 */
#include "save/records/props_shield.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "records_fixture.h"
#include "save/records/prop_util.h"
#include "save/records/user_settings.h"

namespace {

using records_test::EventRecorder;
using records_test::RecordsFixture;

// Records what the shield announces for the ball, its look and its sound, and what it asks of the phone.
class PropsShieldTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    testing_support::FakeRecords& s = records;
    s.worldNum = [this] { return world; };
    s.showShield = [this] { ++shown; };
    // Hiding, blinking and restoring the ball's look write to one shared list, because their order
    // matters and separate counters could not show it.
    s.hideShield = [this] {
      ++hidden;
      order.push_back("hide");
    };
    s.playShieldSound = [this] { ++sounds; };
    s.shakePhone = [this] { ++shakes; };
    s.blink = [this](int i) {
      blinks.push_back(i);
      order.push_back("blink");
    };
    s.blinkOver = [this] { order.push_back("own look"); };
  }
  // One frame of the run with the given frame time.
  void Frame(float seconds) {
    // UpdateProps takes no time argument, so the frame time has to be set first.
    engine::Time::BeginFrame(seconds);
    PropsShield::UpdateProps();
  }

  // Not 3, the first world of the list, where UseShield would show the shield at once.
  int world = 7;
  int shown = 0, hidden = 0, sounds = 0, shakes = 0;
  std::vector<int> blinks;
  std::vector<std::string> order;
};

TEST_F(PropsShieldTest, FiresOncePerRunAndTakesOneShieldFromTheStock) {
  ASSERT_EQ(PropUtil::Get_Shield(), 3);
  PropsShield::UseShield();
  EXPECT_TRUE(PropsShield::IsUseingShield());
  EXPECT_EQ(shown, 0);  // not the first listed world: the run's start shows it
  PropsShield::TriggerShield();
  // A second hit in the same run does nothing: one shield leaves the stock (3 to 2), with one
  // sound, one shake and one recorded use.
  PropsShield::TriggerShield();
  EXPECT_TRUE(PropsShield::IsTrigger());
  EXPECT_EQ(PropUtil::Get_Shield(), 2);
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(shakes, 1);
  EXPECT_EQ(PropsShield::GetShieldUse(7), 1);
  EXPECT_EQ(Store().GetInt("SHIELDKEY_7", 0), 1);

  PropsShield::resetShield();  // the next run
  EXPECT_FALSE(PropsShield::IsUseingShield());
  PropsShield::UseShield();
  PropsShield::TriggerShield();
  EXPECT_EQ(PropUtil::Get_Shield(), 1);
  // Uses are counted per world and carry over from run to run; resetShield does not clear them.
  EXPECT_EQ(PropsShield::GetShieldUse(7), 2);
}

TEST_F(PropsShieldTest, FreeShieldsCostNothingAndShowAtOnce) {
  PropsShield::UseShieldFree();
  EXPECT_EQ(shown, 1);
  // A free shield still counts as a use in the world, but the stock stays at 3.
  PropsShield::TriggerShield();
  EXPECT_EQ(PropUtil::Get_Shield(), 3);
  EXPECT_EQ(PropsShield::GetShieldUse(7), 1);
}

TEST_F(PropsShieldTest, ShowsAtOnceInTheFirstListedWorldAndStaysQuietWithoutSound) {
  world = 3;  // the world list's first world
  PropsShield::UseShield();
  EXPECT_EQ(shown, 1);
  UserSettings::SetSoundTo(false);
  PropsShield::TriggerShield();
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(shakes, 1);

  PropsShield::resetShield();
  // With the player's setting back on, only disableSounds can be what keeps the shield silent.
  UserSettings::SetSoundTo(true);
  records.disableSounds = [] { return true; };
  PropsShield::UseShield();
  PropsShield::TriggerShield();
  EXPECT_EQ(sounds, 0);
}

TEST_F(PropsShieldTest, BlinksEveryFourthFrameForHalfASecondThenRestoresTheBall) {
  PropsShield::UseShield();
  PropsShield::TriggerShield();
  // 1/16 s frames (exact in float): the colour changes at frames 0 and 4; the eighth frame ends the half second.
  for (int frame = 0; frame < 7; ++frame) Frame(0.0625f);
  EXPECT_EQ(PropsShield::State, PropsShield::ShieldState::Trigger);
  EXPECT_EQ(hidden, 0);
  Frame(0.0625f);
  EXPECT_EQ(blinks, (std::vector<int>{0, 1}));
  // The ball's own look comes back before the shield leaves it.
  EXPECT_EQ(order, (std::vector<std::string>{"blink", "blink", "own look", "hide"}));
  EXPECT_EQ(PropsShield::State, PropsShield::ShieldState::Over);
  EXPECT_EQ(PropsShield::shieldDuration, 0.0f);
  EXPECT_EQ(hidden, 1);
  Frame(0.0625f);
  EXPECT_EQ(order.size(), 4u);  // over: nothing more
}

TEST_F(PropsShieldTest, TheBlinkColoursWrapAround) {
  PropsShield::UseShield();
  PropsShield::TriggerShield();
  // Forty frames with a change on each fourth give ten blinks, at frames 0, 4 and so on to 36.
  // There are seven colours, so the eighth blink starts again at 0. At 0.4 s the shield is still
  // blinking; the twenty frames after that carry it past the half second.
  for (int frame = 0; frame < 40; ++frame) Frame(0.01f);
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2};
  EXPECT_EQ(blinks, expected);
  for (int frame = 0; frame < 20; ++frame) Frame(0.01f);
  EXPECT_EQ(order.back(), "hide");
}

TEST_F(PropsShieldTest, AddedShieldsAndVideoRewardsAreAnnounced) {
  EventRecorder events({LocalMessageType::CC_SHIELD_ADD, LocalMessageType::CC_PROP_REFRESH});
  Store().SetInt("key_show_shield_ad_count", 2);
  PropsShield::AddShield(2);
  // An unfinished video gives nothing. The stock goes from 3 to 5 by AddShield and to 6 by the
  // completed video, which also lowers the ad count from 2 to 1.
  PropsShield::ShieldVideoCallback(false);
  PropsShield::ShieldVideoCallback(true);
  EXPECT_EQ(PropUtil::Get_Shield(), 6);
  EXPECT_EQ(Store().GetInt("key_show_shield_ad_count", 0), 1);
  EXPECT_EQ(events.Count(LocalMessageType::CC_SHIELD_ADD), 2);
  EXPECT_EQ(events.Count(LocalMessageType::CC_PROP_REFRESH, 3), 2);
  EXPECT_FALSE(PropsShield::OutOfShield());
}

}  // namespace
