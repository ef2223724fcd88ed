// The trial levels: free claims over the days, the trial-run and fragment-wall rules, tickets; and the trial
// screen: its layout by fragments, the stand-by label, the video try from the menu and from a run, the
// fragment and diamond unlocks, the free claim and the go button.

#include <gtest/gtest.h>

#include "app/level/game_tools.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "run/game_manager_services.h"
#include "save/encode_config.h"
#include "ui/home/select_view.h"
#include "ui/home/unlock_fixture.h"
#include "support/run_override.h"
#include "support/fake_home_shell.h"

namespace {

using unlock_test::UnlockTest;
using Key = EncodeConfig::Key;

// Drives the static Trials rules and the trial screen with a settable clock, seeded save values
// and button clicks, then checks widgets, balances, lock states and the messages held by the
// recorder. Each test goes from state to screen: it sets time, fragments, diamonds, the current
// level or video readiness, opens a trial where it needs the screen, acts, and reads the result.
// Tickets, the wall flag and the current level are static and outlast a single case, so the loops
// set or clear what the next pass reads. Recorded events are cleared before a check that counts
// them exactly.
class TrialTest : public UnlockTest {
 protected:
  const ScreenWidgets& W() const { return flow->Widgets(); }
  bool IsOpen() const { return Opened(ViewsName::LevelInformationFlowViewModule); }
  // Local now at a given time of day, days from the clock's start.
  void AtTime(int day, int hour, int minute) {
    // The day is added to the day of the month, so day 0 is 1 March and day 30 is 31 March. A
    // larger offset would name a date that March does not have, and the result is dereferenced
    // without a check.
    Clock().SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(
        *DateTimeTool::Make(2026, 3, 1 + day, hour, minute, 0)));
  }
  // Walks the loaded trial table, so a caller that reloads the table must do so before this call.
  void UnlockAllTrials() {
    for (const auto& [level, data] : Trials::levelExperienceDic) UnlockDataModule::SetLockState(level, State::UNLOCK);
  }
};

TEST_F(TrialTest, TheTableGivesTheThreeTrialLevelsInSortOrderWithTheirProps) {
  ASSERT_EQ(Trials::levelExperienceDic.size(), 3u);
  std::vector<int> sorted;
  for (const auto& entry : Trials::levelSort) sorted.push_back(entry.level);
  // The order is read from levelSort and not from the dictionary, which is only used for lookups
  // and for visiting every trial.
  EXPECT_EQ(sorted, (std::vector<int>{46, 47, 48}));
  // Each trial's product carries the goods its diamond unlock buys, so that their arrival unlocks it.
  for (int level : {46, 47, 48}) {
    ASSERT_NE(Trials::Find(level), nullptr) << level;
    EXPECT_EQ(Trials::Find(level)->propId, LevelInformationFlowViewModule::GoodsOfLevel(level)) << level;
    EXPECT_EQ(UnlockDataModule::GetPropItem(level)->unlock_prop, Trials::Find(level)->propId) << level;
  }
  // Level 49 is the free-experience level in the run tests below, yet it has no row in the trial
  // table, so code that looks up a level must accept null.
  EXPECT_EQ(Trials::Find(49), nullptr);
}

TEST_F(TrialTest, FreeClaimsGrantFourToTenOnceADayAndStopAfterTheSeventh) {
  AtTime(0, 12, 0);
  OpenTrial(46);
  int total = 0;
  for (int claim = 1; claim <= 7; ++claim) {
    // Claim 1 falls on day 0 and claim 7 on day 6, so every claim has a calendar day of its own.
    AtTime(claim - 1, 12, 0);
    Seconds(5.0f);  // the refresh routine
    ASSERT_TRUE(Trials::CanGetFreeFrag()) << claim;
    EXPECT_TRUE(Enabled(W(), "btn_get")) << claim;
    Click(W().Get("btn_get"));
    // Claim n grants 3 + n fragments: 4 for the first, 10 for the seventh, 49 in all.
    total += 3 + claim;
    EXPECT_EQ(Fragments(), total) << claim;
    EXPECT_FALSE(Enabled(W(), "btn_get")) << claim;
    EXPECT_EQ(W().Text("label_item_2_explain"), FormatText(Text(357), {std::to_string(claim)}));
    // A second claim the same day grants nothing, even from a button that still shows enabled.
    flow->OnClickGet();
    // Calling the handler directly goes past the disabled button, so an unchanged total proves
    // that the handler itself checks the daily limit.
    EXPECT_EQ(Fragments(), total) << claim;
  }
  EXPECT_EQ(total, 4 + 5 + 6 + 7 + 8 + 9 + 10);
  // The last claim was on day 6, so by day 30 the daily limit cannot be what refuses the claim;
  // only the total of seven can.
  AtTime(30, 12, 0);
  EXPECT_FALSE(Trials::CanGetFreeFrag()) << "seven claims in all";
  Seconds(5.0f);
  EXPECT_FALSE(W().Shown("label_item_2_num"));
  EXPECT_EQ(W().Text("label_get"), Text(262));
}

