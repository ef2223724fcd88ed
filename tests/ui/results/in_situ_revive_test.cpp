// The in-place revive on simulated time: its cost rule and counters, the privilege panel before the
// super-heart one, each revive handing the run back for its in-place rebuild (a ball, or a tower health in
// the tower), the three ways of declining, the back key and taps once a revive is chosen, a redraw keeping
// the cost, and a spend the inventory refuses.

#include <fmt/format.h>


#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/framework/text_format.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_data.h"
#include "ball/ball_run_services.h"
#include "ball/finish_manager.h"
#include "bridges/resources_manager.h"
#include "results_fixture.h"
#include "run/back_key.h"
#include "run/game_manager_services.h"
#include "save/encode_config.h"
#include "ui/home/climbing_tower.h"
#include "ui/results/archive_point_resurrection_view_module.h"
#include "ui/results/in_situ_resurrection_data_module.h"
#include "ui/results/in_situ_resurrection_view_module.h"
#include "support/fake_ball_run.h"
#include "support/run_override.h"

namespace {

using results_test::ResultsTest;
using Screen = InSituResurrectionViewModule;
using Rules = InSituResurrectionDataModule;
using Key = EncodeConfig::Key;

// Remembers the payloads of one event id.
class Listener : public EventObserver {
 public:
  // Every event leaves one entry, so payloads.size() counts the dispatches. A payload that is not
  // an int is kept as -1, which stops it passing for a real value.
  void HandleEvent(const EventObject& eventObject) override {
    const int* payload = eventObject.PayloadIf<int>();
    payloads.push_back(payload ? *payload : -1);
  }
  std::vector<int> payloads;
};

// Drives the revive screen against static run state (GameManager, Rules, PropUtil) that outlives a
// test object. SetUp therefore writes the values that the tests depend on, and TearDown takes back
// the pointers and callbacks that would otherwise outlive this fixture. Tests then change single
// values before Open().
class InSituReviveTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    results_test::View<ArchivePointResurrectionViewModule>(ViewsName::ArchivePointResurrectionViewModule);
    results_test::RegisterPlain(ViewsName::ClimbTowerRetainViewModule);
    data = results_test::Data<Rules>(DataNames::InSituResurrectionDataModule);
    screen = results_test::View<Screen>(ViewsName::InSituResurrectionViewModule);
    archiving = std::make_unique<ArchivingController>(GameManager::WorldNum());
    archiving->m_archivingInSituData = std::make_shared<ArchivingInSituData>();
    // GameManager gets a bare pointer while the fixture's unique_ptr keeps the ownership. TearDown
    // has to null it before the members are destroyed, or it would dangle into the next test.
    GameManager::m_archivingController = archiving.get();
    GameManager::m_Archiving_Time = 0;
    GameManager::Not_Archiving = false;
    GameManager::reusingScene = false;
    GameManager::Record().archivingType = EArchivingType::None;
    FinishManager::ProgressPercentage = 63;
    Rules::reviveNum = 0;
    // Two privileges are left by default, so a plain Open() shows the privilege panel. Tests of
    // the super-heart panel set this to 0 first.
    Rules::privilegeNum = 2;
    Rules::canPhysicisReturn = true;
    Climbing(false);
    PropUtil::Super_Heart(0);
    // The event system is given the address of a member here, so the matching UnSubscribeEvent in
    // TearDown must run before the fixture goes away.
    Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, &retain);
  }
  void TearDown() override {
    Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, &retain);
    testing_support::RunOverride::Get().isClimbing = nullptr;
    GameManager::m_archivingController = nullptr;
    GameManager::reusingScene = false;
    GameManager::Record().archivingType = EArchivingType::None;
    ResultsTest::TearDown();
  }
  static void Climbing(bool climbing) {
    // The flag is captured by value, so the callback stays valid after this function returns. A
    // later call replaces the earlier answer, which lets a test move in and out of the tower
    // halfway.
    testing_support::RunOverride::Get().isClimbing = [climbing] { return climbing; };
  }
  void Open() { Views().OpenView(ViewsName::InSituResurrectionViewModule); }
  bool IsOpen() const { return Opened(ViewsName::InSituResurrectionViewModule); }
  const ScreenWidgets& W() const { return screen->Widgets(); }
  // The run was handed back for its rebuild at the in-place snapshot (without a run only the flags change).
  static bool Revived() { return GameManager::reusingScene && RunView::ArchivingType() == EArchivingType::InSitu; }
  // Undoes both flags that Revived() reads. Without it, the next round of a loop would find them
  // still set and pass even if no revive took place.
  static void ResetRevived() {
    GameManager::reusingScene = false;
    GameManager::Record().archivingType = EArchivingType::None;
  }
  static int Balls() { return PropUtil::getPropCount(PropUtil::ID_BALL); }
  void Use() { Click(W().Get("btn")); }
  void Privilege() { Click(W().Get("btn_privilege")); }
  void Decline() { Click(W().Get("close")); }
  // The fly-out runs out.
  void FlyOut() { Seconds(1.5f); }
  // A checkpoint revive that may not be offered: no hearts, no video, the day's offers used.
  static void CheckpointReviveUsedUp() {
    PropUtil::Set_Fuhuo(0);
    VideosReady(false);
    // The entry holds a time and a count as "ticks,count". Pairing the current ticks with the
    // limit makes the count apply to today; a test that wants offers again writes "0,0".
    EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_BUY_TIME,
                                   fmt::format("{0},{1}", ArchivePointResurrectionDataModule::NowTicks(),
                                               ArchivePointResurrectionDataModule::kOfferLimit));
  }

  Rules* data = nullptr;
  std::shared_ptr<Screen> screen;
  std::unique_ptr<ArchivingController> archiving;
  Listener retain;
};

