// The role data: the role table, the milestone grants of runs, the free and video windows on the manual
// clock, the trial-over opening rule and the gallery's opening record.

#include <gtest/gtest.h>

#include <set>

#include "app/core/date_time_tool.h"
#include "role_fixture.h"
#include "support/log_capture.h"
#include "ui/store/main3d_data_module.h"
#include "support/fake_home_shell.h"

namespace role_test {
namespace {

using RoleData = RoleFragCollectDataModule;

// Exercises the role data through its static calls, its saved keys and the events it listens to,
// mostly without opening a screen. Milestone grants go into an unclaimed balance, separate from
// the one that unlocks roles. Each allowance has a saved window start and a counter that only its
// refresh call renews, so refreshing comes before asking. The remaining tests cover the opening
// records, which arrive by event, and the older 3D page's data, which is fed by hand.
TEST_F(RoleTest, EveryBallTypeIsARoleWithItsOwnPlaceAndPrice) {
  std::set<int> places;
  for (int t = 1; t <= RoleData::kRoleCount; ++t) {
    SCOPED_TRACE(t);
    const RoleData::BallMessage* role = roles->Message(static_cast<BallType>(t));
    ASSERT_NE(role, nullptr);
    // insert reports false for a value already in the set, so two roles sharing a sort place fail
    // here.
    EXPECT_TRUE(places.insert(role->SortID()).second);
    EXPECT_FALSE(role->RoleName().empty());
    EXPECT_FALSE(Text(role->TitleID()).empty());
  }
  EXPECT_EQ(roles->UnlockFragNum(BallType::DefaultBall), 0);
  EXPECT_EQ(roles->Message(static_cast<BallType>(0)), nullptr);
  // An unknown type has the price 0, just like the default ball. The price alone therefore cannot
  // tell a free role from no role, and CanRoleUnlock has to refuse the unknown one itself.
  EXPECT_EQ(roles->UnlockFragNum(static_cast<BallType>(14)), 0);

  // Exactly the price unlocks; one short does not.
  const int price = roles->UnlockFragNum(BallType::SnowBall);
  ASSERT_GT(price, 0);
  // With an argument FragNum sets the balance; without one it reads it.
  RoleData::FragNum(price - 1);
  EXPECT_FALSE(roles->CanRoleUnlock(BallType::SnowBall));
  RoleData::FragNum(price);
  EXPECT_TRUE(roles->CanRoleUnlock(BallType::SnowBall));
  EXPECT_FALSE(roles->CanRoleUnlock(static_cast<BallType>(0))) << "no role, nothing to unlock";
}

// Runs of a few levels one after another: what each adds to the unclaimed fragments, the level's saved
// milestone state after it, and event 69's amount (sent also for 0).
TEST_F(RoleTest, MilestonesAreGrantedOncePerLevel) {
  struct Run {
    const char* what;
    int level;
    int percent;
    int added;
    const char* state;
  };
  // The state holds a bit for each milestone still open: 1 for 40 %, 2 for 70 %, 4 for 100 %,
  // worth 4, 6 and 10 fragments. A level starts at 7. At 55 % bit 1 goes, leaving 6; at 80 % bit 2
  // goes, leaving 4; a finish leaves 0. The order of the rows matters, as later runs of a level go
  // on from the state before.
  const Run runs[] = {
      {"first run at 55 %", 12, 55, 4, "6"},
      {"later run at 80 %", 12, 80, 6, "4"},
      {"a finish", 12, 100, 10, "0"},
      {"any later run", 12, 100, 0, "0"},
      {"a first finish gives all three", 3, 100, 20, "0"},
      {"99 % stops short of the finish", 5, 99, 10, "4"},
      {"the finish needs exactly 100", 5, 100, 10, "0"},
      {"just below 40 %: nothing, the state written back", 7, 39, 0, "7"},
      {"exactly 40 %", 7, 40, 4, "6"},
      {"just below 70 %: nothing new", 7, 69, 0, "6"},
      {"exactly 70 %", 7, 70, 6, "4"},
  };
  EventRecorder sent(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT);
  int unclaimed = 0;
  for (const Run& run : runs) {
    SCOPED_TRACE(run.what);
    // Emptied for each run, so the comparison below also proves that exactly one event was sent,
    // even for an amount of 0.
    sent.events.clear();
    RoleData::AddLevelFragNum(run.level, run.percent);
    // The unclaimed balance is shared by all levels, so it keeps growing across the rows and ends
    // at 70.
    unclaimed += run.added;
    EXPECT_EQ(RoleData::CanReceivedRoleFragNum(), unclaimed);
    EXPECT_EQ(Saved(Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM), std::to_string(unclaimed));
    EXPECT_EQ(Saved(LevelStateKey(run.level)), run.state);
    EXPECT_EQ(sent.Ints(), std::vector<int>{run.added});
  }
  EXPECT_EQ(RoleData::FragNum(), 0) << "milestones wait to be claimed";
}

TEST_F(RoleTest, TowerRunsTouchNoMilestone) {
  EventRecorder sent(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT);
  ClimbingTowerDataModule::IsClimbing = true;
  RoleData::AddLevelFragNum(12, 100);
  EXPECT_TRUE(sent.events.empty());
  // The fallback comes back only when the key was never written. This tells an untouched level
  // from one whose state was written back unchanged, as happens after an ordinary run at 39 %.
  EXPECT_EQ(Saved(LevelStateKey(12)), "<none>");
  EXPECT_EQ(Saved(Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM, "<none>"), "<none>");
}

// Both allowances run in windows of their own: the first refresh starts one, a claim late in it holds until
// hour 24 of that window, then the next refresh starts a new one.
TEST_F(RoleTest, EachAllowanceWindowLastsTwentyFourHoursFromItsFirstRefresh) {
  struct Window {
    const char* what;
    void (*refresh)();
    bool (*available)();
    Key start;
    Key counter;
    const char* used;  // the counter once the allowance is used up
  };
  // Both allowances go through the same steps, so each row brings its own calls and keys. They
  // differ in the counter that means used up: one free fragment, two videos.
  const Window windows[] = {
      {"free fragment", &RoleData::RefreshFreeFrag, &RoleData::CanFreeFragBeGeted, Key::KEY_LAST_FREE_ROLE_FRAG_TIME,
       Key::KEY_GET_ROLE_FRAG_BY_FREE, "1"},
      {"videos", &RoleData::RefreshAdFrag, &RoleData::CanAdFragBeGeted, Key::KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME,
       Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "2"},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.what);
    // Formatted like the saved start. The clock moves only when the test moves it, so the two
    // strings can be compared exactly.
    const auto now = [] { return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern); };
    w.refresh();
    const std::string opened = now();
    EXPECT_EQ(Saved(w.start), opened);
    EXPECT_EQ(Saved(w.counter), "0");
    EXPECT_TRUE(w.available());

