// The accumulate unlock with fewer and with enough entries today, its rules screen, its purchase acting on
// the level it was opened for, level entry of such a level, and the reward-level guide.

#include <gtest/gtest.h>

#include "app/level/game_tools.h"
#include "save/encode_config.h"
#include "ui/home/unlock_fixture.h"

namespace {

using unlock_test::UnlockTest;

class AccumulateTest : public UnlockTest {
 protected:
  const ScreenWidgets& W() const { return accumulate->Widgets(); }
  bool IsOpen() const { return Opened(ViewsName::AccumulateUnlockViewModule); }
  static void EntriesToday(int n) { GameManager::SetEnterLevelNum(n); }
};

TEST_F(AccumulateTest, BelowSixEntriesLevelEntryOpensTheScreenAndTheTryShowsTheRules) {
  EntriesToday(5);
  GameTools::EnterLevelInMenuByState(49);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(AccumulateUnlockViewModule::Level(), 49);
  EXPECT_EQ(W().Text("label_play_num"), "5/6");
  EXPECT_EQ(W().Text("label_explain"), FormatText(Text(390), {"6"}));
  EXPECT_EQ(W().Text("label_diamond_num"), "x180");
  Click(W().Get("btn_try"));
  ASSERT_TRUE(Opened(ViewsName::ExperienceRuleViewModule));
  EXPECT_TRUE(IsOpen()) << "the accumulate screen stays beneath";
  const ScreenWidgets& r = rules->Widgets();
  EXPECT_EQ(r.Text("label_play_num"), "5/6");
  EXPECT_EQ(r.Text("title"), Text(389));
  EXPECT_EQ(r.Text("explain"), FormatText(Text(390), {"6"}) + "\n" + Text(391));
  Click(r.Get("btn_know"));
  EXPECT_FALSE(Opened(ViewsName::ExperienceRuleViewModule));
  EXPECT_TRUE(recorder.Started().empty());
}

TEST_F(AccumulateTest, FromSixEntriesTheLevelItselfStarts) {
  EntriesToday(5);
  GameTools::EnterLevelInMenuByState(49);
  EntriesToday(6);
  Click(W().Get("btn_try"));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(recorder.Started(), std::vector<int>{49});
  EXPECT_EQ(Reports(StatlyTable::QUILLMARCH_GAMES_UNLOCK).back(), "level=49&action=10");
  // Level entry after six entries starts the level asked for, without the screen.
  GameTools::EnterLevelInMenuByState(49);
  EXPECT_EQ(recorder.Started(), (std::vector<int>{49, 49}));
  EXPECT_FALSE(IsOpen());
}

TEST_F(AccumulateTest, ThePurchaseUnlocksAndStartsTheLevelItWasOpenedForOrOpensTheTopUp) {
  EntriesToday(0);
  PropUtil::Set_Diamond(179);
  GameTools::EnterLevelInMenuByState(49);
  Click(W().Get("btn_buy"));
  EXPECT_TRUE(Opened(ViewsName::BuyDiamondViewModule));
  EXPECT_EQ(PropUtil::Get_Diamond(), 179);
  CloseAll();
  // Opened for another level, the purchase is that level's.
  UnlockDataModule::accumulateLevel = 51;
  Views().OpenView(ViewsName::AccumulateUnlockViewModule);
  PropUtil::Set_Diamond(200);
  Click(W().Get("btn_buy"));
  EXPECT_EQ(PropUtil::Get_Diamond(), 20);
  EXPECT_EQ(recorder.Values(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND), std::vector<int>{2003});
  EXPECT_EQ(LockOf(51), State::UNLOCK);
  EXPECT_EQ(recorder.Started(), std::vector<int>{51});
  EXPECT_FALSE(IsOpen());
  // The goods themselves still unlock 49 when they arrive (its lock module's rule).
  EXPECT_EQ(LockOf(49), State::ACCUMULATE_BUY);
  PropUtil::addProp(2003, 1);
  EXPECT_EQ(LockOf(49), State::UNLOCK);
}

TEST_F(AccumulateTest, TheRewardGuideNeedsItsPictureAndNamesTheLevels) {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, 12);
  EXPECT_FALSE(Opened(ViewsName::RewardLevelGuideViewModule)) << "no guide picture ships for it";
  // With a picture (as the event would load it), it names its level, marks the guide and moves the carousel.
  guide->m_levelNum = 12;
  guide->m_bgTexture = engine::UIImage::White();
  Views().OpenView(ViewsName::RewardLevelGuideViewModule);
  ASSERT_TRUE(Opened(ViewsName::RewardLevelGuideViewModule));
  EXPECT_EQ(guide->Widgets().Text("Label_Level_Name"), Text(10012));
  EXPECT_EQ(guide->Widgets().Text("Label_flag"), Text(145));
  EXPECT_EQ(EncodeConfig::getConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_REWARD_GUIDE, 12), ""), "OpenOver");
  Click(guide->Widgets().Get("Button_guide"));
  EXPECT_EQ(recorder.Count(LocalMessageType::CC_REFRESH_LOGINKEY), 1);
  EXPECT_FALSE(Opened(ViewsName::RewardLevelGuideViewModule));
  EXPECT_EQ(guide->m_bgTexture, nullptr);
}

}  // namespace
