// The tickets used-up screen (its three states, the video road with the level's content present, absent or
// locked, the purchase per level and the close per state) and the fragment receipt (continue, a doubling
// video, a failed one, a late success, the count's reset at the next run) leading to the trial screen's
// counter.

#include <gtest/gtest.h>

#include "app/level/game_tools.h"
#include "engine/ui/ui_label.h"
#include "save/encode_config.h"
#include "ui/home/unlock_fixture.h"

namespace {

using unlock_test::UnlockTest;
using Open = TicketsUseUpViewModule::EOpenState;

// Opens the tickets screen in a chosen state for a chosen level, then checks its layout, its video
// and purchase buttons and its close button. Most outcomes are read from shared state: the static
// ticket count and open flag in Trials, the stored lock states, the diamonds, and the events the
// recorder collected. None of these goes back by itself between the cases of a loop, so the loops
// clear what they compare before the next case.
class TicketsTest : public UnlockTest {
 protected:
  const ScreenWidgets& W() const { return tickets->Widgets(); }
  bool IsOpen() const { return Opened(ViewsName::TicketsUseUpViewModule); }
  // The level and the state are set before the view opens, because the screen takes both from
  // static places rather than as arguments. The frame afterwards lets it settle before a test
  // reads it.
  void OpenIn(Open state, int level) {
    GameManager::Record().worldNumStored = level;
    TicketsUseUpViewModule::state = state;
    Views().OpenView(ViewsName::TicketsUseUpViewModule);
    Frame();
  }
};

TEST_F(TicketsTest, EachStateHasItsButtonsAndMessage) {
  VideosReady(false);
  struct Case {
    Open state;
    int level;
    bool tryShown;
    engine::Vector3 unlockAt;
    std::string message;
  };
  // The unlock button stands at x 137 beside the try button and moves to the middle when a pass
  // hides that one. USEUPANDPASS joins the two: the buttons of USEUP with the message of PASS.
  const Case cases[] = {
      {Open::USEUP, 46, true, {137, -86, 0}, Text(358)},
      {Open::USEUPANDPASS, 47, true, {137, -86, 0}, FormatText(Text(360), {"30"})},
      {Open::PASS, 48, false, {0, -86, 0}, FormatText(Text(360), {"30"})},
      {Open::PASS, 49, false, {0, -86, 0}, FormatText(Text(360), {"62"})},  // the free-experience target
  };
  for (const Case& c : cases) {
    OpenIn(c.state, c.level);
    EXPECT_EQ(W().Shown("btn_try"), c.tryShown) << c.level;
    if (c.tryShown) {
      EXPECT_EQ(At(W(), "btn_try"), (engine::Vector3{-137, -86, 0}));
      EXPECT_FALSE(Enabled(W(), "btn_try")) << "disabled until a video is ready";
    }
    EXPECT_EQ(At(W(), "btn_unlock"), c.unlockAt) << c.level;
    EXPECT_EQ(W().Text("label_content"), c.message) << c.level;
    EXPECT_EQ(W().Text("label_diamond_level_num"), "x180");
    CloseScreen(ViewsName::TicketsUseUpViewModule);
  }
}

TEST_F(TicketsTest, TheStandByLabelCountsFiveToOneOnceMoreThenStops) {
  VideosReady(false);
  OpenIn(Open::USEUP, 46);
  std::vector<std::string> shown;
  for (int second = 0; second < 7; ++second) {
    // The label is read before the wait, so entry i is the text about i seconds after opening. The
    // "1" is seen at both 4 and 5 seconds, and at 6 only the bare text is left.
    shown.push_back(W().Text("label_without_video"));
    Seconds(1.0f);
  }
  const std::string t = Text(90);
  EXPECT_EQ(shown, (std::vector<std::string>{t + "5", t + "4", t + "3", t + "2", t + "1", t + "1", t}));
}

TEST_F(TicketsTest, AVideoGrantsTwoTicketsAndEntersTheLevelWhenItCanBeEntered) {
  results_test::RegisterPlain(ViewsName::ResultNormalViewModule);
  struct Case {
    const char* what;
    int level;
    bool present;
    bool locked;
    bool entered;  // behind the loading overlay; otherwise back to the menu
  };
  const Case cases[] = {
      {"present and playable", 46, true, false, true},
      {"absent", 47, false, false, false},
      {"present but locked", 50, true, true, false},
  };
  for (const Case& c : cases) {
    recorder.events.clear();
    // Marks the level's content as present (1) or absent (0), which decides whether a reward can
    // lead into the level.
    GameTools::SetIsPerfectForLevelNumber(c.level, c.present ? 1 : 0);
    if (c.locked) {
      // A temporary unlock whose stored time lapsed long ago counts as locked, so level 50 cannot
      // be entered although its content is there.
      UnlockDataModule::SetLockState(c.level, State::VIDEO_TEMPORARY_UNLOCK);
      EncodeConfig::SetConfigUnecode("KEY_UNLOCK_TIME_Level_" + std::to_string(c.level), "1");  // long lapsed
    }
    VideosReady(true);
    // The result screen is opened underneath so that the test can see the reward close it along
    // with the tickets screen.
    Views().OpenView(ViewsName::ResultNormalViewModule);
    OpenIn(Open::USEUP, c.level);
    ASSERT_TRUE(Enabled(W(), "btn_try")) << c.what;
    Click(W().Get("btn_try"));
    EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SCENE_TICKET_USE_UP);
    // Reward reports carry a scene number, and the screen must ignore one that is not its own. The
    // real report follows through the callback.
    tickets->Ads_Call_Success(23);  // another scene: nothing
    EXPECT_TRUE(IsOpen()) << c.what;
    ADUtils::RewardedVideoCallBack(true);
    EXPECT_FALSE(IsOpen()) << c.what;
    EXPECT_FALSE(Opened(ViewsName::ResultNormalViewModule)) << c.what;
    EXPECT_EQ(Trials::ticketsNum, 2) << c.what;
    EXPECT_EQ(Opened(ViewsName::TopViewModule), c.entered) << c.what;
    // Just one of the two happens: the overlay for a level that can be entered, or a single escape
    // event back to the menu.
    EXPECT_EQ(recorder.Count(LocalMessageType::CC_GAME_ESC), c.entered ? 0 : 1) << c.what;
    CloseAll();
    // The count is static and would carry over, making the next case 4 instead of 2. It also gives
    // the repeated report after the loop a clean zero to be checked against.
    Trials::ticketsNum = 0;
  }
  // A second report of one video grants nothing more.
  ADUtils::RewardedVideoCallBack(true);
  EXPECT_EQ(Trials::ticketsNum, 0);
}

