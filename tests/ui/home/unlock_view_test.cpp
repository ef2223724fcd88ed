// The unlock screen: its layout per lock state, the rewarded video with its click guard and its reward after
// the screen closed, the preparing countdown and the unlock clock with and without network, keys, diamonds
// and token goods, and closing.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_sprite.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/records/prop_util.h"
#include "ui/home/unlock_fixture.h"

namespace {

using unlock_test::UnlockTest;

class UnlockViewTest : public UnlockTest {
 protected:
  // The level travels as the payload of the event, and the event itself makes the screen open. The
  // frame afterwards lets the opened screen run once before a test looks at it.
  void Open(int level) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_UNLOCK_VIEW, level);
    Frame();
  }
  const ScreenWidgets& W() const { return unlock->Widgets(); }
  bool IsOpen() const { return Opened(ViewsName::UnlockViewModule); }
  float NeedleAngle() const { return W().Get("needle")->GetTransform()->LocalEulerAngles().z; }
  float Dial() const { return W().Component<engine::UIBasicSprite>("charging")->FillAmount(); }
};

TEST_F(UnlockViewTest, TheLayoutFollowsTheLockState) {
  VideosReady(true);
  // A row names the one button its level should show, where that button sits, and the height of
  // the video block. The height differs because the diamond layout puts the block at -180 and the
  // other two leave it at 0.
  struct Case {
    int level;
    const char* shown;
    engine::Vector3 shownAt;
    float videoY;
  };
  const Case cases[] = {
      {50, "btn_buy", {0, -260, 0}, -180},            // VIDEO_BUY: 180 diamonds
      {53, "btn_unlock_tokens", {0, -440, 0}, 0},     // VIDEO_TOKENS: the token goods
      {46, "btn_unlock", {0, -440, 0}, 0},            // any other state: keys
  };
  for (const Case& c : cases) {
    Open(c.level);
    ASSERT_TRUE(IsOpen()) << c.level;
    // All three buttons are checked for each level, so a button left visible from the previous
    // layout fails as well as a missing one. The same screen object is reused from row to row,
    // which makes such leftovers possible.
    for (const char* button : {"btn_buy", "btn_unlock_tokens", "btn_unlock"}) {
      EXPECT_EQ(W().Shown(button), std::string(button) == c.shown) << c.level << " " << button;
    }
    EXPECT_EQ(At(W(), c.shown), c.shownAt) << c.level;
    EXPECT_EQ(At(W(), "video").y, c.videoY) << c.level;
    EXPECT_TRUE(W().Shown("btn_video")) << "a video is ready";
    EXPECT_FALSE(W().Shown("btn_video_prepare"));
    EXPECT_FALSE(W().Shown("unlock_clock"));
    CloseScreen(ViewsName::UnlockViewModule);
  }
  Open(50);
  EXPECT_EQ(W().Text("label_diamond_num"), "x180");
  EXPECT_EQ(W().Text("label_price"), Text(106));
  CloseScreen(ViewsName::UnlockViewModule);
  Open(46);
  EXPECT_EQ(W().Text("Label_x3"), "X3") << "the keys the unlock row asks for";
  // Only the newest report is compared, because the loop above has already opened the screen for
  // three levels and left its own reports in the list.
  EXPECT_EQ(Reports(StatlyTable::QUILLMARCH_GAMES_UNLOCK).back(), "level=46&action=1");
}

