// The diamond top-up and the purchase confirmation on simulated time: the shortfall and balance texts, the
// preparing countdown with and without a network, the video button appearing within one re-check, the
// video's ten diamonds (also after the top-up closed), and the play-now action of the confirmation.

#include <gtest/gtest.h>

#include "app/framework/text_format.h"
#include "save/records/diamond_manager.h"
#include "save/records/prop_util.h"
#include "store_fixture.h"

namespace {

using namespace store_test;

class BuyDiamondViewTest : public StoreTest {
 protected:
  // A purchase the balance does not cover, as a buying screen makes it; its failure opens the top-up.
  void FailedPurchase(int price) {
    Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
        1025, price, [](int) {}, [](int) { Views().OpenView(ViewsName::BuyDiamondViewModule); });
    ASSERT_TRUE(Opened(ViewsName::BuyDiamondViewModule));
  }
  std::string Preparing() const { return topUp->Widgets().Text("PreparLbl"); }
  static std::string Countdown(int seconds) { return FormatText(Text(114), {std::to_string(seconds)}); }
};

TEST_F(BuyDiamondViewTest, TheTopUpShowsTheShortfallOfThePendingPriceAndTheCappedBalance) {
  struct Case {
    int balance, price;
    std::string shortfall, balanceShown;
  };
  for (const Case& c : {Case{100, 180, "80", "100"}, Case{999, 1500, "501", "999"}, Case{1000, 1200, "200", "999+"}}) {
    VideosReady(true);
    PropUtil::Set_Diamond(c.balance);
    FailedPurchase(c.price);
    EXPECT_EQ(purchase->m_CurrLevelNum, c.price);
    const ScreenWidgets& w = topUp->Widgets();
    EXPECT_EQ(w.Text("progress"), Text(423));
    EXPECT_EQ(w.Text("progress2"), FormatText(Text(424), {c.shortfall})) << c.price;
    EXPECT_EQ(w.Text("surplus"), FormatText(Text(422), {c.balanceShown})) << c.balance;
    EXPECT_EQ(w.Text("dialabVideo"), "X10");
    EXPECT_TRUE(w.Shown("btnbgVideo"));
    EXPECT_FALSE(w.Shown("PreparBtn"));
    CloseScreen(ViewsName::BuyDiamondViewModule);
  }
}

TEST_F(BuyDiamondViewTest, WithoutAVideoTheLabelCountsDownOnceASecondThenTheButtonComesWithinOneRecheck) {
  VideosReady(false);
  PropUtil::Set_Diamond(0);
  FailedPurchase(180);
  const ScreenWidgets& w = topUp->Widgets();
  EXPECT_TRUE(w.Shown("PreparBtn"));
  EXPECT_FALSE(w.Shown("btnbgVideo"));
  EXPECT_EQ(Preparing(), Countdown(10));
  for (int left = 9; left >= 1; --left) {
    Seconds(1.0f);
    EXPECT_EQ(Preparing(), Countdown(left)) << left;
  }
  Seconds(1.0f);
  EXPECT_EQ(Preparing(), Text(90));
  // A video becomes ready: the next re-check, at most five seconds later, shows its button.
  Seconds(2.0f);
  VideosReady(true);
  EXPECT_FALSE(w.Shown("btnbgVideo"));
  Seconds(3.1f);
  EXPECT_TRUE(w.Shown("btnbgVideo"));
  EXPECT_FALSE(w.Shown("PreparBtn"));
  EXPECT_TRUE(topUp->mIsShowVideo);
}

TEST_F(BuyDiamondViewTest, OfflineTheLabelSaysSoAtOnceAndNothingCountsDown) {
  VideosReady(false);
  Online(false);
  FailedPurchase(180);
  EXPECT_EQ(Preparing(), Text(90));
  Seconds(3.0f);
  EXPECT_EQ(Preparing(), Text(90));
  EXPECT_EQ(topUp->mCountDownTime, 10);
}

TEST_F(BuyDiamondViewTest, ClosingStopsTheCountdownAndAReopeningStartsItAgain) {
  VideosReady(false);
  FailedPurchase(180);
  Seconds(3.0f);
  CloseScreen(ViewsName::BuyDiamondViewModule);
  Seconds(12.0f);
  FailedPurchase(180);
  EXPECT_EQ(Preparing(), Countdown(10));
  Seconds(1.0f);
  EXPECT_EQ(Preparing(), Countdown(9)) << "one countdown, not two";
}

TEST_F(BuyDiamondViewTest, TheVideoPaysTenDiamondsAndClosesEvenWhenItEndsAfterTheTopUpClosed) {
  VideosReady(true);
  PropUtil::Set_Diamond(100);
  SetPlain(Key::KEY_DIAMOND_BUY, "garbage");
  FailedPurchase(180);
  Tap(topUp->Widgets(), "btnbgVideo");
  ADUtils::RewardedVideoCallBack(true);
  Frame();
  EXPECT_EQ(PropUtil::Get_Diamond(), 110);
  EXPECT_FALSE(Opened(ViewsName::BuyDiamondViewModule));
  EXPECT_EQ(Plain(Key::KEY_DIAMOND_BUY), "10");

  // The player closed the top-up while the video played: the reward still arrives.
  FailedPurchase(180);
  Tap(topUp->Widgets(), "btnbgVideo");
  CloseScreen(ViewsName::BuyDiamondViewModule);
  ADUtils::RewardedVideoCallBack(true);
  EXPECT_EQ(PropUtil::Get_Diamond(), 120);
  EXPECT_EQ(Plain(Key::KEY_DIAMOND_BUY), "20");
}

TEST_F(BuyDiamondViewTest, TheVideoButtonWithoutAReadyVideoOpensTheNoVideoDialog) {
  VideosReady(true);
  PropUtil::Set_Diamond(0);
  FailedPurchase(180);
  VideosReady(false);
  Tap(topUp->Widgets(), "btnbgVideo");
  EXPECT_EQ(YesDialog(), Text(72));
  EXPECT_EQ(PropUtil::Get_Diamond(), 0);
}

TEST_F(BuyDiamondViewTest, TheConfirmationRunsThePlayNowActionOnceAndAnyCloseDropsIt) {
  int plays = 0;
  EventLog log{LocalMessageType::CC_CHANGE_LEVEL_BUYOFF};
  PropUtil::Set_Diamond(1200);
  purchase->PlayNowCall = [&plays] { ++plays; };
  Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
  EXPECT_EQ(log.Count(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF), 1);
  EXPECT_EQ(success->Widgets().Text("progress"), Text(421));
  EXPECT_EQ(success->Widgets().Text("surplus"), FormatText(Text(422), {"999+"}));
  EXPECT_EQ(success->Widgets().Text("dia1lab"), Text(149));
  Tap(success->Widgets(), "btn_confirm");
  Frame();
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(Opened(ViewsName::BuyDiamondSuccessViewModule));

  // An action left for a pop-up that is closed another way is dropped with it.
  purchase->PlayNowCall = [&plays] { ++plays; };
  Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
  CloseAll();
  EXPECT_FALSE(purchase->PlayNowCall);
  Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
  Tap(success->Widgets(), "btn_confirm");
  EXPECT_EQ(plays, 1);
}

}  // namespace