// The cost starts at 1 and doubles with each paid revive until it stays at 8. The six rounds take
// 1+2+4+8+8+8 = 31 of the 100 hearts, so 69 are left for the privilege part, which must not touch
// them.
TEST_F(InSituReviveTest, PaidRevivesDoubleTheirCostUpToEightAndPrivilegesDoNotCount) {
  Rules::privilegeNum = 0;
  PropUtil::Super_Heart(100);
  int hearts = 100;
  for (int cost : {1, 2, 4, 8, 8, 8}) {
    SCOPED_TRACE(cost);
    EXPECT_EQ(Rules::CalculateRequiredNum(), cost);
    Open();
    // The cost fixed at opening has to agree with the rule asked just before it, and the button
    // label is built from the same number.
    EXPECT_EQ(screen->mConsumeHeart, cost);
    EXPECT_EQ(W().Text("btn_label"), fmt::format("{0}(-{1})", Text(211), cost));
    Use();
    hearts -= cost;
    // The hearts are gone straight after the tap, while the run is handed back once the fly-out
    // has ended. The checks on both sides of FlyOut() hold that order.
    EXPECT_EQ(PropUtil::Super_Heart(), hearts);
    EXPECT_EQ(W().Text("label_sub"), fmt::format("-{0}", cost));
    FlyOut();
    EXPECT_TRUE(Revived());
    EXPECT_FALSE(IsOpen());
    ResetRevived();
    Frame();
  }
  EXPECT_EQ(Rules::reviveNum, Rules::kMaxPaidRevives);

  // A privilege revive is free and leaves the cost where it was.
  Rules::reviveNum = 1;
  Rules::privilegeNum = 1;
  Open();
  Privilege();
  // No FlyOut() is needed here: a privilege revive hands the run back within the click, unlike a
  // paid one.
  EXPECT_TRUE(Revived());
  EXPECT_EQ(Rules::privilegeNum, 0);
  EXPECT_EQ(Rules::reviveNum, 1);
  EXPECT_EQ(PropUtil::Super_Heart(), hearts);
  // With reviveNum still 1 the next paid revive costs 2. Had the privilege been counted, the
  // answer would be 4.
  EXPECT_EQ(Rules::CalculateRequiredNum(), 2);
}