TEST_F(UnlockViewTest, AVideoClickIsGuardedAndItsRewardOpensTheWindowAndStartsTheLevelAfterTheScreenCloses) {
  VideosReady(true);
  Open(50);
  Click(W().Get("btn_video"));
  EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SENCE_UNLOCK);
  // Four seconds after the first click is still inside the guard. The single ads report below
  // shows that the second click asked for nothing.
  Seconds(4.0f);
  Click(W().Get("btn_video"));  // within the guard: no second video
  EXPECT_EQ(Reports(StatlyTable::QUILLMARCH_GAMES_ADS), std::vector<std::string>{"scenes=11&action=4&source=0"});
  // The callback closes the screen at once, but the level starts only after a delay. Started is
  // therefore empty right here and holds 50 once 0.6 seconds have passed.
  ADUtils::RewardedVideoCallBack(true);
  EXPECT_FALSE(IsOpen()) << "the screen closes first";
  EXPECT_TRUE(recorder.Started().empty());
  Seconds(0.6f);
  EXPECT_EQ(recorder.Started(), std::vector<int>{50});
  EXPECT_EQ(LockOf(50), State::VIDEO_TEMPORARY_UNLOCK);
  // The temporary unlock is stored as universal-time ticks under a key that ends in the level
  // number. A tick is 100 nanoseconds, so the tolerance of 1e7 allows one second between the stamp
  // and the present.
  const int64_t stamp = std::stoll(EncodeConfig::GetConfigUnecode("KEY_UNLOCK_TIME_Level_50", "0"));
  EXPECT_NEAR(static_cast<double>(Persistant::DateTime::TicksOf(DateTimeTool::NowGreenTime()) - stamp), 0.0, 1e7);
  // The same video reported once more grants nothing again.
  ADUtils::RewardedVideoCallBack(true);
  Seconds(0.6f);
  EXPECT_EQ(recorder.Started(), std::vector<int>{50});
  // After the guard a click asks for a video again.
  Open(50);
  // By now 4.0 + 0.6 + 0.6 = 5.2 seconds have gone by since the first click, which is past the
  // guard. This click therefore produces the second ads report.
  Click(W().Get("btn_video"));
  EXPECT_EQ(Reports(StatlyTable::QUILLMARCH_GAMES_ADS).size(), 2u);
}