TEST_F(TicketsTest, ThePurchaseBuysTheLevelsGoodsAndLeavesThePlayerOnTheResult) {
  struct Case {
    int level, goods;
    bool clearsOpen;
  };
  for (const Case& c : {Case{46, 15, true}, Case{47, 2001, true}, Case{48, 2002, true}, Case{49, 2003, false}}) {
    Frame();  // the last level's screen, closed by its purchase, is gone
    recorder.events.clear();
    // Set before each purchase so that clearing it can be seen. Levels 46 to 48 clear it, while 49
    // leaves it set.
    Trials::open = true;
    // One diamond short of the price of 180: the top-up opens, nothing is bought and the level
    // stays locked.
    PropUtil::Set_Diamond(179);
    OpenIn(Open::PASS, c.level);
    Click(W().Get("btn_unlock"));
    EXPECT_TRUE(Opened(ViewsName::BuyDiamondViewModule)) << c.level;
    EXPECT_TRUE(IsOpen()) << "it stays beneath the top-up";
    EXPECT_NE(LockOf(c.level), State::UNLOCK) << c.level;
    CloseAll();
    PropUtil::Set_Diamond(180);
    OpenIn(Open::PASS, c.level);
    Click(W().Get("btn_unlock"));
    EXPECT_EQ(PropUtil::Get_Diamond(), 0) << c.level;
    // The events are not cleared between the two attempts, so a single entry also proves that the
    // attempt with 179 diamonds announced no purchase.
    EXPECT_EQ(recorder.Values(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND), std::vector<int>{c.goods}) << c.level;
    EXPECT_EQ(LockOf(c.level), State::UNLOCK) << c.level;
    EXPECT_FALSE(IsOpen()) << c.level;
    EXPECT_EQ(Trials::open, !c.clearsOpen) << c.level;
    EXPECT_TRUE(recorder.Started().empty()) << "no restart";
  }
}

