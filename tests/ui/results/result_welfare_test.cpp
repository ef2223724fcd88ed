// The welfare pop-up on simulated time: the daily limit and its reset by date at start-up, the waiting
// routine's conditions, the count-down and its one image request, and taking the balls once.

#include "app/core/event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_sprite.h"
#include "results_fixture.h"
#include "save/encode_config.h"
#include "ui/results/result_count_down_view_module.h"
#include "ui/results/result_welfare_data_module.h"
#include "ui/results/result_welfare_view_module.h"

namespace {

using results_test::ResultsTest;
using Key = EncodeConfig::Key;

// The day in the text form the stored date is compared with. It is worked out anew on each call,
// so after the clock has moved it can differ from an earlier result.
std::string Today() { return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd"); }

class WelfareTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    // Making the module runs its date check on the fresh preference store, so that check is
    // already over when a test body begins.
    data = results_test::Data<ResultWelfareDataModule>(DataNames::ResultWelfareDataModule);
    // The base SetUp has registered a PlainScreen under this name. The cast inside View fails on
    // it, so a real module is made and registered here; this has to follow the base call.
    screen = results_test::View<ResultWelfareViewModule>(ViewsName::ResultWelfareViewModule);
  }
  const ScreenWidgets& W() const { return screen->Widgets(); }
  bool IsOpen() const { return Opened(ViewsName::ResultWelfareViewModule); }
  ResultWelfareDataModule* data = nullptr;
  std::shared_ptr<ResultWelfareViewModule> screen;
};

TEST_F(WelfareTest, TheDailyCountResetsByDateOnlyWhenTheModuleIsMade) {
  struct Case {
    const char* name;
    std::string storedDay, storedCount;
    std::string count;
  };
  const Case cases[] = {{"a new install", "", "7", "0"},
                        {"another day", "2001-01-01", "2", "0"},
                        {"the same day", Today(), "2", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EncodeConfig::SetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, c.storedDay);
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, c.storedCount);
    // The constructor does the date check, so both stored values must be written before this line.
    // The object is never registered, and each case gets its own.
    ResultWelfareDataModule fresh;
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, ""), c.count);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, ""), Today());
    EXPECT_EQ(fresh.mShowNumPerDay, 2);
  }
  // A process running past midnight keeps its count.
  Hours(30);
  // The 2 is left over from the last case of the table. Thirty hours reach a later date whatever
  // the hour was, and no module is made after the shift, so nothing resets the count.
  EXPECT_EQ(ResultWelfareDataModule::ShownToday(), 2);
  // Text that is not a number falls back to the limit of 2, while a number replaces it.
  EXPECT_EQ(ResultWelfareDataModule::LimitFrom("x3"), 2);
  EXPECT_EQ(ResultWelfareDataModule::LimitFrom("4"), 4);
}

TEST_F(WelfareTest, EachOpeningCountsAtOnceAndTheThirdOfTheDayIsRefused) {
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, "0");
  EXPECT_TRUE(ResultWelfareDataModule::CanShowByNum());
  Views().OpenView(ViewsName::ResultWelfareViewModule);
  CloseScreen(ViewsName::ResultWelfareViewModule);
  EXPECT_TRUE(ResultWelfareDataModule::CanShowByNum());
  Views().OpenView(ViewsName::ResultWelfareViewModule);
  EXPECT_EQ(ResultWelfareDataModule::ShownToday(), 2) << "counted even though nothing was taken";
  // With a limit of 2, a count of 1 still allowed an opening above; a count of 2 does not.
  EXPECT_FALSE(ResultWelfareDataModule::CanShowByNum());
}

