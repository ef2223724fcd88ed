// The out-of-balls countdown on simulated time: its clock before any opening, its texts, the welfare
// check (once at a run's start, where it may still offer the gift, and stopped by the charge event over the
// normal result), the events that close it and the slide-down of a recharge.

#include "app/core/event_system.h"
#include "bridges/ad_game.h"
#include "app/framework/text_format.h"
#include "engine/ui/tweens.h"
#include "results_fixture.h"
#include "run/clock_utils.h"
#include "ui/results/result_count_down_view_module.h"

namespace {

using results_test::ResultsTest;
using Screen = ResultCountDownViewModule;
constexpr auto kWelfareSlot = CoroutineManagerType::WAIT_FOR_POP_RESULT_WELFARE;

// An interstitial image ready and no rewarded video: the one case in which the welfare gift pops up.
class ImageAdsOnly final : public AdGame {
 public:
  ImageAdsOnly() : m_previous(&AdGame::Current()) { AdGame::Install(this); }
  ~ImageAdsOnly() override { AdGame::Install(m_previous); }
  bool InterstitialReady() const override { return true; }

 private:
  const AdGame* m_previous;
};

class CountDownTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    pool->m_ResultCountDownViewModule = engine::InstantiatePath(Screen::kTemplate);
    screen = results_test::View<Screen>(ViewsName::ResultCountDownViewModule);
  }
  void Open() { Views().OpenView(ViewsName::ResultCountDownViewModule); }
  bool IsOpen() const { return Opened(ViewsName::ResultCountDownViewModule); }
  const ScreenWidgets& W() const { return screen->Widgets(); }
  void Dispatch(LocalMessageType id) { Singleton<EventSystem>::GetSingleton().DispatchEvent(id); }
  static bool Checking() { return CoroutineManager::HostOf(kWelfareSlot) != nullptr; }
  std::shared_ptr<Screen> screen;
};

TEST_F(CountDownTest, TheClockIsThereBeforeTheFirstOpeningAndTheTextsAreSetAtOpening) {
  EXPECT_NE(screen->GetClockUtils(), nullptr);
  VideosReady(true);
  Open();
  EXPECT_TRUE(W().Shown("btn_video_free"));
  EXPECT_EQ(W().Text("label_remain_ball"), FormatText(Text(12), {"0"}));
  EXPECT_EQ(W().Text("label_for_video_free"), FormatText(Text(20), {"10"}));
  EXPECT_NE(result->Background(), nullptr);
  Views().CloseView(ViewsName::ResultCountDownViewModule);
  VideosReady(false);
  Open();
  EXPECT_FALSE(W().Shown("btn_video_free"));
  // A click when the video went away shows the one-button dialog.
  screen->OnClickVideo();
  EXPECT_EQ(YesDialog(), Text(72));
}

TEST_F(CountDownTest, AtARunsStartTheWelfareCheckEndsAtItsFirstStep) {
  Open();
  EXPECT_FALSE(Checking());
  EXPECT_FALSE(result->mIsInResultWelfareCoroutine);
  EXPECT_TRUE(result->mCanShowResultWelfare);
}

TEST_F(CountDownTest, TheFirstStepOffersTheGiftAloneOrOverTheNormalResult) {
  const ImageAdsOnly ads;
  for (bool overTheResult : {false, true}) {
    SCOPED_TRACE(overTheResult ? "over the normal result" : "alone, at a run's start");
    CloseAll();
    if (overTheResult) Views().OpenView(ViewsName::ResultNormalViewModule);
    Open();
    EXPECT_TRUE(Opened(ViewsName::ResultWelfareViewModule));
    EXPECT_FALSE(Checking());
  }
}

TEST_F(CountDownTest, OverTheNormalResultTheCheckRunsUntilTheChargeEvent) {
  Views().OpenView(ViewsName::ResultNormalViewModule);
  Open();
  EXPECT_TRUE(Checking());
  Seconds(3.0f);
  EXPECT_TRUE(Checking()) << "no image ad is ready, so the gift never pops up";
  EXPECT_FALSE(Opened(ViewsName::ResultWelfareViewModule));
  Dispatch(LocalMessageType::CC_ON_RESULT_CHARGE);
  EXPECT_FALSE(Checking());
  EXPECT_FALSE(result->mIsInResultWelfareCoroutine);
  // It slid in from below and stands where it was.
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(W().Root()->GetTransform()->LocalPosition().y, 0.0f);
}

TEST_F(CountDownTest, BallsFromAVideoOrTheWelfareGiftOpenTheNormalResult) {
  for (LocalMessageType id : {LocalMessageType::CC_LIVE_PERVIDEO, LocalMessageType::CC_RESULT_WELFARE}) {
    SCOPED_TRACE(static_cast<int>(id));
    Views().CloseAllView();
    Open();
    Dispatch(id);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Opened(ViewsName::ResultNormalViewModule));
  }
  // A closed screen ignores them.
  Views().CloseAllView();
  Dispatch(LocalMessageType::CC_LIVE_PERVIDEO);
  EXPECT_FALSE(Opened(ViewsName::ResultNormalViewModule));
}

TEST_F(CountDownTest, ARechargeSlidesTheScreenDownAndClosesIt) {
  Open();
  Dispatch(LocalMessageType::CC_LIVE_PERRECHARGE);
  Seconds(0.25f);
  EXPECT_TRUE(IsOpen());
  EXPECT_LT(W().Root()->GetTransform()->LocalPosition().y, -100.0f);
  Seconds(0.5f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(result->Background(), nullptr);
  // Reopened it stands in place again.
  Open();
  EXPECT_FLOAT_EQ(W().Root()->GetTransform()->LocalPosition().y, 0.0f);
}

TEST_F(CountDownTest, TheBackKeyStopsTheSlide) {
  Open();
  Dispatch(LocalMessageType::CC_LIVE_PERRECHARGE);
  Seconds(0.2f);
  Dispatch(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN);
  Seconds(1.0f);
  EXPECT_TRUE(IsOpen()) << "the stopped slide does not close the screen";
  EXPECT_FLOAT_EQ(W().Root()->GetTransform()->LocalPosition().y, 0.0f);
}

TEST_F(CountDownTest, TheMenuButtonLeavesTheRun) {
  int leaves = 0;
  struct Observer : EventObserver {
    int* count;
    void HandleEvent(const EventObject&) override { ++*count; }
  } observer;
  observer.count = &leaves;
  Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_GAME_ESC, &observer);
  Open();
  Click(W().Get("sprite_menu"));
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(IsOpen());
  Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_GAME_ESC, &observer);
}

}  // namespace