    Hours(23);
    // Written directly in place of a real claim, 23 hours into the window. The refresh that
    // follows must keep both the start and the counter.
    EncodeConfig::SetConfigUnecode(w.counter, w.used);
    w.refresh();
    EXPECT_FALSE(w.available()) << "used up late in the window";
    EXPECT_EQ(Saved(w.start), opened);

    // 23 + 1 = 24 hours from the start of the window, though only one hour after the claim.
    // Exactly 24 hours already count as over, but availability looks at the counter, which stays
    // used up until a refresh.
    Hours(1);
    EXPECT_FALSE(w.available()) << "only a refresh starts the next window";
    w.refresh();
    EXPECT_TRUE(w.available());
    EXPECT_EQ(Saved(w.start), now());
    EXPECT_EQ(Saved(w.counter), "0");

    // A start that does not read as a date-time begins a new window now.
    EncodeConfig::SetConfigUnecode(w.start, "yesterday");
    // Used up once more, so that the allowance found below can only come from the refresh setting
    // the counter back.
    EncodeConfig::SetConfigUnecode(w.counter, w.used);
    // Has to exist before the refresh to catch the line it logs.
    testing_support::LogCapture log;
    w.refresh();
    EXPECT_TRUE(log.Contains("a new window starts now"));
    EXPECT_EQ(Saved(w.start), now());
    EXPECT_TRUE(w.available());
  }
}

TEST_F(RoleTest, TwoVideosUseUpTheirWindow) {
  RoleData::RefreshAdFrag();
  // The counter is written directly. Any count from 2 up closes the window, including one past the
  // limit.
  for (const auto& [count, available] : {std::pair{"0", true}, {"1", true}, {"2", false}, {"3", false}}) {
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, count);
    EXPECT_EQ(RoleData::CanAdFragBeGeted(), available) << count;
  }
  // The loop ended with 3 in the counter, and it is returned as saved, not cut down to the limit
  // of 2.
  EXPECT_EQ(RoleData::AdFragCountInWindow(), 3);
}