TEST_F(TicketsTest, ClosingJustClosesOnAPassAndLeavesTheRunOtherwise) {
  for (Open state : {Open::PASS, Open::USEUP, Open::USEUPANDPASS}) {
    recorder.events.clear();
    OpenIn(state, 46);
    Click(W().Get("close"));
    const bool pass = state == Open::PASS;
    // Outside a pass the close button only sends the escape event and the screen itself stays
    // open, which is why CloseAll ends each round.
    EXPECT_EQ(IsOpen(), !pass) << static_cast<int>(state);
    EXPECT_EQ(recorder.Count(LocalMessageType::CC_GAME_ESC), pass ? 0 : 1) << static_cast<int>(state);
    CloseAll();
  }
}

// Plays a run's fragments through to the trial screen. Walls sends the events that raise the run's
// count, OpenReceipt shows that count, and its buttons credit it to the stored total and hand the
// amount over as Trials::addNum. The tests keep three numbers apart: the run's count
// (frags->fragNum), the stored total (Fragments) and the amount the trial screen counts up by. The
// first is emptied when it is credited or when the next run starts.
class ReceiptTest : public UnlockTest {
 protected:
  const ScreenWidgets& W() const { return receipt->Widgets(); }
  bool IsOpen() const { return Opened(ViewsName::ReceiveUnlockLevelFragViewModule); }
  // Goes through the event system rather than setting the count, so the module's own listener is
  // tested too. Each event is worth one fragment.
  void Walls(int n) {
    for (int i = 0; i < n; ++i) Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL);
  }
  void OpenReceipt() {
    Views().OpenView(ViewsName::ReceiveUnlockLevelFragViewModule);
    Frame();
  }
  std::string Counter() const { return flow->Widgets().Text("label_frag_num"); }
};

TEST_F(ReceiptTest, TheRunCountsItsWallsAndTheNextRunDropsWhatWasNotCredited) {
  Walls(3);
  EXPECT_EQ(frags->fragNum, 3);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ENTER_LEVEL);
  EXPECT_EQ(frags->fragNum, 0);
  // The three fragments were never credited, so dropping them leaves the stored total untouched.
  EXPECT_EQ(Fragments(), 0);
}

TEST_F(ReceiptTest, ContinuingCreditsTheFragmentsAndTheTrialScreenCountsUpToTheTotal) {
  VideosReady(false);
  // Two fragments are there beforehand, so the total after crediting (5) differs from the amount
  // added (3) and the two cannot be mixed up.
  PropUtil::Level_Fragment(2);
  Walls(3);
  OpenReceipt();
  EXPECT_EQ(W().Text("label_add_num"), "x3");
  EXPECT_EQ(W().Text("title"), Text(361));
  EXPECT_EQ(W().Text("title_sub"), FormatText(Text(362), {"46-" + Trials::Find(46)->subTitle}));
  EXPECT_EQ(recorder.Values(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE), std::vector<int>{46});
  EXPECT_FALSE(W().Shown("label_continue")) << "without a video the big button continues";
  Click(W().Get("btn_show_ad"));
  EXPECT_EQ(Fragments(), 5);
  EXPECT_EQ(frags->fragNum, 0);
  EXPECT_FALSE(IsOpen());
  ASSERT_TRUE(Opened(ViewsName::LevelInformationFlowViewModule));
  EXPECT_EQ(trials->currentLevel, 46);
  EXPECT_EQ(Trials::addNum, 3);
  Frame();
  // The total is already 5 here; the counter starts at 5 - 3 = 2 and climbs to 5 within about two
  // seconds.
  EXPECT_EQ(Counter(), "2/10") << "from the count before";
  Seconds(1.0f);
  EXPECT_EQ(Counter(), "3/10");
  Seconds(1.1f);
  EXPECT_EQ(Counter(), "5/10");
  EXPECT_FALSE(Trials::openByReceivedUI);
}