TEST_F(TrialTest, ADayStartsAtLocalMidnight) {
  struct Case {
    int lastHour, lastMinute, nextDay, nextHour, nextMinute;
    bool allowed;
  };
  // Calendar dates decide, not elapsed hours. From 23:59 to 0:00 is one minute but a new day, so a
  // claim is allowed; from 0:01 to 23:59 is almost a full day but the same date, so it is refused.
  const Case cases[] = {{23, 59, 1, 0, 0, true}, {0, 1, 0, 23, 59, false}, {12, 0, 2, 11, 0, true}};
  for (const Case& c : cases) {
    AtTime(0, c.lastHour, c.lastMinute);
    // One claim made is far from the limit of seven, which leaves the date as the only reason for
    // a refusal.
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "1");
    // The stored time is taken from the clock, so the clock must stand at the last claim here and
    // move on only afterwards.
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
                                   DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
    AtTime(c.nextDay, c.nextHour, c.nextMinute);
    EXPECT_EQ(Trials::CanGetFreeFrag(), c.allowed) << c.lastHour << ":" << c.lastMinute;
  }
}

TEST_F(TrialTest, AStoredClaimCountThatIsNoNumberOrOutOfRangeReadsAsTheNearerEnd) {
  struct Case {
    const char* stored;
    int claims;
  };
  // Counts are held within 0 to 7: "-4" reads as 0 and "12" as 7. Text that is no number reads as
  // 0, so it leaves claims open, while a count that is too large closes them.
  const Case cases[] = {{"3", 3}, {"many", 0}, {"", 0}, {"-4", 0}, {"12", 7}, {"7", 7}};
  for (const Case& c : cases) {
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, c.stored);
    EXPECT_EQ(Trials::ClaimsMade(), c.claims) << c.stored;
    EXPECT_EQ(Trials::CanGetFreeFrag(), c.claims < 7) << c.stored;
  }
}

TEST_F(TrialTest, TrialRunsAndFragmentWallsFollowTheLevelAndTheTower) {
  bool climbing = false;
  // The hook refers to the local variable, so a case can switch the tower on by assignment. It has
  // to be cleared before the test returns; the checks here are all EXPECT, which lets a failing
  // case still reach that line.
  testing_support::RunOverride::Get().isClimbing = [&climbing] { return climbing; };
  struct Case {
    const char* what;
    int level;
    bool allTrialsUnlocked, tower, inExperience, wall;
  };
  // The wall needs three things at once: some trial still locked, a run that is neither a trial
  // nor the free-experience level, and no tower. Only the second row meets them all.
  const Case cases[] = {
      {"a locked trial level's run", 46, false, false, true, false},
      {"another level while a trial is locked", 12, false, false, false, true},
      {"the free-experience level", 49, false, false, false, false},
      {"every trial unlocked", 12, true, false, false, false},
      {"an unlocked trial level", 46, true, false, false, false},
      {"the tower", 12, false, true, false, false},
  };
  for (const Case& c : cases) {
    // The table and the locks are set afresh for each case, because the unlocks of one row would
    // otherwise carry over into the next.
    Trials::LoadTable();
    for (const auto& [level, data] : Trials::levelExperienceDic) UnlockDataModule::SetLockState(level, State::LOCK);
    if (c.allTrialsUnlocked) UnlockAllTrials();
    climbing = c.tower;
    GameManager::Record().worldNumStored = c.level;
    // Starting from true makes the write visible: outside the tower CanShowFragWall stores its
    // answer here, while in the tower it returns false and leaves this true.
    Trials::showWall = true;
    EXPECT_EQ(Trials::IsInExperience(), c.inExperience) << c.what;
    EXPECT_EQ(Trials::CanShowFragWall(), c.wall) << c.what;
    EXPECT_EQ(Trials::showWall, c.tower ? true : c.wall) << c.what << ": the tower leaves the last answer";
    EXPECT_EQ(RunTrialServices::Current().CanShowFragWall(), c.wall) << c.what << ": the run asks the module";
  }
  testing_support::RunOverride::Get().isClimbing = nullptr;
}