TEST_F(UnlockViewTest, WithNetworkThePreparingCountdownLeadsToTheClockWhichUnlocksAtZero) {
  VideosReady(false);
  Online(true);
  Open(50);
  // With network but no video, a ten second countdown comes first and the clock stays hidden.
  // After three seconds the label reads 7, and after ten it gives way to the clock.
  EXPECT_TRUE(W().Shown("btn_video_prepare"));
  EXPECT_EQ(W().Text("Label_prepare"), FormatText(Text(114), {"10"}));
  Seconds(3.0f);
  EXPECT_EQ(W().Text("Label_prepare"), FormatText(Text(114), {"7"}));
  EXPECT_FALSE(W().Shown("unlock_clock"));
  Seconds(7.0f);
  EXPECT_EQ(W().Text("Label_prepare"), Text(90));
  ASSERT_TRUE(W().Shown("unlock_clock"));
  EXPECT_EQ(W().Text("label_counting_b"), Text(105) + " : 110" + Text(36)) << "the countdown took ten seconds off";
  // The full clock is 120 seconds, and the dial shows the share that is left. The countdown used
  // ten of them, so it starts at 110/120 and not at 1.
  EXPECT_NEAR(Dial(), 110.0f / 120.0f, 1e-4);
  // The needle starts at 90 degrees and turns with the time used. Ten seconds of 120 are 30
  // degrees, so it stands at 120; after seventy seconds it stands at 90 + 210 = 300.
  EXPECT_NEAR(NeedleAngle(), 90.0f + 10.0f / 120.0f * 360.0f, 0.05);
  Seconds(60.0f);
  EXPECT_EQ(W().Text("label_counting_b"), Text(105) + " : 50" + Text(36));
  EXPECT_NEAR(Dial(), 50.0f / 120.0f, 1e-4);
  EXPECT_NEAR(NeedleAngle(), std::fmod(90.0f + 70.0f / 120.0f * 360.0f, 360.0f), 0.05);
  EXPECT_TRUE(recorder.Started().empty());
  // Fifty seconds were left on the clock. The extra half second covers the step from zero to the
  // closed screen and the started level.
  Seconds(50.5f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(recorder.Started(), std::vector<int>{50});
  EXPECT_EQ(LockOf(50), State::VIDEO_TEMPORARY_UNLOCK);
}

TEST_F(UnlockViewTest, WithoutNetworkTheClockStartsAtOnceAtAFullDial) {
  VideosReady(false);
  Online(false);
  Open(46);
  ASSERT_TRUE(W().Shown("unlock_clock"));
  EXPECT_EQ(W().Text("Label_prepare"), Text(90));
  EXPECT_EQ(W().Text("label_counting_b"), Text(105) + " : 120" + Text(36));
  EXPECT_NEAR(Dial(), 1.0f, 1e-4);
  EXPECT_NEAR(NeedleAngle(), 90.0f, 0.05);
  // Starting the clock is reported with action=5 ahead of the opening's own action=1. The
  // comparison covers the whole list, so a changed order or an extra report fails.
  EXPECT_EQ(Reports(StatlyTable::QUILLMARCH_GAMES_UNLOCK), (std::vector<std::string>{"level=46&action=5", "level=46&action=1"}));
  Seconds(1.0f);
  EXPECT_EQ(W().Text("label_counting_b"), Text(105) + " : 119" + Text(36));
}

TEST_F(UnlockViewTest, KeysUnlockWhenEnoughAndOtherwiseOfferTheShop) {
  // The row for level 46 asks for three keys. Two are too few and must stay untouched, while four
  // leave 4 - 3 = 1 after the unlock further down.
  PropUtil::Set_YaoShi(2);
  Open(46);
  Click(W().Get("btn_unlock"));
  EXPECT_EQ(TwoButtonDialog(), Text(108));
  EXPECT_EQ(PropUtil::Get_YaoShi(), 2) << "nothing spent";
  EXPECT_EQ(LockOf(46), State::TICKETS);
  DialogYes();
  EXPECT_TRUE(Opened(ViewsName::ShoppingViewModule));
  // The shop was opened from the dialog, so everything is closed before the second round starts
  // from a fresh screen.
  CloseAll();
  PropUtil::Set_YaoShi(4);
  Open(46);
  Click(W().Get("btn_unlock"));
  EXPECT_EQ(PropUtil::Get_YaoShi(), 1);
  EXPECT_EQ(LockOf(46), State::UNLOCK);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(recorder.Started(), std::vector<int>{46}) << "entered by its state, now unlocked";
  EXPECT_EQ(Reports(StatlyTable::QUILLMARCH_GAMES_UNLOCK).back(), "level=46&action=3");
}

TEST_F(UnlockViewTest, DiamondsUnlockTheLevelShownOrOpenTheTopUp) {
  // Level 50 costs 180 diamonds. With 100 the click leads to the top-up and spends nothing; with
  // 200 it leaves 20.
  PropUtil::Set_Diamond(100);
  Open(50);
  Click(W().Get("btn_buy"));
  EXPECT_TRUE(Opened(ViewsName::BuyDiamondViewModule));
  EXPECT_EQ(PropUtil::Get_Diamond(), 100);
  EXPECT_EQ(LockOf(50), State::VIDEO_BUY);
  CloseAll();
  PropUtil::Set_Diamond(200);
  Open(50);
  Click(W().Get("btn_buy"));
  EXPECT_EQ(PropUtil::Get_Diamond(), 20);
  // The list has one entry although the button was clicked twice, which shows that the refused
  // attempt sent no refresh. The payload is the goods id of the purchase.
  EXPECT_EQ(recorder.Values(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND), std::vector<int>{2004});
  EXPECT_EQ(LockOf(50), State::UNLOCK);
  EXPECT_EQ(recorder.Started(), std::vector<int>{50});
  // The purchase unlocks the level it was made for, whichever that is.
  Open(12);
  // Success is reported directly, with the same goods id as before but with level 12 on screen. It
  // unlocks 12, so the level comes from the open screen and not from the id.
  unlock->PaySuccess(2004);
  EXPECT_EQ(LockOf(12), State::UNLOCK);
  EXPECT_EQ(recorder.Started(), (std::vector<int>{50, 12}));
}

TEST_F(UnlockViewTest, TokenGoodsArePricedByTheirTableAndConfirmBeforePlaying) {
  struct Case {
    int level;
    int goods;  // -1: outside the token table
  };
  const Case cases[] = {{53, 1}, {52, 2}, {31, 3}, {12, 4}, {11, 5}, {30, 6}, {50, -1}, {46, -1}};
  for (const Case& c : cases) EXPECT_EQ(UnlockViewModule::TokenGoods(c.level), c.goods) << c.level;

  // The price is read from the table, so the test keeps working when the row changes. Owning
  // exactly that amount must be enough, and it brings the balance to 0.
  const int price = Singleton<LocalModelManager>::GetSingleton().GetProp_tokensproductModelInstance().GetElementById(1)->count;
  PropUtil::Set_Diamond(price);
  Open(53);
  Click(W().Get("btn_unlock_tokens"));
  EXPECT_EQ(PropUtil::Get_Diamond(), 0);
  EXPECT_EQ(recorder.Values(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND), std::vector<int>{1});
  EXPECT_FALSE(IsOpen());
  ASSERT_TRUE(Opened(ViewsName::BuyDiamondSuccessViewModule));
  EXPECT_TRUE(recorder.Started().empty()) << "the player confirms first";
  // The purchase closes the unlock screen but does not start the level. That happens only when the
  // confirmation's own handler runs, so it is called here in place of a click.
  Views().GetViewModule<BuyDiamondSuccessViewModule>(ViewsName::BuyDiamondSuccessViewModule)->OnClickConfirm();
  EXPECT_EQ(recorder.Started(), std::vector<int>{53});
  // Too few diamonds: the top-up; a level outside the table: nothing at all.
  Open(52);
  // The balance is still 0 from the purchase above, so this click can't pay for level 52 and ends
  // at the top-up.
  Click(W().Get("btn_unlock_tokens"));
  EXPECT_TRUE(Opened(ViewsName::BuyDiamondViewModule));
  CloseAll();
  PropUtil::Set_Diamond(1000);
  Open(50);
  // The token button is hidden in the layout of level 50, so its handler is called directly.
  // TokenGoods gives -1 for this level, and even with 1000 diamonds nothing is spent and the
  // screen stays open.
  unlock->OnClickTokensBuy();
  EXPECT_EQ(PropUtil::Get_Diamond(), 1000);
  EXPECT_TRUE(IsOpen());
}

TEST_F(UnlockViewTest, ClosingStopsEveryRoutine) {
  VideosReady(false);
  Online(true);
  Open(50);
  // The first ten seconds are the preparing countdown, so after twelve the clock has been running
  // for two.
  Seconds(12.0f);  // the clock and the video re-check run
  using Slot = CoroutineManagerType;
  EXPECT_NE(CoroutineManager::HostOf(Slot::WAIT_FOR_UNLOCK_120), nullptr);
  EXPECT_NE(CoroutineManager::HostOf(Slot::WAIT_FOR_SHOPPING_ADS), nullptr);
  Click(W().Get("close"));
  EXPECT_FALSE(IsOpen());
  // WAIT_FOR_UNLOCK is checked along with the two slots seen running above. A routine left in any
  // of the three would go on acting for a closed screen.
  for (Slot slot : {Slot::WAIT_FOR_UNLOCK, Slot::WAIT_FOR_UNLOCK_120, Slot::WAIT_FOR_SHOPPING_ADS}) {
    EXPECT_EQ(CoroutineManager::HostOf(slot), nullptr) << static_cast<int>(slot);
  }
  // This is longer than the whole 120 second clock. A clock that survived the closing would have
  // unlocked and started level 50 by now.
  Seconds(130.0f);
  EXPECT_TRUE(recorder.Started().empty());
  EXPECT_EQ(LockOf(50), State::VIDEO_BUY);
  // Closed in its preparing countdown too.
  Open(50);
  // Two seconds in, the ten second countdown is still running, so this closing meets a different
  // routine from the one above.
  Seconds(2.0f);
  CloseScreen(ViewsName::UnlockViewModule);
  EXPECT_EQ(CoroutineManager::HostOf(Slot::WAIT_FOR_UNLOCK), nullptr);
}

}  // namespace