TEST_F(InSituReviveTest, PrivilegesAreOfferedFirstThenTheSuperHearts) {
  PropUtil::Super_Heart(9);
  Open();
  // Enough hearts for a paid revive, yet a privilege is left: only the privilege panel shows.
  EXPECT_TRUE(W().Shown("privalege"));
  EXPECT_FALSE(W().Shown("none_privilege"));
  // The text carries the number of privileges left before the tap, so it reads 2 at the first
  // opening and 1 at the second.
  EXPECT_EQ(W().Text("explain_privilege"), FormatText(Text(407), {"2"}));
  EXPECT_EQ(W().Text("btn_privilege_label"), Text(211));
  EXPECT_EQ(W().Text("progress"), FormatText(Text(330), {"63"}));
  Privilege();
  CloseAll();
  Open();
  EXPECT_EQ(W().Text("explain_privilege"), FormatText(Text(407), {"1"}));
  Privilege();
  CloseAll();

  // Both spent: the super-heart panel at the first paid revive's cost.
  Open();
  EXPECT_FALSE(W().Shown("privalege"));
  EXPECT_TRUE(W().Shown("none_privilege"));
  // The two free revives took nothing, so the 9 hearts are untouched, and reviveNum is still 0,
  // which gives the cost of 1 on the button.
  EXPECT_EQ(W().Text("super_heart_num"), "9");
  EXPECT_EQ(W().Text("btn_label"), fmt::format("{0}(-1)", Text(211)));
  EXPECT_EQ(W().Text("explain_1"), Text(397));
  EXPECT_EQ(W().Text("explain_2"), Text(335));
}

// Both counters belong to a level, not to a life. Entering a level puts them back to 0 paid
// revives and 2 privileges, while a revive must leave them alone, or every death would cost a
// single heart again.
TEST_F(InSituReviveTest, ALevelsStartResetsTheCountersARevivesRebuildDoesNot) {
  Rules::privilegeNum = 0;
  PropUtil::Super_Heart(5);
  Open();
  Use();
  FlyOut();
  ASSERT_TRUE(Revived());
  // The rebuild at the snapshot is no run initialisation: the counters carry over to the next death.
  EXPECT_EQ(Rules::reviveNum, 1);
  EXPECT_EQ(Rules::privilegeNum, 0);
  EXPECT_EQ(Rules::CalculateRequiredNum(), 2);

  // Entering a level is announced by this event alone; no screen has to be open for the counters
  // to reset. The cost falls from 2 back to 1.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ENTER_LEVEL);
  EXPECT_EQ(Rules::reviveNum, 0);
  EXPECT_EQ(Rules::privilegeNum, 2);
  EXPECT_EQ(Rules::CalculateRequiredNum(), 1);
}