TEST_F(TrialTest, TicketsAreUsedOnlyInTrialRunsWhichEndAtTheirTrialPoint) {
  GameManager::Record().worldNumStored = 46;
  Trials::ticketsNum = 2;
  Trials::SubTicketsNum();
  EXPECT_EQ(Trials::ticketsNum, 1);
  EXPECT_TRUE(Trials::IsTicketsEnough());
  // A locked trial level ends at 0.3 of the run and the point itself counts as reached: 0.29 goes
  // on, 0.3 ends.
  EXPECT_FALSE(RunTrialServices::Current().TrialPlayEnded(0.29f));
  EXPECT_TRUE(RunTrialServices::Current().TrialPlayEnded(0.3f));
  GameManager::Record().worldNumStored = 49;
  EXPECT_FALSE(RunTrialServices::Current().TrialPlayEnded(0.61f));
  EXPECT_TRUE(RunTrialServices::Current().TrialPlayEnded(0.62f)) << "the free-experience fraction";
  // Once level 46 is unlocked it plays as an ordinary level: the ticket count stays at 1 and even
  // 0.9 does not end the run.
  UnlockDataModule::SetLockState(46, State::UNLOCK);
  GameManager::Record().worldNumStored = 46;
  Trials::SubTicketsNum();
  EXPECT_EQ(Trials::ticketsNum, 1) << "no ticket is used on an unlocked trial level";
  EXPECT_FALSE(RunTrialServices::Current().TrialPlayEnded(0.9f));
}

TEST_F(TrialTest, TheLayoutFollowsTheFragmentsHeld) {
  struct Case {
    int fragments;
    const char* group;
    int height;
    float containerY;
  };
  // Ten fragments is the price of an unlock, so 9 and 10 sit on either side of the switch. The
  // unlock layout is 206 shorter (600 - 394) and its container moves by the same 206.
  const Case cases[] = {{9, "item", 600, 0.0f}, {10, "item_unlock", 394, -206.0f}, {25, "item_unlock", 394, -206.0f}};
  for (const Case& c : cases) {
    PropUtil::Level_Fragment(c.fragments);
    OpenTrial(46);
    EXPECT_TRUE(W().Shown(c.group)) << c.fragments;
    EXPECT_FALSE(W().Shown(std::string(c.group) == "item" ? "item_unlock" : "item")) << c.fragments;
    EXPECT_EQ(W().Component<engine::UIWidget>("bg")->Height(), c.height) << c.fragments;
    EXPECT_EQ(At(W(), "container").y, c.containerY) << c.fragments;
    CloseScreen(ViewsName::LevelInformationFlowViewModule);
  }
  OpenTrial(47);
  EXPECT_EQ(W().Text("label_title"), Trials::Find(47)->title);
  EXPECT_EQ(W().Text("label_sub_title"), Trials::Find(47)->subTitle);
  EXPECT_EQ(W().Text("label_diamond_level_num"), "x180");
  const engine::UIRoot* root = engine::UIRoot::First();
  const int height = root ? static_cast<int>(root->ActiveHeight()) : 1920;
  // With the fallback height of 1920 the panel stands at 480 - 960 = -480. The halving is done on
  // integers, so an odd height is rounded down first.
  EXPECT_EQ(At(W(), "Panel").y, 480.0f - static_cast<float>(height / 2));
  EXPECT_NE(W().Component<engine::UITexture>("texture_level")->GetTexture(), nullptr) << "the level's picture is packaged";
}

