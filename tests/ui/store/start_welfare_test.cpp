// The start welfare page on simulated time: the run at which it is due for a new and a returning player,
// its day and launch limits, postponement (only for network, video, role page and tower), the previous
// day's shield-video flag, the shields of each ending, event 56 at every close, and the mystic gift.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/ui_sprite.h"
#include "run/game_manager_services.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "store_fixture.h"
#include "support/fake_home_shell.h"
#include "support/run_override.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/store/start_welfare_data_module.h"
#include "ui/store/start_welfare_view_module.h"

namespace {

using namespace store_test;
using Gift = StartWelfareViewModule::eMysticGift;
using std::chrono::hours;

// Plays launches, runs and days against the welfare page and its data module, through the view
// manager and the event bus. Launch starts the module's counters again, while the day's opening
// count and the shield-video flag live in the saved preferences and outlast it. RunInit asks for
// the page and RunStart counts the run, so they have to alternate, as RunsUntilPage does. Each
// test begins with videos ready, outside the tower and in the first launch of a returning player.
class StartWelfareTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    welfare = Data<StartWelfareDataModule>(DataNames::StartWelfareDataModule);
    page = View<StartWelfareViewModule>(ViewsName::StartWelfareViewModule);
    m_roleHook = testing_support::RunOverride::Get().roleFragOpensAtStart;
    ClimbingTowerDataModule::IsClimbing = false;
    VideosReady(true);
    Launch(false);
  }
  void TearDown() override {
    testing_support::FakeHomeShell::Restore();
    // The role page case leaves its own hook behind, answering false, so the hook saved in SetUp
    // has to be put back here.
    testing_support::RunOverride::Get().roleFragOpensAtStart = m_roleHook;
    ClimbingTowerDataModule::IsClimbing = false;
    StoreTest::TearDown();
  }
  // A new launch: the data module's launch counts start again and the start-up event runs.
  void Launch(bool newUser) {
    // The flag is captured by value because the hook goes on being called after Launch has
    // returned.
    testing_support::FakeHomeShell::Get().isNewUser = [newUser] { return newUser; };
    *welfare = StartWelfareDataModule();
    // Sent after the module is reset; in the other order the assignment would wipe out whatever
    // the start-up handlers had written into it.
    Bus().DispatchEvent(LocalMessageType::CC_GAME_START_INIT);
  }
  // A run's initialisation as the run controller does it: answers whether the page opened.
  bool RunInit() {
    if (welfare->CanShowView()) {
      page->mOpenType = StartWelfareViewModule::eStartWelwareOpenType::other;
      Views().OpenView(ViewsName::StartWelfareViewModule);
      // Asks the view manager instead of answering true, so a page that was allowed but did not
      // come up counts as not opened.
      return Opened(ViewsName::StartWelfareViewModule);
    }
    // Moves the due point on by one run, so a page that was due but held up is tried again at the
    // next run: due at 5 and blocked, it becomes due at 6.
    if (welfare->CanAddShowNum()) welfare->AddShowNum(1);
    return false;
  }
  void RunStart() { Bus().DispatchEvent(LocalMessageType::CC_ON_GAMEPLAY_START); }
  // Plays runs until the page opens (at most `limit`); answers the run it opened at, 0 when it did not.
  int RunsUntilPage(int limit) {
    // The page opens in a run's initialisation, before that run's start event. An answer of 5
    // therefore means four start events were sent, and the fifth run itself was not started.
    for (int run = 1; run <= limit; ++run) {
      if (RunInit()) return run;
      RunStart();
    }
    return 0;
  }
  void ClosePage() {
    // Does nothing when the page is not up, so the tests can call it after a run that was refused
    // as well.
    if (Opened(ViewsName::StartWelfareViewModule)) CloseScreen(ViewsName::StartWelfareViewModule);
  }

  // Launch assigns a new value through this pointer, so the object stays where it is and the
  // address taken in SetUp remains valid.
  StartWelfareDataModule* welfare = nullptr;
  std::shared_ptr<StartWelfareViewModule> page;

 private:
  std::function<bool()> m_roleHook;
};