// What is granted depends on the place and not on how the revive was paid for, so the four rows
// cross both choices. The zero columns make sure that the other gift is not handed out as well.
TEST_F(InSituReviveTest, ARevivesGiftIsABallOrInTheTowerAHealth) {
  struct Case {
    const char* name;
    bool climbing, privilege;
    int balls, health;
  };
  const Case cases[] = {
      {"privilege, a run of a world", false, true, 1, 0},
      {"super hearts, a run of a world", false, false, 1, 0},
      {"privilege, the tower", true, true, 0, 1},
      {"super hearts, the tower", true, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Climbing(c.climbing);
    Rules::privilegeNum = c.privilege ? 2 : 0;
    PropUtil::Super_Heart(3);
    PropUtil::health(2);
    // Balls add up from row to row, so they are compared as a difference. Health is set to 2 at
    // the start of each row and needs no such snapshot.
    const int balls = Balls();
    Open();
    if (c.privilege) {
      Privilege();
    } else {
      Use();
      FlyOut();
    }
    EXPECT_TRUE(Revived());
    EXPECT_EQ(Balls() - balls, c.balls);
    EXPECT_EQ(PropUtil::health() - 2, c.health);
    ResetRevived();
    CloseAll();
  }
}

TEST_F(InSituReviveTest, DecliningInTheTowerOnlyAsksForTheLeaveDialog) {
  Climbing(true);
  Open();
  Decline();
  // Exactly one request must go out. The ASSERT also guards the index below, which would read past
  // an empty vector if the event never came.
  ASSERT_EQ(retain.payloads.size(), 1u);
  EXPECT_EQ(retain.payloads[0], Screen::kRetainFromClimbTower);
  // The screen stays under the dialog; nothing is saved and no other screen opens.
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(Opened(ViewsName::ResultNormalViewModule));
  EXPECT_FALSE(Opened(ViewsName::ArchivePointResurrectionViewModule));
  EXPECT_FALSE(Revived());
}

// The checkpoint revive follows when a checkpoint exists, its revives are not used up or the limit
// is lifted, and the offer itself is still available. If one of these fails, the result screen
// opens. For example, 6 used revives lead to the result, but the same 6 with the limit lifted lead
// to the checkpoint revive.
TEST_F(InSituReviveTest, DecliningOutsideTheTowerOpensTheCheckpointReviveOrTheResult) {
  struct Case {
    const char* name;
    bool checkpoint;
    int checkpointRevivesUsed;
    bool limitLifted, checkpointReviveUsedUp;
    bool expectCheckpointRevive;
  };
  const Case cases[] = {
      {"a checkpoint and revives left", true, 0, false, false, true},
      {"no checkpoint", false, 0, false, false, false},
      {"the checkpoint's revives used", true, 6, false, false, false},
      {"the checkpoint's limit lifted", true, 6, true, false, true},
      {"the checkpoint revive may not be offered", true, 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A missing checkpoint is a null pointer. The in-place snapshot set in SetUp is separate and
    // stays, so this switches the checkpoint alone.
    archiving->m_currentArchivingData = c.checkpoint ? std::make_shared<ArchivingData>() : nullptr;
    GameManager::m_Archiving_Time = c.checkpointRevivesUsed;
    GameManager::Not_Archiving = c.limitLifted;
    if (c.checkpointReviveUsedUp) {
      CheckpointReviveUsedUp();
    } else {
      // The entry is written on either branch, so a row never depends on what an earlier row left
      // in the configuration.
      EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_BUY_TIME, "0,0");
    }
    // Declining records nothing itself, so a result is put in place beforehand, as the run's end
    // would do.
    ProgressManager::RecordRunResult(GameManager::WorldIndex(), 0, 0, 0);
    Open();
    Decline();
    EXPECT_FALSE(IsOpen());
    // The two expectations are opposites: exactly one of the screens may open for a row.
    EXPECT_EQ(Opened(ViewsName::ArchivePointResurrectionViewModule), c.expectCheckpointRevive);
    EXPECT_EQ(Opened(ViewsName::ResultNormalViewModule), !c.expectCheckpointRevive);
    EXPECT_FALSE(Revived());
    CloseAll();
  }
}

// The run's end (the ball's death) records the result before the offer opens; declining leads to the result
// with that record as it stands, and records nothing again.
TEST_F(InSituReviveTest, DecliningToTheResultKeepsTheRunsGemsAndCrownsRecordedAtItsEnd) {
  FinishManager::ProgressPercentage = 40;
  testing_support::FakeBallRun::Get().gemsThisGame = [] { return 3; };
  testing_support::FakeBallRun::Get().crownsThisGame = [] { return 1; };
  // This is the one recording of the run: 40 percent, 3 gems and 1 crown.
  FinishManager::OnDeath();
  // The gem count changes after the recording to expose a second one. If declining recorded again,
  // GetGems would give 5 in place of 3.
  testing_support::FakeBallRun::Get().gemsThisGame = [] { return 5; };
  Open();
  Decline();
  // The fake run is shared between tests, so its callbacks are cleared before the ASSERT below can
  // leave the test early.
  testing_support::FakeBallRun::Get().gemsThisGame = nullptr;
  testing_support::FakeBallRun::Get().crownsThisGame = nullptr;
  ASSERT_TRUE(Opened(ViewsName::ResultNormalViewModule));
  EXPECT_EQ(ProgressManager::GetProgress(GameManager::WorldIndex()), 40);
  EXPECT_EQ(ProgressManager::GetGems(GameManager::WorldIndex()), 3);
  EXPECT_EQ(ProgressManager::GetCrowns(GameManager::WorldIndex()), 1);
  EXPECT_TRUE(ProgressManager::HighscoreWasJustBeaten(GameManager::WorldIndex()))
      << "declining left the result screen without the run's new best";
}

TEST_F(InSituReviveTest, TheBackKeyAndTapsCountOnlyBeforeAChoice) {
  Rules::privilegeNum = 0;
  PropUtil::Super_Heart(4);
  Open();
  // Choose() works out what the key would do without doing it, so the screen is still open for the
  // tap below. Apply() carries the choice out.
  EXPECT_EQ(BackKey::Choose(BackKey::Current()).kind, BackKey::Kind::InSituDeclined);
  Climbing(true);
  EXPECT_EQ(BackKey::Choose(BackKey::Current()).kind, BackKey::Kind::InSituToTowerRetain);
  Climbing(false);

  Use();
  // During the fly-out: the back key, a second pay tap and the decline do nothing.
  EXPECT_FALSE(Rules::canPhysicisReturn);
  EXPECT_EQ(BackKey::Choose(BackKey::Current()).kind, BackKey::Kind::Nothing);
  EXPECT_FALSE(W().ColliderEnabled("close"));
  EXPECT_FALSE(W().Component<engine::UIButton>("btn")->IsEnabled());
  EXPECT_FALSE(W().Component<engine::UIButton>("btn_privilege")->IsEnabled());
  // Invoking the click lists directly reaches the handlers whatever the buttons' enabled state is.
  // The handlers must therefore refuse by themselves: 4 hearts less one payment of 1 leaves 3, and
  // the screen stays open.
  W().Component<engine::UIButton>("btn")->OnClickList().Invoke();
  W().Component<engine::UIButton>("close")->OnClickList().Invoke();
  EXPECT_EQ(PropUtil::Super_Heart(), 3);
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(Opened(ViewsName::ResultNormalViewModule));
  FlyOut();
  EXPECT_TRUE(Revived());
  EXPECT_EQ(Rules::reviveNum, 1);

  // The next opening lets the back key act again: it declines like the close button.
  ResetRevived();
  Frame();
  Open();
  EXPECT_TRUE(Rules::canPhysicisReturn);
  EXPECT_TRUE(W().ColliderEnabled("close"));
  EXPECT_TRUE(W().Component<engine::UIButton>("btn")->IsEnabled());
  BackKey::Apply(BackKey::Choose(BackKey::Current()));
  EXPECT_FALSE(IsOpen());
  // Which screen follows depends on the checkpoint conditions, which are not the subject here, so
  // either one counts as a decline.
  EXPECT_TRUE(Opened(ViewsName::ArchivePointResurrectionViewModule) || Opened(ViewsName::ResultNormalViewModule));
}

TEST_F(InSituReviveTest, ARedrawKeepsTheCostOfTheOpening) {
  Rules::privilegeNum = 0;
  Rules::reviveNum = 1;
  PropUtil::Super_Heart(6);
  Open();
  // One paid revive behind gives a cost of 2, fixed when the screen opens.
  ASSERT_EQ(screen->mConsumeHeart, 2);
  // Meanwhile the counters move and hearts arrive; a redraw shows the hearts but not a new cost.
  Rules::reviveNum = 3;
  PropUtil::Super_Heart(7);
  // With reviveNum at 3 a fresh calculation would give 8, so a label that still says -2 shows that
  // the redraw used the stored cost. The payment below takes the same 2 and leaves 5 of 7 hearts.
  for (LocalMessageType event : {LocalMessageType::CC_REFRESH_TIME, LocalMessageType::CC_CHANGE_TIME_FORWARD}) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
    EXPECT_EQ(W().Text("super_heart_num"), "7");
    EXPECT_EQ(W().Text("btn_label"), fmt::format("{0}(-2)", Text(211)));
  }
  Use();
  EXPECT_EQ(PropUtil::Super_Heart(), 5);
  // A closed screen does not redraw.
  FlyOut();
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TIME);
  EXPECT_FALSE(IsOpen());
}