TEST_F(RoleTest, TheTrialOverGalleryWaitsFifteenRunsForANewPlayer) {
  struct Case {
    bool newUser;
    int runStarts;
    bool allowed;
  };
  const Case cases[] = {{false, 0, true}, {true, 0, false}, {true, 14, false}, {true, 15, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "new " << c.newUser << ", starts " << c.runStarts);
    // The flag is copied into the hook, because the hook stays installed until TearDown, when the
    // table of cases is already gone.
    testing_support::FakeHomeShell::Get().isNewUser = [newUser = c.newUser] { return newUser; };
    // Set back for each row, since run starts are counted here. Otherwise the row with 15 starts
    // would go on from the 14 before it.
    roles->mEnterLevelNum = 1;
    for (int i = 0; i < c.runStarts; ++i) Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ON_GAMEPLAY_START);
    EXPECT_EQ(roles->IsCanShowWhenBallTestOver(), c.allowed);
  }
}

TEST_F(RoleTest, TheOpeningRecordAndTheSnapshotComeByEvent) {
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, RoleData::OpenRolePageData(EOpenType::ResultUI, BallType::FootBall));
  EXPECT_EQ(roles->mOpenType, EOpenType::ResultUI);
  EXPECT_EQ(roles->StartCenterType(), BallType::FootBall);

  // The ball is equipped before the event, as the short record takes its ball from the saved
  // choice.
  Equip(BallType::Basketball);
  Own(BallType::Basketball);
  bus.DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, RoleData::OpenRolePageData(EOpenType::MainUI));
  EXPECT_EQ(roles->mOpenType, EOpenType::MainUI);
  EXPECT_EQ(roles->StartCenterType(), BallType::Basketball) << "the one-argument record takes the equipped ball";

  {
    testing_support::LogCapture log;
    bus.DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, 3);
    EXPECT_FALSE(log.Lines().empty()) << "a payload of another type is logged";
  }
  EXPECT_EQ(roles->mOpenType, EOpenType::MainUI) << "and ignored";

  RoleData::FragNum(17);
  // Copies the current balance into the snapshot from which the fragment pop-up's bar later
  // measures its gain.
  bus.DispatchEvent(LocalMessageType::CC_LAST_MAX_ROLE_FRAG);
  EXPECT_EQ(roles->mBeforeOpenResultNum, 17);
  EXPECT_EQ(RoleData::UseType(), BallType::Basketball);
}

}  // namespace
}  // namespace role_test

namespace role_test {
namespace {

// The older 3D page's data, made by hand (the game never makes it).
TEST_F(RoleTest, TheOlder3DRoleDataKeepsItsFixedListAndItsOwnOpeningRecord) {
  // Made on the stack and never registered, so the manager answers null for its name, and the
  // events below are handed to it directly instead of going through the bus.
  Main3DDataModule old;
  ASSERT_EQ(old.mDicMessage.size(), 9u);
  EXPECT_EQ(old.mDicMessage.at(BallType::SoundBall).mAltasRoleName, "soundball");
  EXPECT_EQ(old.mDicMessage.at(BallType::FloatBall).mSubTitleID, 309);
  EXPECT_FALSE(old.mDicMessage.contains(BallType::ClownBall));
  EXPECT_EQ(Singleton<DataModuleManager>::GetSingleton().GetDataModule<Main3DDataModule>(DataNames::Main3DDataModule),
            nullptr);

  old.HandleEvent(EventObject(LocalMessageType::CC_ON_GAMEPLAY_START));
  old.HandleEvent(EventObject(LocalMessageType::CC_ON_RESULT_RESTART, 7));
  EXPECT_EQ(old.mEnterLevelNum, 2);
  EXPECT_EQ(old.mResultCenterType, BallType::SnowBall);
  // The opening record replaces the centre left by the restart: SnowBall gives way to EyeBall.
  old.HandleEvent(EventObject(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                              Main3DDataModule::OpenMain3DEventData{Main3DDataModule::eMain3DType::ResultUI, BallType::EyeBall}));
  EXPECT_EQ(old.mOpenType, Main3DDataModule::eMain3DType::ResultUI);
  EXPECT_EQ(old.mResultCenterType, BallType::EyeBall);
  // The older data keeps no fragment data of its own here; it hands out the same registered module
  // the fixture holds.
  EXPECT_EQ(Main3DDataModule::GetRoleFragData(), roles);
}

}  // namespace
}  // namespace role_test