// Both cases count from their own Launch, so the nine runs do not include the five before them.
// The limit of 20 leaves room for a page that comes late: it would be reported with its run number
// and not as 0.
TEST_F(StartWelfareTest, ThePageIsDueAtTheFifthRunOfALaunchAndTheNinthForANewPlayer) {
  struct Case {
    bool newUser;
    int run;
  };
  for (const Case c : {Case{false, 5}, Case{true, 9}}) {
    Hours(24);  // a day of its own, away from the day limits
    Launch(c.newUser);
    EXPECT_EQ(RunsUntilPage(20), c.run) << c.newUser;
    ClosePage();
  }
}

TEST_F(StartWelfareTest, OneOpeningALaunchAndThreeADay) {
  EXPECT_EQ(RunsUntilPage(20), 5);
  ClosePage();
  EXPECT_EQ(welfare->mShowNum, 15) << "the next due point is ten runs on";
  // Thirty runs go well past the next due point at 15, so the 0 comes from the launch limit and
  // not from a due point that was out of reach.
  EXPECT_EQ(RunsUntilPage(30), 0) << "the launch limit refuses a second opening";
  for (int launch = 2; launch <= 3; ++launch) {
    Launch(false);
    EXPECT_EQ(RunsUntilPage(20), 5) << launch;
    ClosePage();
  }
  Launch(false);
  // This launch has opened nothing yet and 20 runs pass its due point at 5, which leaves the three
  // openings of the day as the only thing that refuses.
  EXPECT_EQ(RunsUntilPage(20), 0) << "the fourth opening of the day";
  Hours(24);
  Launch(false);
  EXPECT_EQ(RunsUntilPage(20), 5) << "a new day";
}

TEST_F(StartWelfareTest, ADuePageIsPostponedOnlyForNetworkVideoRolePageAndTower) {
  struct Case {
    const char* what;
    // Called with true to put the obstacle in place and with false to take it away.
    std::function<void(bool)> block;
    bool postponed;
  };
  const Case cases[] = {
      {"offline", [](bool on) { Online(!on); }, true},
      {"no video", [](bool on) { VideosReady(!on); }, true},
      {"role page",
       [](bool on) { testing_support::RunOverride::Get().roleFragOpensAtStart = [on] { return on; }; }, true},
      {"tower", [](bool on) { ClimbingTowerDataModule::IsClimbing = on; }, true},
      {"shield video today", [](bool on) { EncodeConfig::setConfig(Key::KEY_SHOW_DUN_AD, on ? "1" : "0"); }, false},
  };
  for (const Case& c : cases) {
    // The four postponed cases each open the page once, so on a single day the fourth would run
    // into the limit of three.
    Hours(24);
    Launch(false);
    // Four starts without an initialisation bring the launch to its fifth run, where the page is
    // due; the obstacle is set just before that run's RunInit.
    for (int run = 1; run <= 4; ++run) RunStart();
    c.block(true);
    EXPECT_FALSE(RunInit()) << c.what;
    c.block(false);
    RunStart();
    // The obstacle is gone by now. A postponed page has had its due point moved from 5 to 6 and
    // opens; after a shield video the due point stayed at 5, so the sixth run misses it.
    EXPECT_EQ(RunInit(), c.postponed) << c.what << ": the sixth run";
    ClosePage();
  }
}