TEST_F(InSituReviveTest, ASpendTheInventoryRefusesGrantsNothing) {
  Rules::privilegeNum = 0;
  // Two paid revives behind make the cost 4, one more than the 3 hearts owned.
  Rules::reviveNum = 2;
  PropUtil::Super_Heart(3);
  const int balls = Balls();
  Open();
  ASSERT_EQ(screen->mConsumeHeart, 4);
  Use();
  // The time of a full fly-out passes before the checks, so a grant that came late would be
  // noticed too.
  FlyOut();
  EXPECT_EQ(PropUtil::Super_Heart(), 3);
  EXPECT_EQ(Balls(), balls);
  EXPECT_EQ(Rules::reviveNum, 2);
  EXPECT_FALSE(Revived());
  // After a refusal the screen must be usable again: it stays open, the back key is let through
  // and the button is enabled, so the player can still decline.
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(Rules::canPhysicisReturn);
  EXPECT_TRUE(W().Component<engine::UIButton>("btn")->IsEnabled());
}

TEST_F(InSituReviveTest, AnEarlySuperHeartReviveIsMarkedOnce) {
  struct Case {
    int openTimes;
    const char* before;
    const char* after;
  };
  // The marker turns to "1" when the result screen has opened at most 15 times; at 16 it stays as
  // it was. A marker that is already "1" is kept, and another text such as "x" is treated as not
  // yet marked.
  const Case cases[] = {{0, "0", "1"}, {15, "0", "1"}, {16, "0", "0"}, {3, "1", "1"}, {3, "x", "1"}};
  Rules::privilegeNum = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0} results, marker {1}", c.openTimes, c.before));
    result->mOpenTimes = c.openTimes;
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_USE_SUPER_HEART, c.before);
    // Starting from 0 in every row keeps the cost at 1, which the single heart covers. Carried
    // over, the second row would cost 2 and be refused.
    Rules::reviveNum = 0;
    PropUtil::Super_Heart(1);
    Open();
    Use();
    // Checked before the fly-out ends, since the marker is written at the tap.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_SHOWED_USE_SUPER_HEART, "0"), c.after);
    FlyOut();
    ResetRevived();
    Frame();
  }
}

TEST_F(InSituReviveTest, ClosingDestroysTheTreeAndForgetsTheTemplate) {
  Open();
  // The template stays registered with the resources manager while the screen is open. Closing has
  // to drop both the tree and this entry.
  ASSERT_TRUE(ResourcesManager::HasEntry(Screen::kTemplate));
  engine::GameObject* root = W().Root();
  ASSERT_NE(root, nullptr);
  CloseScreen(ViewsName::InSituResurrectionViewModule);
  EXPECT_EQ(W().Root(), nullptr);
  EXPECT_FALSE(ResourcesManager::HasEntry(Screen::kTemplate));
  // The next opening builds a new tree from a fresh load.
  Open();
  EXPECT_NE(W().Root(), nullptr);
  // No privilege was used, so the new tree must show the privilege panel again.
  EXPECT_TRUE(W().Shown("privalege"));
}

}  // namespace