TEST_F(ReceiptTest, AWatchedVideoDoublesTheFragmentsOnce) {
  VideosReady(true);
  Walls(3);
  OpenReceipt();
  EXPECT_TRUE(W().Shown("icon_text"));
  EXPECT_FALSE(W().Shown("btn_label_continue"));
  Click(W().Get("btn_show_ad"));
  // The three fragments are credited at the click, before the video's outcome is known. A success
  // then adds the same three again, and a failure has nothing to take back.
  EXPECT_EQ(Fragments(), 3) << "the plain reward comes first";
  EXPECT_FALSE(W().Shown("label_continue"));
  EXPECT_FALSE(Enabled(W(), "btn_show_ad"));
  ADUtils::RewardedVideoCallBack(true);
  EXPECT_EQ(Fragments(), 6);
  EXPECT_EQ(W().Text("label_add_num"), "x6");
  ADUtils::RewardedVideoCallBack(true);  // reported twice: doubled once
  EXPECT_EQ(Fragments(), 6);
  // Nothing is clicked after the reward: the receipt closes by itself within this time and passes
  // on both halves, 3 + 3 = 6.
  Seconds(4.0f);
  EXPECT_FALSE(IsOpen());
  ASSERT_TRUE(Opened(ViewsName::LevelInformationFlowViewModule));
  EXPECT_EQ(Trials::addNum, 6);
}

TEST_F(ReceiptTest, AFailedVideoKeepsThePlainCountAndGoesOn) {
  VideosReady(true);
  Walls(2);
  OpenReceipt();
  Click(W().Get("btn_show_ad"));
  // A failure moves on at once, with no wait as after a success, and the two fragments credited at
  // the click stay.
  ADUtils::RewardedVideoCallBack(false);
  EXPECT_EQ(Fragments(), 2);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Opened(ViewsName::LevelInformationFlowViewModule));
  EXPECT_EQ(Trials::addNum, 2);
}

TEST_F(ReceiptTest, TheContinueLinkComesBackAfterFiveSecondsAndALateVideoStillDoubles) {
  VideosReady(true);
  Walls(4);
  OpenReceipt();
  Click(W().Get("btn_show_ad"));
  Seconds(4.9f);
  EXPECT_FALSE(W().Shown("label_continue"));
  // 4.9 + 0.2 = 5.1 seconds, just past the five after which the player may go on without the
  // video's report.
  Seconds(0.2f);
  EXPECT_TRUE(W().Shown("label_continue"));
  EXPECT_TRUE(Enabled(W(), "btn_show_ad"));
  Click(W().Get("label_continue"));
  // Still 4: the click on the video button has already credited the run, so continuing must not
  // credit it again.
  EXPECT_EQ(Fragments(), 4);
  CloseAll();
  ADUtils::RewardedVideoCallBack(true);  // the video ends after the screen closed
  // The doubling does not need the open screen. The late report adds the remaining 4, and the
  // receipt must not open again for it.
  EXPECT_EQ(Fragments(), 8);
  EXPECT_FALSE(IsOpen());
}

TEST_F(ReceiptTest, WithNoTrialLevelLockedTheSubtitleAndSourceStay) {
  for (int level : {46, 47, 48}) UnlockDataModule::SetLockState(level, State::UNLOCK);
  // A marker value: if it is still 7 after opening, the receipt found no locked level and left the
  // source alone.
  receipt->source = 7;
  Walls(1);
  OpenReceipt();
  EXPECT_EQ(receipt->source, 7);
  EXPECT_EQ(recorder.Count(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE), 0);
  EXPECT_EQ(W().Text("title_sub"), "");
  // The first locked one in display order is taken.
  UnlockDataModule::SetLockState(47, State::LOCK);
  CloseScreen(ViewsName::ReceiveUnlockLevelFragViewModule);
  OpenReceipt();
  EXPECT_EQ(receipt->source, 47);
}

}  // namespace