TEST_F(StartWelfareTest, AShieldVideoElsewhereBlocksTheDayAndTheFirstLaunchOfTheNextActiveDay) {
  // A shield offer of the run shows its video.
  Bus().DispatchEvent(LocalMessageType::CC_SHOW_NORMAL_DUN_AD);
  Launch(false);
  EXPECT_EQ(RunsUntilPage(20), 0) << "the same day, another launch";
  // Thirty hours lead to a later date whatever the time of day the test began at.
  Hours(30);
  Launch(false);
  EXPECT_TRUE(welfare->IsShowedNormalDunAd()) << "the previous active day's flag";
  EXPECT_EQ(RunsUntilPage(20), 0);
  // The stored flag is already the new day's "0" while the module still answers with the old one:
  // the launch read the flag first and overwrote it afterwards. That is why one more launch is
  // needed before the page can open.
  EXPECT_EQ(EncodeConfig::getConfig(Key::KEY_SHOW_DUN_AD, ""), "0");
  Launch(false);
  EXPECT_EQ(RunsUntilPage(20), 5) << "the next launch reads the day's own flag";
}

// The five endings follow one another on the same day. They open the view directly, without
// RunInit, so the limits asked through CanShowView play no part here.
TEST_F(StartWelfareTest, EachEndingGivesItsShieldsAndEveryCloseAnnouncesItself) {
  struct Case {
    const char* ending;
    bool videoReady;
    int shields;
  };
  const Case cases[] = {
      {"close", true, 1}, {"continue", true, 1}, {"single button", false, 1},
      {"completed video", true, 3}, {"failed video", true, 1},
  };
  for (const Case& c : cases) {
    VideosReady(c.videoReady);
    // Made anew for each case, so the count of 1 at the end covers this opening and close alone.
    EventLog log{LocalMessageType::CC_ON_OPEN_START_WELFARE};
    // Shields add up over the cases (1, 2, 3, 6, 7 gained), so only the difference from here tells
    // what one ending gave.
    const int before = PropsShield::ShieldLeft();
    Views().OpenView(ViewsName::StartWelfareViewModule);
    const ScreenWidgets& w = page->Widgets();
    const std::string ending = c.ending;
    if (ending == "close") {
      Tap(w, "close");
    } else if (ending == "continue") {
      EXPECT_FALSE(w.Shown("label_continue"));
      Seconds(1.1f);
      EXPECT_TRUE(w.Shown("label_continue"));
      Tap(w, "label_continue");
    } else if (ending == "single button") {
      EXPECT_FALSE(w.Shown("sprite_dun_parent"));
      EXPECT_EQ(w.Text("btn_text"), Text(262));
      // With the video icon hidden, the text sits in the middle of the button.
      EXPECT_EQ(w.Get("btn_text")->GetTransform()->LocalPosition().x, 0.0f);
      Tap(w, "btn_show_ad");
    } else {
      Tap(w, "btn_show_ad");
      EXPECT_EQ(w.Text("label_add_num"), "X3");
      EXPECT_FALSE(w.Shown("close"));
      Seconds(8.1f);
      EXPECT_TRUE(w.Shown("close")) << "the way out of a video that never ends";
      // The test plays the part of the ad service: true reports a video watched to its end, false
      // one that failed. A failed video still leaves the free shield, 1 instead of 3.
      ADUtils::RewardedVideoCallBack(ending == "completed video");
      // Nothing is tapped after the callback; the page closes by itself within these four seconds.
      Seconds(4.0f);
    }
    Frame();
    EXPECT_FALSE(Opened(ViewsName::StartWelfareViewModule)) << c.ending;
    EXPECT_EQ(PropsShield::ShieldLeft() - before, c.shields) << c.ending;
    EXPECT_EQ(log.Count(LocalMessageType::CC_ON_OPEN_START_WELFARE), 1) << c.ending;
  }
}