TEST_F(TrialTest, TheStandByLabelCountsDownAndTheTryWaitsForAVideo) {
  VideosReady(false);
  OpenTrial(46);
  std::vector<std::string> shown;
  for (int second = 0; second < 8; ++second) {
    // The label is read before each wait, so the first entry is what the screen shows on opening.
    // The eight samples cover seconds 0 to 7: the 1 stays for two of them, then the text stands
    // without a number.
    shown.push_back(W().Text("label_without_video"));
    Seconds(1.0f);
  }
  const std::string t = Text(90);
  EXPECT_EQ(shown, (std::vector<std::string>{t + "5", t + "4", t + "3", t + "2", t + "1", t + "1", t, t}));
  EXPECT_FALSE(Enabled(W(), "btn_try"));
  EXPECT_FALSE(W().Shown("with_video"));
  // A video that becomes ready is not expected on the screen at once: eight seconds have gone by,
  // and the two waited below bring the next cycle.
  VideosReady(true);
  Seconds(2.0f);  // the next cycle starts at ten seconds
  EXPECT_TRUE(Enabled(W(), "btn_try"));
  EXPECT_TRUE(W().Shown("with_video"));
  EXPECT_FALSE(W().Shown("label_without_video"));
}

TEST_F(TrialTest, AVideoTryStartsTwoTrialRunsFromTheMenuOrFromARun) {
  // The menu pass comes first, since nothing in this test leaves the run again once InRun has been
  // called.
  for (bool fromRun : {false, true}) {
    Frame();
    recorder.events.clear();
    if (fromRun) InRun();
    // The fixture marks every shipped level's content present; this trial level's is not on the device.
    GameTools::SetIsPerfectForLevelNumber(46, 0);
    VideosReady(true);
    OpenTrial(46);
    Click(W().Get("btn_try"));
    // The callback carries only success or failure, so the reward type set by the click is what
    // ties the video to this screen.
    EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW);
    ADUtils::RewardedVideoCallBack(true);
    EXPECT_FALSE(IsOpen()) << fromRun;
    // The screen is closed as soon as the callback returns, but tickets and the start of the level
    // are checked only after this wait.
    Seconds(0.6f);
    EXPECT_EQ(Trials::ticketsNum, 2) << fromRun;
    if (fromRun) {
      EXPECT_EQ(recorder.Count(LocalMessageType::CC_ENTER_SPECITAL_LEVEL), 1);
      EXPECT_TRUE(recorder.Started().empty()) << "entered from the run, not from the menu";
      EXPECT_EQ(recorder.Count(LocalMessageType::CC_GAME_ESC), 1) << "its content is not on the device: back to the menu";
    } else {
      EXPECT_EQ(recorder.Started(), std::vector<int>{46});
    }
    ADUtils::RewardedVideoCallBack(true);  // reported twice: granted once
    Seconds(0.6f);
    EXPECT_LE(recorder.Started().size(), 1u) << fromRun;
    // Tickets are static; without this the second pass could find the first pass's two and pass
    // wrongly.
    Trials::ticketsNum = 0;
  }
}

TEST_F(TrialTest, FragmentsUnlockOnceAndOnlyWhenEnough) {
  PropUtil::Level_Fragment(9);
  OpenTrial(46);
  flow->OnClickItemUnlock();  // a stale button: too few fragments spend nothing
  EXPECT_EQ(Fragments(), 9);
  EXPECT_TRUE(W().Shown("item"));
  // TICKETS is the state of a trial that is still locked behind its price; the refused unlock must
  // leave it so.
  EXPECT_EQ(LockOf(46), State::TICKETS);
  CloseScreen(ViewsName::LevelInformationFlowViewModule);

  PropUtil::Level_Fragment(13);
  OpenTrial(46);
  Click(W().Get("btn_item_unlock"));
  Click(W().Get("btn_item_unlock"));  // the first click took the button away
  // Ten of the 13 fragments are spent once. A second unlock could not be paid from the remaining 3
  // either.
  EXPECT_EQ(Fragments(), 3);
  EXPECT_EQ(LockOf(46), State::UNLOCK);
  EXPECT_EQ(PropUtil::getPropCount(15), 1) << "the unlock row's prop";
  ASSERT_TRUE(Opened(ViewsName::RedeemPresentViewModule));
  EXPECT_NE(present->Widgets().Component<engine::UITexture>("texture_role")->GetTexture(), nullptr);
  // The lock opens and the prop arrives at once, but the level must not start until the
  // celebration has ended.
  EXPECT_TRUE(recorder.Started().empty());
  Seconds(5);  // the celebration plays to its end
  EXPECT_EQ(recorder.Started(), std::vector<int>{46});
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Opened(ViewsName::RedeemPresentViewModule));
}