TEST_F(WelfareTest, TheBarFillsOverFiveSecondsAndOneImageIsRequestedWithTwoSecondsLeft) {
  Views().OpenView(ViewsName::ResultWelfareViewModule);
  EXPECT_EQ(W().Text("title_main"), Text(260));
  EXPECT_EQ(W().Text("title_sub"), Text(264));
  EXPECT_EQ(W().Text("btn_text"), Text(262));
  EXPECT_FALSE(W().Shown("btn_get"));
  EXPECT_FALSE(W().Shown("labelparent"));
  ASSERT_NE(screen->CountDown(), nullptr);
  Seconds(2.5f);
  // Half of the five seconds has passed, and the tolerance of 0.02 is worth 0.1 seconds, or six
  // frames.
  EXPECT_NEAR(W().Component<engine::UIBasicSprite>("fore")->FillAmount(), 0.5f, 0.02f);
  EXPECT_FALSE(screen->mShowedAd);
  // 36 more frames make 3.1 seconds, leaving 1.9 of 5, or 0.38, just under the 0.4 at which the
  // image is requested.
  Seconds(0.6f);
  EXPECT_TRUE(screen->mShowedAd) << "at 0.4 of the time left";
  std::vector<float> fractions;
  // Assigning replaces the delegate that was set, so the lambda passes each value on to Change to
  // keep the screen following the count-down.
  screen->CountDown()->changeProgressDelegate = [&](float f) {
    fractions.push_back(f);
    screen->Change(f);
  };
  // This brings the total to 5.6 seconds, so the count-down ends while the captured local vector
  // still exists.
  Seconds(2.5f);
  ASSERT_FALSE(fractions.empty());
  EXPECT_EQ(fractions.back(), 0.0f) << "the last call gives exactly 0";
  EXPECT_EQ(W().Get("Time"), nullptr) << "the count-down removes its object";
  EXPECT_TRUE(W().Shown("btn_get"));
  EXPECT_FALSE(W().Shown("progress"));
  EXPECT_TRUE(W().Shown("labelparent"));
  EXPECT_EQ(W().Text("label_num"), "x5");
}

TEST_F(WelfareTest, TakingGrantsFiveBallsOnceAndClosesWithTheWelfareEvent) {
  int closes = 0;
  // A module that is registered but never opened: registration is enough to hear the bus, so
  // OnCreate may return no tree.
  struct Listener : ViewModule {
    int* count;
    explicit Listener(int* c) : count(c) {}
    std::string GetName() const override { return "WelfareListener"; }
    void SubscribeEvents(EventSystem& bus) override { bus.SubscribeEvent(LocalMessageType::CC_RESULT_WELFARE, this); }
    void HandleEvent(const EventObject&) override { ++*count; }
    engine::GameObject* OnCreate() override { return nullptr; }
    void OnOpen() override {}
    void OnClose() override {}
  };
  auto listener = std::make_shared<Listener>(&closes);
  Views().RegisterViewModule(listener, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  const int balls = PropUtil::Get_Ball();
  Views().OpenView(ViewsName::ResultWelfareViewModule);
  Seconds(5.5f);
  ASSERT_TRUE(W().Shown("btn_get"));
  Click(W().Get("btn_get"));
  W().Get("btn_get")->GetComponent<engine::UIButton>()->Click();  // a disabled button fires nothing
  // Calling the handler directly goes around the disabled button, so the screen itself has to
  // refuse a second grant.
  screen->OnBtnGetClick();
  EXPECT_EQ(PropUtil::Get_Ball(), balls + 5);
  EXPECT_FALSE(W().Get("btn_get")->GetComponent<engine::UIButton>()->IsEnabled());
  EXPECT_TRUE(W().Shown("sprite_light"));
  // The pop-up stays open for a while after the taking: it is still there at 2 seconds and gone by
  // 3.5.
  Seconds(2.0f);
  EXPECT_TRUE(IsOpen());
  Seconds(1.5f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(closes, 1);
  // The listener points at the local counter, so it must leave the bus before the test returns and
  // TearDown closes the views.
  Views().UnRegisterViewModule(listener);
}

TEST_F(WelfareTest, TheWaitOpensThePopUpOnlyWhenEveryConditionHolds) {
  using Facts = ResultWelfareDataModule::WaitFacts;
  // The one false is videoReady, the only fact that must not hold for the pop-up to open.
  const Facts all{true, true, false, true, "1", true};
  struct Case {
    const char* name;
    Facts facts;
    bool opens;
  };
  std::vector<Case> cases = {{"all hold", all, true}};
  Facts f = all;
  f.online = false;
  cases.push_back({"offline", f, false});
  // Starting again from the full set keeps each case to a single changed fact, so a wrong answer
  // points at that condition.
  f = all;
  f.canShowWelfare = false;
  cases.push_back({"not allowed by the result screens", f, false});
  f = all;
  f.videoReady = true;
  cases.push_back({"a rewarded video is offered instead", f, false});
  f = all;
  f.imageReady = false;
  cases.push_back({"no image ready", f, false});
  f = all;
  f.remoteSwitch = "0";
  cases.push_back({"switched off remotely", f, false});
  f = all;
  f.underDailyLimit = false;
  cases.push_back({"the day's limit reached", f, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResultWelfareDataModule::ShouldPopUp(c.facts), c.opens);
  }
  // On the desktop no image ad ever loads, so the pop-up waits.
  EXPECT_FALSE(ResultWelfareDataModule::CurrentFacts(true).imageReady);
}

}  // namespace