TEST_F(StartWelfareTest, TheMysticGiftGrantsItsPropThenTheFreeShieldAndCountsAsAnOpening) {
  struct Case {
    Gift gift;
    const char* count;
    const char* sprite;
    // Reads the stock of the gift's own prop, so one loop can check three kinds of gift.
    int (*held)();
    int amount;
  };
  const Case cases[] = {
      {Gift::ball, "x3", "ball_1", &PropUtil::Get_Ball, 3},
      {Gift::shield, "x1", "shield_1", &PropsShield::ShieldLeft, 1},
      {Gift::revive, "x1", "fuhuo", &PropUtil::Get_Fuhuo, 1},
  };
  for (const Case& c : cases) {
    // Without a video the page has its single button, and tapping that gives the free shield on
    // top of the gift.
    VideosReady(false);
    Launch(false);
    const int heldBefore = c.held();
    const int shieldsBefore = PropsShield::ShieldLeft();
    // The counters are read before the event because the opening itself changes them: the due
    // point goes up by ten and the day's count by one.
    const int showNum = welfare->mShowNum;
    const int dayCount = engine::Prefs().GetInt("KEY_START_WELFARE_PAGE_COUNT", 0);
    Bus().DispatchEvent(LocalMessageType::CC_RESULT_MYSTIC_GIFT, c.gift);
    ASSERT_TRUE(Opened(ViewsName::StartWelfareViewModule));
    const ScreenWidgets& w = page->Widgets();
    EXPECT_EQ(w.Text("label_add_num"), c.count);
    EXPECT_EQ(w.Sprite("sprite_dun")->SpriteName(), c.sprite);
    for (const char* hidden : {"sprite_dun_parent", "label_continue", "title", "title_sub", "close"}) {
      EXPECT_FALSE(w.Shown(hidden)) << hidden;
    }
    EXPECT_EQ(w.Text("btn_text"), Text(262));
    EXPECT_EQ(welfare->mShowPageInOneLaunch, 1);
    EXPECT_EQ(engine::Prefs().GetInt("KEY_START_WELFARE_PAGE_COUNT", 0), dayCount + 1);
    EXPECT_EQ(welfare->mShowNum, showNum + 10);

    Tap(w, "btn_show_ad");
    // The tap stores today's date as the day of the gift, before the page has closed.
    EXPECT_EQ(Plain(Key::KEY_SHOW_MYSTIC_GIFT), StartWelfareDataModule::Today());
    Seconds(4.0f);
    EXPECT_FALSE(Opened(ViewsName::StartWelfareViewModule));
    // For the shield gift the prop and the free shield land in the same stock, 1 + 1 = 2, so its
    // own amount of 1 can't be checked alone and the check below leaves it out. For the ball and
    // the revive the shields rise by 0 + 1.
    const int shieldGift = c.gift == Gift::shield ? 1 : 0;
    if (c.gift != Gift::shield) {
      EXPECT_EQ(c.held() - heldBefore, c.amount) << c.sprite;
    }
    EXPECT_EQ(PropsShield::ShieldLeft() - shieldsBefore, shieldGift + 1) << "the gift and the page's free shield";
  }
  // Anything else opens nothing.
  Bus().DispatchEvent(LocalMessageType::CC_RESULT_MYSTIC_GIFT, 7);
  EXPECT_FALSE(Opened(ViewsName::StartWelfareViewModule));
}

// The label is hidden when the gift page opens and comes back after about a second, as on the
// ordinary page. Tapping it closes the page at once, with no time to wait out.
TEST_F(StartWelfareTest, WithAVideoReadyTheMysticGiftsContinueLabelReturnsAndGivesOneShield) {
  VideosReady(true);
  const int before = PropsShield::ShieldLeft();
  Bus().DispatchEvent(LocalMessageType::CC_RESULT_MYSTIC_GIFT, Gift::ball);
  EXPECT_FALSE(page->Widgets().Shown("label_continue"));
  Seconds(1.1f);
  ASSERT_TRUE(page->Widgets().Shown("label_continue"));
  Tap(page->Widgets(), "label_continue");
  EXPECT_FALSE(Opened(ViewsName::StartWelfareViewModule));
  EXPECT_EQ(PropsShield::ShieldLeft() - before, 1);
}

}  // namespace