TEST_F(TrialTest, DiamondsBuyEachTrialLevelsOwnGoods) {
  struct Case {
    int level, goods;
  };
  for (const Case& c : {Case{46, 15}, Case{47, 2001}, Case{48, 2002}}) {
    Frame();  // the last level's screen, closed by its purchase, is gone
    recorder.events.clear();
    // The price is 180. With 100 the click opens the diamond shop and spends nothing; with 200 it
    // buys and leaves 20.
    PropUtil::Set_Diamond(100);
    OpenTrial(c.level);
    Click(W().Get("btn_unlock"));
    EXPECT_TRUE(Opened(ViewsName::BuyDiamondViewModule)) << c.level;
    EXPECT_EQ(PropUtil::Get_Diamond(), 100) << c.level;
    CloseAll();
    PropUtil::Set_Diamond(200);
    OpenTrial(c.level);
    Click(W().Get("btn_unlock"));
    EXPECT_EQ(PropUtil::Get_Diamond(), 20) << c.level;
    EXPECT_EQ(recorder.Values(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND), std::vector<int>{c.goods}) << c.level;
    EXPECT_EQ(LockOf(c.level), State::UNLOCK) << c.level;
    // Unlike the fragment unlock, a diamond purchase starts the level with no celebration to wait
    // for.
    EXPECT_EQ(recorder.Started(), std::vector<int>{c.level}) << c.level;
    EXPECT_FALSE(IsOpen()) << c.level;
  }
}

TEST_F(TrialTest, TheGoButtonScrollsToTheLastLevelPlayedUnlessItIsATrialOrNone) {
  struct Case {
    const char* what;
    bool newUser;
    int last, target;
  };
  // A new player goes to level 1 even with level 12 on record, so that check outranks the last
  // level. Having no level (-1) and a trial level (47) also fall back to 1.
  const Case cases[] = {{"a new player", true, 12, 1}, {"no level yet", false, -1, 1},
                        {"a trial level last", false, 47, 1}, {"another level last", false, 12, 12}};
  for (const Case& c : cases) {
    testing_support::FakeHomeShell::Get().isNewUser = [&c] { return c.newUser; };
    SelectView::Last_Come_In_Level(c.last);
    EXPECT_EQ(LevelInformationFlowViewModule::GoTargetLevel(), c.target) << c.what;
  }
  recorder.events.clear();
  OpenTrial(46);
  Click(W().Get("btn_go"));
  // This has to stop the test on failure, because the next line dereferences the recorded event.
  ASSERT_EQ(recorder.Count(LocalMessageType::CC_REFRESH_LOGINKEY), 1);
  const MoveInfo& move = recorder.Last(LocalMessageType::CC_REFRESH_LOGINKEY)->move;
  // The last case above is still in force, so the target level is 12; the key is 1 all the same
  // because it is not the level number.
  EXPECT_EQ(move.m_key, 1) << "no home screen here: key 0, so the first world, smoothly";
  EXPECT_TRUE(move.m_isSmooth);
  EXPECT_EQ(recorder.Count(LocalMessageType::CC_LOGO_ONCLICK), 1);
  EXPECT_FALSE(IsOpen());
  // From a run it only closes.
  Frame();
  InRun();
  recorder.events.clear();
  OpenTrial(46);
  Click(W().Get("btn_go"));
  EXPECT_EQ(recorder.Count(LocalMessageType::CC_REFRESH_LOGINKEY), 0);
  EXPECT_EQ(recorder.Count(LocalMessageType::CC_LOGO_ONCLICK), 0);
  EXPECT_FALSE(IsOpen());
}

}  // namespace
