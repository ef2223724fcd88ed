#include "save/records/props_shield.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/time.h"
#include "records_fixture.h"
#include "save/records/prop_util.h"
#include "save/records/user_settings.h"

namespace {

using records_test::EventRecorder;
using records_test::RecordsFixture;

// Records what the shield does to the ball, its sound and the phone.
class PropsShieldTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    testing_support::FakeRecords& s = records;
    s.worldNum = [this] { return world; };
    s.showShield = [this] { ++shown; };
    s.hideShield = [this] { ++hidden; };
    s.playShieldSound = [this] { ++sounds; };
    s.shakePhone = [this] { ++shakes; };
    s.setBallColor = [this](const engine::Color& c) { colours.push_back(c); };
    s.setBallIndex = [this](int i) { indices.push_back(i); };
    s.currentBallColor = [] { return engine::Color(0.25f, 0.5f, 0.75f, 1.0f); };
    s.currentBallIndex = [] { return 9; };
  }
  // One frame of the run with the given frame time.
  void Frame(float seconds) {
    engine::Time::BeginFrame(seconds);
    PropsShield::UpdateProps();
  }

  int world = 7;
  int shown = 0, hidden = 0, sounds = 0, shakes = 0;
  std::vector<engine::Color> colours;
  std::vector<int> indices;
};

TEST_F(PropsShieldTest, FiresOncePerRunAndTakesOneShieldFromTheStock) {
  ASSERT_EQ(PropUtil::Get_Shield(), 3);
  PropsShield::UseShield();
  EXPECT_TRUE(PropsShield::IsUseingShield());
  EXPECT_EQ(shown, 0);  // not the first listed world: the run's start shows it
  PropsShield::TriggerShield();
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
  EXPECT_EQ(PropsShield::GetShieldUse(7), 2);
}

TEST_F(PropsShieldTest, FreeShieldsCostNothingAndShowAtOnce) {
  PropsShield::UseShieldFree();
  EXPECT_EQ(shown, 1);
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
  ASSERT_EQ(colours.size(), 3u);
  EXPECT_EQ(colours[0], PropsShield::colorSet[0]);
  EXPECT_EQ(colours[1], PropsShield::colorSet[1]);
  EXPECT_EQ(colours[2], engine::Color(0.25f, 0.5f, 0.75f, 1.0f));  // the ball's own colour
  EXPECT_EQ(PropsShield::State, PropsShield::ShieldState::Over);
  EXPECT_EQ(PropsShield::shieldDuration, 0.0f);
  EXPECT_EQ(hidden, 1);
  Frame(0.0625f);
  EXPECT_EQ(colours.size(), 3u);  // over: nothing more
  EXPECT_TRUE(indices.empty());
}

TEST_F(PropsShieldTest, LowQualityDevicesBlinkByTextureAndColoursWrapAround) {
  records.qualityIsPour = [] { return true; };
  PropsShield::UseShield();
  PropsShield::TriggerShield();
  for (int frame = 0; frame < 40; ++frame) Frame(0.01f);
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2};
  EXPECT_EQ(indices, expected);
  for (int frame = 0; frame < 20; ++frame) Frame(0.01f);
  ASSERT_FALSE(indices.empty());
  EXPECT_EQ(indices.back(), 9);  // the ball's own texture index
  EXPECT_TRUE(colours.empty());
}

TEST_F(PropsShieldTest, AddedShieldsAndVideoRewardsAreAnnounced) {
  EventRecorder events({LocalMessageType::CC_SHIELD_ADD, LocalMessageType::CC_PROP_REFRESH});
  Store().SetInt("key_show_shield_ad_count", 2);
  PropsShield::AddShield(2);
  PropsShield::ShieldVideoCallback(false);
  PropsShield::ShieldVideoCallback(true);
  EXPECT_EQ(PropUtil::Get_Shield(), 6);
  EXPECT_EQ(Store().GetInt("key_show_shield_ad_count", 0), 1);
  EXPECT_EQ(events.Count(LocalMessageType::CC_SHIELD_ADD), 2);
  EXPECT_EQ(events.Count(LocalMessageType::CC_PROP_REFRESH, 3), 2);
  EXPECT_FALSE(PropsShield::OutOfShield());
}

}  // namespace
